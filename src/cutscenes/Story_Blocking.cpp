#include "cutscenes/Story_Blocking.h"

#include "cutscenes/Story_Source.h"

#include <algorithm>

namespace {

using Figure = Screenplay::Figure;

constexpr double STAGE_WIDTH = 800;
/// An expression lasts through the line and the reply to it.
constexpr int MOOD_PAGES = 2;

/// How a crowd of a given size shares the stage.
struct Spacing {
    double scale;
    double edge;  ///< from the side of the screen to the outermost figure
    double step;  ///< between neighbours in a wing
    double alone; ///< the same when the other wing is empty
};

// clang-format off
constexpr Spacing SPACINGS[Story_Blocking::MOST_PORTRAITS] = {
    {.scale = 1,    .edge = 190, .step = 0,   .alone = 0},
    {.scale = 1,    .edge = 190, .step = 0,   .alone = 270},
    {.scale = 0.94, .edge = 130, .step = 175, .alone = 225},
    {.scale = 0.86, .edge = 100, .step = 165, .alone = 195},
    {.scale = 0.78, .edge = 82,  .step = 140, .alone = 155},
    {.scale = 0.7,  .edge = 72,  .step = 120, .alone = 130},
};
// clang-format on

void lineUp(std::vector<Figure>& wing, const Spacing& spacing, bool alone, bool voiceOff) {
    double fromEdge = spacing.edge;
    for (auto figure = wing.rbegin(); figure != wing.rend(); ++figure) {
        figure->facesRight = figure->side == Screenplay::LEFT;
        figure->x = figure->facesRight ? fromEdge : STAGE_WIDTH - fromEdge;
        figure->scale = spacing.scale;
        fromEdge += alone ? spacing.alone : spacing.step;
    }
    // With nobody opposite, the one in front turns round to talk to the others.
    if (alone && wing.size() > 1 && !voiceOff)
        wing.front().facesRight = !wing.front().facesRight;
}

} // namespace

void Story_Blocking::turnPage() {
    myLeaving.clear();
    mySpeaker.clear();
    for (Actor& actor : myActors) {
        actor.move = Move::None;
        if (actor.moodPagesLeft > 0 && --actor.moodPagesLeft == 0)
            actor.mood.clear();
    }
}

Screenplay::Side Story_Blocking::sideOf(const std::string& picture) const {
    const auto found = std::ranges::find(myActors, picture, &Actor::picture);
    return found == myActors.end() ? Screenplay::NONE : found->side;
}

void Story_Blocking::enter(const std::string& picture, Side side, Move move) {
    if (!find(picture))
        myActors.push_back({{.picture = picture, .side = side}});
    slide(picture, side, move);
}

void Story_Blocking::leave(const std::string& picture, Move move) {
    myLeaving.push_back(onStage(picture));
    myLeaving.back().move = move;
    std::erase_if(myActors, [&](const Actor& actor) { return actor.picture == picture; });
}

void Story_Blocking::slide(const std::string& picture, Side side, Move move) {
    Actor& actor = onStage(picture);
    actor.move = move;
    if (actor.side == side)
        return;
    // Whoever walks over arrives at the inner end of the other wing.
    actor.side = side;
    const auto place = std::ranges::find(myActors, picture, &Actor::picture);
    std::rotate(myActors.begin(), place, place + 1);
}

void Story_Blocking::pose(const std::string& picture, const std::string& mood) {
    Actor& actor = onStage(picture);
    actor.mood = mood;
    actor.moodPagesLeft = 0;
}

void Story_Blocking::speak(const std::string& picture, Side plate, const std::string& mood) {
    const bool hasLeft = std::ranges::find(myLeaving, picture, &Figure::picture) != myLeaving.end();
    if (plate != Screenplay::NONE) {
        if (const Actor* actor = find(picture))
            slide(picture, plate, actor->move);
        else if (!hasLeft)
            enter(picture, plate, plate == Screenplay::LEFT ? Move::InR : Move::InL);
    }
    if (Actor* actor = find(picture)) {
        actor->mood = mood;
        actor->moodPagesLeft = MOOD_PAGES;
        mySpeaker = picture;
    }
}

void Story_Blocking::arrange(Screenplay::Page& page, bool voiceOff) const {
    page.leaving = myLeaving;
    page.figures = wing(Screenplay::NONE);
    std::vector<Figure> wings[] = {wing(Screenplay::LEFT), wing(Screenplay::RIGHT)};
    const std::size_t crowd = wings[0].size() + wings[1].size();
    if (crowd > MOST_PORTRAITS)
        throw StoryError("the stage holds " + std::to_string(MOST_PORTRAITS) + " at most: send somebody off");

    // The outer ones are drawn last, so that they cover a neighbour's back and not the face.
    for (std::vector<Figure>& figures : wings) {
        if (!figures.empty())
            lineUp(figures, SPACINGS[crowd - 1], figures.size() == crowd, voiceOff);
        for (Figure& figure : figures) {
            figure.dimmed = !mySpeaker.empty() && figure.picture != mySpeaker;
            page.figures.push_back(figure);
        }
    }
    std::ranges::stable_partition(page.figures, [this](const Figure& figure) { return figure.picture != mySpeaker; });
}

Story_Blocking::Actor* Story_Blocking::find(const std::string& picture) {
    const auto found = std::ranges::find(myActors, picture, &Actor::picture);
    return found == myActors.end() ? nullptr : &*found;
}

Story_Blocking::Actor& Story_Blocking::onStage(const std::string& picture) {
    Actor* actor = find(picture);
    if (!actor)
        throw StoryError(picture + " is not on stage");
    return *actor;
}

std::vector<Figure> Story_Blocking::wing(Side side) const {
    std::vector<Figure> figures;
    std::ranges::copy_if(myActors, std::back_inserter(figures), [&](const Actor& actor) { return actor.side == side; });
    return figures;
}
