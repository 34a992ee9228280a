/*
 * Digs a dungeon out of a grid of cells, the same one for the same seed and arguments. The
 * constructor gives each cell a random id, opens rooms along a fixed path or by a wandering
 * walker, then sets the ids of the start and end to 0. All draws come from one generator, so
 * adding, dropping or reordering one changes what is drawn after it, createWarpCell's room
 * included.
 */
#include "world/Game_Dungeon.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int MAX_ROOM_ID = 999;
constexpr int LAST_DIRECTION = Game_DCell::NUM_DIRECTIONS - 1;
// Indexed by direction, with y growing downwards: 1 steps from (2, 2) to (2, 1), and 3 to (2, 3).
constexpr int STEP_X[] = {1, 0, -1, 0};
constexpr int STEP_Y[] = {0, -1, 0, 1};

} // namespace

Game_Dungeon::Game_Dungeon(int seed, int tile, int rW, int rH, int startPos, int endPos, int rand, int numRoom)
    : myTile(tile), myRW(rW), myRH(rH), myRand(rand), myNumRoom(numRoom), myRndm(seed) {
    // Column by column: with myRH at 4, the cell at (1, 2) has index 6.
    for (int x = 0; x < myRW; ++x)
        for (int y = 0; y < myRH; ++y)
            myDungeon.emplace_back(x, y).setID(myRndm.nextIntRange(0, MAX_ROOM_ID));

    if (startPos == TOWER)
        generateTower();
    else
        generateMaze(startPos, endPos);

    myDungeon[myStartCell].setID(0);
    myDungeon[myEndCell].setID(0);
}

const Game_DCell& Game_Dungeon::getCellOnDir(const Game_DCell& cell, int dir) const {
    if (!Game_DCell::isDirection(dir))
        return getStartCell();
    return getCell(cell.getX() + STEP_X[dir], cell.getY() + STEP_Y[dir]);
}

bool Game_Dungeon::isInnerRoom(const Game_DCell& cell) const {
    return cell.getFlag() && cell != getStartCell() && cell != getEndCell();
}

void Game_Dungeon::createWarpCell() {
    const bool isCorridor = myRW == 1 && myRH == 4;
    if (isCorridor)
        myDungeon[indexOf(0, 1)].setID(0);
    // The 1 by 4 corridor has a fixed warp and takes no draw for it.
    const int warp = isCorridor ? indexOf(0, 2) : drawInnerRoom();
    myDungeon[warp].setID(0);
    myWarpCell = warp;
}

int Game_Dungeon::drawCell() {
    const int x = myRndm.nextIntRange(0, myRW - 1);
    const int y = myRndm.nextIntRange(0, myRH - 1);
    return indexOf(x, y);
}

int Game_Dungeon::drawInnerRoom() {
    // Draws until it hits one, so a dug room besides the start and end must already exist.
    while (true)
        if (const int cell = drawCell(); isInnerRoom(myDungeon[cell]))
            return cell;
}

int Game_Dungeon::cellOnSide(int side) {
    switch (side) {
    case NORTH: return indexOf(myRndm.nextIntRange(0, myRW - 1), 0);
    case SOUTH: return indexOf(myRndm.nextIntRange(0, myRW - 1), myRH - 1);
    case EAST: return indexOf(myRW - 1, myRndm.nextIntRange(0, myRH - 1));
    case WEST: return indexOf(0, myRndm.nextIntRange(0, myRH - 1));
    case MIDDLE: return indexOf((myRW - 1) / 2, (myRH - 1) / 2);
    case RANDOM: return drawCell();
    default: return indexOf(0, 0);
    }
}

int Game_Dungeon::drawEndAwayFromStart() {
    const Game_DCell& start = getStartCell();
    while (true) {
        const Game_DCell& end = myDungeon[drawCell()];
        // From (0, 0), (1, 0) is refused and (1, 1) passes, so the end is neither the start nor
        // right beside it.
        if (std::abs(end.getX() - start.getX()) + std::abs(end.getY() - start.getY()) > 1)
            return indexOf(end);
    }
}

void Game_Dungeon::generateTower() {
    myStartCell = myEndCell = indexOf(0, 0);
    myDungeon[myStartCell].setFlag(true);
    // Runs (0, 0), (0, 1), (1, 1), (1, 0): the end lies beside the start, with no door between
    // them.
    for (const int dir : {Game_DCell::DIR_SOUTH, Game_DCell::DIR_EAST, Game_DCell::DIR_NORTH})
        myEndCell = join(myEndCell, dir);
}

void Game_Dungeon::generateMaze(int startPos, int endPos) {
    myStartCell = cellOnSide(startPos);
    myDungeon[myStartCell].setFlag(true);
    myEndCell = endPos == RANDOM ? drawEndAwayFromStart() : cellOnSide(endPos);

    myRndm.nextIntRange(0, LAST_DIRECTION); // Unused, but every later draw depends on it.
    const int preferred = myRndm.nextIntRange(0, LAST_DIRECTION);

    const int budget = std::min(myNumRoom, myRW * myRH);
    int cell = myStartCell;
    // Each call adds exactly one room, so a budget of 5 means four calls, and more while the end
    // is still undug. The walker faces the preferred way again at the start of each.
    for (int rooms = 1; rooms < budget || !getEndCell().getFlag(); ++rooms)
        cell = tryDir({cell, preferred});
}

/// Adds one room, and answers where the walker stands then. When it is stuck it jumps to a room made earlier.
int Game_Dungeon::tryDir(Walker walker) {
    while (true) {
        const bool straight = myRndm.nextIntRange(0, 100) > myRand;
        // A dig into an inner room that exists opens a door and moves the walker but answers
        // false, so the search goes on from there.
        if ((straight && tryCurrDir(walker)) || tryRandDir(walker))
            return walker.cell;
        walker.cell = drawInnerRoom();
    }
}

bool Game_Dungeon::tryCurrDir(Walker& walker) {
    return canDig(walker.cell, walker.dir) && dig(walker);
}

/// Tries only the first open way of a shuffle, and leaves the walker facing the last way that it looked.
bool Game_Dungeon::tryRandDir(Walker& walker) {
    std::array order = {0, 1, 2, 3};
    for (int& dir : order)
        std::swap(dir, order[myRndm.nextIntRange(0, LAST_DIRECTION)]);
    for (const int dir : order) {
        walker.dir = dir;
        if (canDig(walker.cell, dir))
            return dig(walker);
    }
    return false;
}

/// Opens the way ahead, unless that gave the start or the end a second door, and answers whether it made a room.
bool Game_Dungeon::dig(Walker& walker) {
    const Game_DCell& ahead = getCellOnDir(myDungeon[walker.cell], walker.dir);
    // Has to be read before join, which sets the flag on this same cell.
    const bool isNew = !ahead.getFlag();
    if (isNew || isInnerRoom(ahead)) {
        const int reached = join(walker.cell, walker.dir);
        // The walker stays out of the end, so that no room is dug onward from it.
        if (reached != myEndCell)
            walker.cell = reached;
    }
    return isNew;
}

bool Game_Dungeon::canDig(int cell, int dir) const {
    const Game_DCell& from = myDungeon[cell];
    const int x = from.getX() + STEP_X[dir];
    const int y = from.getY() + STEP_Y[dir];
    return x >= 0 && x < myRW && y >= 0 && y < myRH && !from.checkOpenGateOn(dir);
}

/// Puts a door between a room and its neighbour, which it answers.
int Game_Dungeon::join(int cell, int dir) {
    const int neighbour = indexOf(getCellOnDir(myDungeon[cell], dir));
    myDungeon[cell].openGateOn(dir);
    myDungeon[neighbour].openGateOn(Game_DCell::dirOpposite(dir));
    myDungeon[neighbour].setFlag(true);
    return neighbour;
}
