/*
 * Collects the asset names of all pages in a set, which sorts them and drops repeats; the empty
 * name left by unused fields is erased last.
 */
#include "cutscenes/Screenplay.h"

#include <set>

std::vector<std::string> Screenplay::references() const {
    std::set<std::string> names;
    for (const Page& page : pages) {
        names.insert({page.backdrop, page.shown});
        for (const Figure& figure : page.figures)
            names.insert(isPose(figure.mood) ? figure.picture + "-" + figure.mood : figure.picture);
        for (const Cue& cue : page.cues)
            names.insert(cue.sound);
    }
    names.erase("");
    return {names.begin(), names.end()};
}
