#pragma once

#include "core/Park_Miller.h"
#include "world/Game_DCell.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// One floor of a dungeon: a maze of rooms on a grid, from a start room to an end room with one door each.
/// A floor is never stored but rebuilt from its seed, so the order of the draws must not change.
class Game_Dungeon {
public:
    /// Where the start or the end lies. TOWER is a fixed U of four rooms.
    enum Side : int { NORTH, SOUTH, EAST, WEST, MIDDLE, RANDOM, TOWER };

    /// `rand` is the chance in percent that a passage turns. The floor gets `numRoom` rooms, as far as the grid
    /// has them, and more if it takes more to reach the end.
    Game_Dungeon(int seed, int tile, int rW, int rH, int startPos, int endPos, int rand, int numRoom);

    int getTile() const { return myTile; }
    int getRW() const { return myRW; }
    int getRH() const { return myRH; }
    int getNumRoom() const { return myNumRoom; }

    const Game_DCell& getCell(int x, int y) const { return myDungeon.at(indexOf(x, y)); }
    /// The neighbour, which must be on the grid. What is no direction leads to the start.
    const Game_DCell& getCellOnDir(const Game_DCell& cell, int dir) const;
    const Game_DCell& getStartCell() const { return myDungeon[myStartCell]; }
    const Game_DCell& getEndCell() const { return myDungeon[myEndCell]; }
    /// Whether the cell is a room other than the start and the end.
    bool isInnerRoom(const Game_DCell& cell) const;

    /// Null until createWarpCell() has chosen one.
    const Game_DCell* getWarpCell() const { return myWarpCell ? &myDungeon[*myWarpCell] : nullptr; }
    void createWarpCell();

    int getLastFloor() const { return myLastFloor; }
    void setLastFloor(int floor) { myLastFloor = floor; }
    const std::string& getDungeonName() const { return myDungeonName; }
    void setDungeonName(std::string name) { myDungeonName = std::move(name); }

private:
    /// Where the maze's walker stands, and which way it would rather go.
    struct Walker {
        int cell;
        int dir;
    };

    int indexOf(int x, int y) const { return x * myRH + y; }
    int indexOf(const Game_DCell& cell) const { return indexOf(cell.getX(), cell.getY()); }
    int drawCell();
    int drawInnerRoom();
    int cellOnSide(int side);
    int drawEndAwayFromStart();

    void generateTower();
    void generateMaze(int startPos, int endPos);
    int tryDir(Walker walker);
    bool tryCurrDir(Walker& walker);
    bool tryRandDir(Walker& walker);
    bool dig(Walker& walker);
    bool canDig(int cell, int dir) const;
    int join(int cell, int dir);

    int myTile;
    int myRW;
    int myRH;
    int myRand;
    int myNumRoom;
    int myLastFloor = 0;
    std::string myDungeonName;
    Park_Miller myRndm;

    /// Column by column. The cells below are places in it, so a floor can be copied.
    std::vector<Game_DCell> myDungeon;
    int myStartCell = 0;
    int myEndCell = 0;
    std::optional<int> myWarpCell;
};
