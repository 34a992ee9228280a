#pragma once

#include <bit>

/// One cell of a dungeon floor, which is a room once it is flagged.
class Game_DCell {
public:
    /// A gate's bit is 1 shifted by its direction.
    enum Direction : int { DIR_EAST, DIR_NORTH, DIR_WEST, DIR_SOUTH, NUM_DIRECTIONS };

    static constexpr bool isDirection(int dir) { return dir >= 0 && dir < NUM_DIRECTIONS; }
    static constexpr int dirOpposite(int dir) { return isDirection(dir) ? (dir + 2) % NUM_DIRECTIONS : 0; }

    Game_DCell(int x, int y) : myX(x), myY(y) {}

    int getX() const { return myX; }
    int getY() const { return myY; }

    bool getFlag() const { return flag; }
    void setFlag(bool isRoom) { flag = isRoom; }

    /// The seed of the room's shape.
    int getID() const { return myID; }
    void setID(int id) { myID = id; }

    /// The bits of all open gates: east 1, north 2, west 4, south 8.
    int getOpenGates() const { return openedGates; }
    bool checkOpenGateOn(int dir) const { return (openedGates & gateBit(dir)) != 0; }
    void openGateOn(int dir) { openedGates |= gateBit(dir); }
    /// The first direction with an open gate: in a start or end room, the only one.
    int firstGate() const { return std::countr_zero(static_cast<unsigned>(openedGates)); }

    /// Cells are the same when they lie at the same place.
    friend bool operator==(const Game_DCell& a, const Game_DCell& b) { return a.myX == b.myX && a.myY == b.myY; }

private:
    static constexpr int gateBit(int dir) { return isDirection(dir) ? 1 << dir : 0; }

    bool flag = false;
    int openedGates = 0;
    int myX;
    int myY;
    int myID = 0;
};
