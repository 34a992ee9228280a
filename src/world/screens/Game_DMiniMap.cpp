/*
 * Draws the known rooms of a floor as a grid of icons around the party's room, with a mark at each
 * open gate. Both refresh methods empty the node and draw it afresh, so they can be called again
 * after every move. They differ in the panel and in the reach that they give createMap(), which
 * picks the cells and hands them to addRoom().
 */
#include "world/screens/Game_DMiniMap.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "world/Game_Exploration.h"

#include <cstdlib>

namespace {

constexpr double CENTRE = 64;
constexpr double PITCH = 24;
constexpr int SMALL_REACH = 2;

struct DoorMark {
    std::string_view art;
    Point offset;
};
/// By direction.
constexpr DoorMark doorMarks[] = {{"mcMiniMapDoorE", {10, 0}},
                                  {"mcMiniMapDoorN", {0, -10}},
                                  {"mcMiniMapDoorW", {-10, 0}},
                                  {"mcMiniMapDoorS", {0, 10}}};

// A cell that is both start and end gets the start's icon.
std::string_view iconOf(const Game_DCell& cell, const Game_Dungeon& floor, bool isCurrent) {
    if (cell == floor.getStartCell())
        return isCurrent ? "mcMiniMapRoomStartOn" : "mcMiniMapRoomStart";
    if (cell == floor.getEndCell())
        return isCurrent ? "mcMiniMapRoomEndOn" : "mcMiniMapRoomEnd";
    return isCurrent ? "mcMiniMapRoomOn" : "mcMiniMapRoomOff";
}

} // namespace

void Game_DMiniMap::refreshMM(const Game_Exploration& exploration) {
    removeAllChildren();
    add<Picture>("mcMiniMapBG");
    createMap(exploration, SMALL_REACH);
}

void Game_DMiniMap::refreshLargeMM(const Game_Exploration& exploration) {
    removeAllChildren();
    // On a floor of 7 by 5 the reach is 7, while no two cells are more than 6 apart, so no known
    // room is cut off.
    createMap(exploration, std::max(exploration.getDungeon().getRW(), exploration.getDungeon().getRH()));
}

void Game_DMiniMap::createMap(const Game_Exploration& exploration, int reach) {
    const Game_Dungeon& floor = exploration.getDungeon();
    const Game_DCell& here = exploration.getCell();
    const bool explored = Game_Hero_Data::isExplored(exploration.getDungeonNum(), exploration.getFloorNum());

    for (int row = 0; row < floor.getRH(); ++row) {
        for (int column = 0; column < floor.getRW(); ++column) {
            const Game_DCell& cell = floor.getCell(column, row);
            const int across = column - here.getX();
            const int down = row - here.getY();
            const bool isKnown = party().getDungeonMapDataOn(column, row) || (explored && cell.getFlag());
            // With the party in column 3, column 5 is drawn at x = 64 + 2 * 24 = 112; column 6 is
            // 3 away and falls outside the small map.
            if (isKnown && std::abs(across) <= reach && std::abs(down) <= reach)
                addRoom(cell, iconOf(cell, floor, cell == here), {CENTRE + across * PITCH, CENTRE + down * PITCH});
        }
    }
}

void Game_DMiniMap::addRoom(const Game_DCell& cell, std::string_view icon, Point at) {
    add<Picture>(icon)->moveTo(at);
    // The direction is the index into doorMarks, so the table must keep the cell's order. The room
    // beyond is not checked, and a mark may lead to one that isn't drawn.
    for (int dir = 0; dir < Game_DCell::NUM_DIRECTIONS; ++dir)
        if (cell.checkOpenGateOn(dir))
            add<Picture>(doorMarks[dir].art)->moveTo(at + doorMarks[dir].offset);
}
