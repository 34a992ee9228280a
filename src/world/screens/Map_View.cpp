#include "world/screens/Map_View.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Stage.h"
#include "town/DB_Events.h"
#include "town/DB_Job.h"
#include "ui/Window_Button.h"
#include "ui/Window_Text.h"
#include "world/DB_Map.h"

#include <algorithm>

namespace {

constexpr double SCROLL_SPEED = 8;
constexpr Point HERO_ON_SCREEN = {384, 208};
/// From the node's corner.
constexpr Rect LABEL = {-48, -32, 128, 24};
/// Where a name goes when the arrows around the party would cover it: just below the place's square.
constexpr double LABEL_BELOW = Game_Map_Node::SIZE + 2;
constexpr double NAME_SLIDE_STEP = 4;
/// Far enough to bring a whole name out from under a button.
constexpr double NAME_SLIDE_LIMIT = LABEL.width + Window_Button::HEIGHT;
/// A name above its place may come down this far, to the square's top, to clear an arrow just above it.
constexpr double NAME_DROP_LIMIT = -LABEL.y - LABEL.height;
/// Two names on one line keep this far apart, so that they never read as one.
constexpr double NAME_GAP = 8;
/// By the node's type.
constexpr std::string_view nodeArt[] = {"mcNodeDungeon", "mcNodeTown", "mcNodeMiniGame"};

double keepInView(double place, double viewStart, double viewLength) {
    const double viewEnd = viewStart + viewLength;
    return place > viewEnd ? viewEnd - Game_Map_Node::SIZE : std::max(place, viewStart);
}

/// Where the letters of a name stand on the screen, at a height above its place and shifted sideways.
Rect inkAt(const Window_Text& name, double top, double shift = 0) {
    const double inkWidth = name.textWidth();
    const Point corner = name.parent()->localToGlobal({LABEL.x + shift + (LABEL.width - inkWidth) / 2, top});
    return Rect{corner.x, corner.y, inkWidth, LABEL.height};
}

Rect spaced(const Rect& ink) {
    return {ink.x - NAME_GAP, ink.y, ink.width + 2 * NAME_GAP, ink.height};
}

bool isCovered(const Rect& ink, std::span<const Rect> areas) {
    return std::ranges::any_of(areas, [&ink](const Rect& area) { return area.intersects(ink); });
}

bool offersJob(const Game_Map_Node& node) {
    return party().getSideQuest() == DB_Events::NO_QUEST && !DB_Job::getAvailableJobs(node.id).empty();
}

} // namespace

Map_View::Map_View() {
    takesPointer = layerMQ->takesPointer = false;
    add<Clip>("sprWorldmap");
    layerNode = add<Node>();
}

void Map_View::createNodes(int partyNode) {
    layerNode->removeAllChildren();
    layerMQ->removeAllChildren();
    myMarkers.clear();
    myNames.clear();
    for (const Game_Map_Node& node : DB_Map::createNodes())
        if (party().getMapNodes()[node.id])
            addNode(node);
    addQuestMarkers();
    hero = layerMQ->add<Game_Chibi>("mcChibiD");
    hero->moveTo(DB_Map::getNode(partyNode).position);
}

void Map_View::addNode(const Game_Map_Node& node) {
    const auto place = layerNode->add<Node>();
    place->moveTo(node.position);
    place->add<Clip>(nodeArt[node.type]);
    myNames.push_back(place->add<Window_Text>(node.label, LABEL, Window_Text::CENTER));
    if (node.id == DB_Map::EX_5 && party().getMainQuest() == DB_Events::MQEX_6)
        place->add<Clip>("mcAnimPortalSmall");
    if (offersJob(node))
        layerMQ->add<Clip>("mcNodeSideQuest", node.position.x, node.position.y);
}

void Map_View::addQuestMarkers() {
    const int mainTarget = DB_Events::getQuest(party().getMainQuest()).nodeToId;
    const int sideTarget = DB_Events::getQuest(party().getSideQuest()).nodeToId;
    if (sideTarget != mainTarget)
        addQuestMarker("mcNodeSideQuest", sideTarget);
    addQuestMarker("mcNodeMainQuest", mainTarget);
}

void Map_View::addQuestMarker(std::string_view art, int node) {
    if (DB_Map::isNode(node))
        myMarkers.push_back({layerMQ->add<Clip>(art), DB_Map::getNode(node).position});
}

void Map_View::moveToPos(Point goal) {
    hero->x += std::clamp(goal.x - hero->x, -SCROLL_SPEED, SCROLL_SPEED);
    hero->y += std::clamp(goal.y - hero->y, -SCROLL_SPEED, SCROLL_SPEED);
}

void Map_View::centerHero() {
    const Point corner = hero->position() - HERO_ON_SCREEN;
    for (const auto& [clip, target] : myMarkers)
        clip->moveTo(keepInView(target.x, corner.x, Game_System::GAME_PIXEL_WIDTH),
                     keepInView(target.y, corner.y, Game_System::GAME_PIXEL_HEIGHT));
    moveTo(-corner.x, -corner.y);
    layerMQ->moveTo(position());
}

void Map_View::keepNamesClearOf(std::span<const Rect> onScreen) {
    // A name that goes below its place must not land on the name of the place beneath.
    std::vector<Rect> namesAbove;
    for (const Ref<Window_Text>& name : myNames)
        namesAbove.push_back(spaced(inkAt(*name, LABEL.y)));
    for (const Ref<Window_Text>& name : myNames) {
        const Rect below = inkAt(*name, LABEL_BELOW);
        const bool isBelowClear =
            Stage::SCREEN.encloses(below) && !isCovered(below, onScreen) && !isCovered(below, namesAbove);
        name->y = isCovered(inkAt(*name, LABEL.y), onScreen) && isBelowClear ? LABEL_BELOW : LABEL.y;
        name->x = LABEL.x;
        // Beside the column of buttons at the edge, above and below may both be covered: then the name slides
        // sideways as little as it takes, but never so far that it no longer spans its place.
        if (!isCovered(inkAt(*name, name->y), onScreen))
            continue;
        const auto fitsAside = [&](double by) {
            const Rect ink = inkAt(*name, name->y, by);
            return Stage::SCREEN.encloses(ink) && !isCovered(ink, onScreen);
        };
        for (double shift = NAME_SLIDE_STEP; shift <= name->textWidth() / 2; shift += NAME_SLIDE_STEP) {
            if (const double by = fitsAside(-shift) ? -shift : fitsAside(shift) ? shift : 0; by != 0) {
                name->x = LABEL.x + by;
                break;
            }
        }
        // An arrow right above a name that cannot go below or aside: bring the name down onto its place's top.
        if (name->y == LABEL.y && isCovered(inkAt(*name, name->y, name->x - LABEL.x), onScreen)) {
            for (double drop = 1; drop <= NAME_DROP_LIMIT; ++drop)
                if (!isCovered(inkAt(*name, LABEL.y + drop), onScreen)) {
                    name->y = LABEL.y + drop;
                    break;
                }
        }
        // A place under the column of buttons at the edge: its name goes on sliding, above or below the place, until
        // all of it can be read, clear of the other places and their names.
        if (isCovered(inkAt(*name, name->y, name->x - LABEL.x), onScreen))
            slideClear(*name, onScreen);
    }
}

void Map_View::slideClear(Window_Text& name, std::span<const Rect> onScreen) const {
    std::vector<Rect> others(onScreen.begin(), onScreen.end());
    for (const Ref<Window_Text>& other : myNames) {
        if (other.get() == &name)
            continue;
        others.push_back(other->parent()->children().front()->boundsIn(stage()));
        others.push_back(spaced(inkAt(*other, other->y, other->x - LABEL.x)));
    }
    for (double shift = NAME_SLIDE_STEP; shift <= NAME_SLIDE_LIMIT; shift += NAME_SLIDE_STEP) {
        for (const double top : {LABEL.y, LABEL_BELOW}) {
            for (const double by : {-shift, shift}) {
                const Rect ink = inkAt(name, top, by);
                if (Stage::SCREEN.encloses(ink) && !isCovered(ink, others)) {
                    name.x = LABEL.x + by;
                    name.y = top;
                    return;
                }
            }
        }
    }
}
