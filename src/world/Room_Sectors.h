#pragma once

#include "core/Park_Miller.h"
#include "world/Game_DCell.h"

#include <array>

/// The plan of a room: what fills each of its three by three sectors. It follows from the room's id and gates alone.
class Room_Sectors {
public:
    enum Sector : int { NW, NORTH, NE, WEST, CENTRE, EAST, SW, SOUTH, SE, NUM_SECTORS };
    enum Kind : int {
        NONE = -1, ///< the way through an open side
        REG,       ///< only the walls along the edge
        FAT,       ///< filled by one large wall
        PIL,       ///< a small obstacle
        HOLE,      ///< a large obstacle
    };

    /// A room that `hasDoor`, the start or the end, is open opposite its gate as well.
    Room_Sectors(const Game_DCell& cell, bool hasDoor, bool outdoor);

    Kind operator[](Sector sector) const { return myKinds[sector]; }
    bool isOpen(Sector side) const { return myKinds[side] == NONE; }
    bool isFat(Sector sector) const { return myKinds[sector] == FAT; }
    /// The room's generator, where the sectors' draws left it.
    Park_Miller generator() const { return myGenerator; }

private:
    void openPockets(bool outdoor);

    Park_Miller myGenerator;
    std::array<Kind, NUM_SECTORS> myKinds{};
};
