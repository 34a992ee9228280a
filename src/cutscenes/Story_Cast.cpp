/*
 * Holds the speakers, places, pictures and sounds that scripts may name. The constructor passes
 * each line to declare(), which files the names by kind, and speaker() and backdrop() look them up
 * later. An undeclared name throws, so a misspelling stops the reading.
 */
#include "cutscenes/Story_Cast.h"

#include "cutscenes/Story_Names.h"
#include "cutscenes/Story_Source.h"

using namespace Story_Source;

Story_Cast::Story_Cast(std::string_view source) {
    eachLine(source, [this](std::string_view line, int) { declare(line); });
}

void Story_Cast::declare(std::string_view line) {
    const Words words = split(line);
    const std::string& kind = words.front();
    const auto addTo = [&](Names& names) { names.insert(words.begin() + 1, words.end()); };
    if (kind == "speaker")
        declareSpeaker(line);
    else if (kind == "place")
        addTo(myPlaces);
    else if (kind == "picture")
        addTo(myPictures);
    else if (kind == "music")
        addTo(myMusic);
    else if (kind == "sound")
        addTo(mySounds);
    else
        throw unknown("declaration", kind);
}

void Story_Cast::declareSpeaker(std::string_view line) {
    const std::size_t quote = line.find('"');
    // Split only up to the quote, so that the plate may contain spaces.
    const Words words = split(line.substr(0, quote));
    // The last test refuses a line whose only quote is its final character.
    if (words.size() != 3 || !line.ends_with('"') || quote + 1 == line.size())
        throw Story_Error("expected: speaker NAME PORTRAIT \"Plate\"");
    // A "-" leaves the portrait empty, which Screenplay_Reader takes to mean a voice without a
    // figure.
    const Speaker speaker{.portrait = words[2] == "-" ? "" : "stage-portrait-" + words[2],
                          .plate = Story_Names::checked(line.substr(quote + 1, line.size() - quote - 2))};
    // emplace() keeps the first entry and reports the repeat.
    if (!mySpeakers.emplace(words[1], speaker).second)
        throw Story_Error(words[1] + " is declared twice");
}

const Story_Cast::Speaker& Story_Cast::speaker(const std::string& name) const {
    const auto found = mySpeakers.find(name);
    if (found == mySpeakers.end())
        throw unknown("speaker", name);
    return found->second;
}

std::string Story_Cast::backdrop(const std::string& place) const {
    // The place "inn" gives "stage-backdrop-inn".
    return "stage-backdrop-" + declared(myPlaces, "place", place);
}

std::string Story_Cast::declared(const Names& names, std::string_view what, const std::string& name) {
    if (!names.contains(name))
        throw unknown(what, name);
    return name;
}
