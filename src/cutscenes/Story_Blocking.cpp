/*
 * Keeps the figures on stage as one ordered list and works out a page's picture from it. After
 * turnPage() the directions change the list, speak() settles the speaker, and arrange() copies the
 * result into the page. Only order, side and expression carry over: position, scale and facing are
 * computed on copies, afresh for each page, which is how the others make room when somebody comes
 * or goes.
 */
#include "cutscenes/Story_Blocking.h"

#include "cutscenes/Story_Source.h"

#include <algorithm>

namespace {

using Figure = Screenplay::Figure;

constexpr double STAGE_WIDTH = 800;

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

} // namespace

void Story_Blocking::turnPage() {
    myLeaving.clear();
    mySpeaker.clear();
    for (Actor& actor : myActors) {
        actor.move = Move::None;
        // turn() sets 2 after this has run, so the figure is turned on that page (2) and the next
        // (1) and faces front again on the third (0).
        actor.turnedPagesLeft = std::max(0, actor.turnedPagesLeft - 1);
        // A count of 0 is not lowered further, which is how a pose outlasts any number of pages.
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
    // Also serves a figure that is already on stage: entering then merely moves it, and no second
    // copy appears.
    slide(picture, side, move);
}

void Story_Blocking::leave(const std::string& picture, Move move) {
    // Copied before the erasure below destroys the actor.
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
    // Brings the figure to the front and keeps the others in order: [A, B, C] becomes [C, A, B]
    // when C walks over. Afterwards `actor` refers to whoever now fills that place, so it must not
    // be used any more.
    std::rotate(myActors.begin(), place, place + 1);
}

void Story_Blocking::pose(const std::string& picture, const std::string& mood) {
    Actor& actor = onStage(picture);
    actor.mood = mood;
    actor.moodPagesLeft = 0;
}

void Story_Blocking::speak(const std::string& picture, Side plate, const std::string& mood) {
    // Somebody sent off on this very page may still speak, but must not be fetched back by the
    // plate.
    const bool hasLeft = std::ranges::find(myLeaving, picture, &Figure::picture) != myLeaving.end();
    if (plate != Screenplay::NONE) {
        // Passes on the move the figure already has, so that a direction's move is not lost.
        if (const Actor* actor = find(picture))
            slide(picture, plate, actor->move);
        else if (!hasLeft)
            enter(picture, plate, plate == Screenplay::LEFT ? Move::InR : Move::InL);
    }
    // Looked up again, because entering or sliding may have shifted the list.
    if (Actor* actor = find(picture)) {
        actor->mood = mood;
        actor->moodPagesLeft = MOOD_PAGES;
        mySpeaker = picture;
    }
}

void Story_Blocking::arrange(Screenplay::Page& page, bool voiceOff) const {
    page.leaving = myLeaving;
    std::ranges::copy(wing(Screenplay::NONE), std::back_inserter(page.figures));
    std::vector<Actor> wings[] = {wing(Screenplay::LEFT), wing(Screenplay::RIGHT)};
    // Pictures do not count. The limit also keeps the index into SPACINGS within the table.
    const std::size_t crowd = wings[0].size() + wings[1].size();
    if (crowd > MOST_PORTRAITS)
        throw Story_Error("the stage holds " + std::to_string(MOST_PORTRAITS) + " at most: send somebody off");

    // The outer ones are drawn last, so that they cover a neighbour's back and not the face.
    for (std::vector<Actor>& actors : wings) {
        lineUp(actors, crowd, voiceOff);
        for (const Actor& actor : actors)
            page.figures.push_back(actor);
    }
    // Puts the speaker in front of everybody, and stability leaves the others in their order.
    std::stable_partition(page.figures.begin(), page.figures.end(),
                          [this](const Figure& figure) { return figure.picture != mySpeaker; });
}

Story_Blocking::Actor* Story_Blocking::find(const std::string& picture) {
    const auto found = std::ranges::find(myActors, picture, &Actor::picture);
    return found == myActors.end() ? nullptr : &*found;
}

Story_Blocking::Actor& Story_Blocking::onStage(const std::string& picture) {
    Actor* actor = find(picture);
    if (!actor)
        throw Story_Error(picture + " is not on stage");
    return *actor;
}

std::vector<Story_Blocking::Actor> Story_Blocking::wing(Side side) const {
    std::vector<Actor> actors = myActors;
    std::erase_if(actors, [&](const Actor& actor) { return actor.side != side; });
    return actors;
}

void Story_Blocking::lineUp(std::vector<Actor>& wing, std::size_t crowd, bool voiceOff) {
    const bool alone = wing.size() == crowd;
    for (std::size_t place = 0; place < wing.size(); ++place) {
        // Looked up inside the loop, because an empty stage has a crowd of 0 and no row.
        const Spacing& spacing = SPACINGS[crowd - 1];
        // Place 0 is nearest the middle. With three on the left and one on the right, the crowd is
        // 4 and the left wing stands at 430, 265 and 100, the right at 700.
        const auto behind = static_cast<double>(wing.size() - 1 - place);
        const double fromEdge = spacing.edge + behind * (alone ? spacing.alone : spacing.step);
        // With nobody opposite, the one in front turns round to talk to the others.
        const bool leads = alone && place == 0 && crowd > 1 && !voiceOff;

        Actor& actor = wing[place];
        const bool onTheLeft = actor.side == Screenplay::LEFT;
        actor.x = onTheLeft ? fromEdge : STAGE_WIDTH - fromEdge;
        actor.scale = spacing.scale;
        // Figures face the middle; either reason turns one round, and both together do so only
        // once.
        actor.facesRight = onTheLeft != (leads || actor.turnedPagesLeft > 0);
    }
}
