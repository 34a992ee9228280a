#include "world/Room_Sectors.h"

Room_Sectors::Room_Sectors(const Game_DCell& cell, bool hasDoor, bool outdoor) : myGenerator(cell.getID()) {
    // Id 0, which the start and the end have, draws REG every time.
    for (Kind& kind : myKinds)
        kind = static_cast<Kind>(myGenerator.nextIntRange(REG, HOLE));
    openPockets(outdoor);

    constexpr Sector sideByDirection[] = {EAST, NORTH, WEST, SOUTH};
    for (int dir = 0; dir < Game_DCell::NUM_DIRECTIONS; ++dir)
        if (cell.checkOpenGateOn(dir) || (hasDoor && cell.checkOpenGateOn(Game_DCell::dirOpposite(dir))))
            myKinds[sideByDirection[dir]] = NONE;
}

/// Two filled sides would wall in the corner between them, so the west or east one gives way.
void Room_Sectors::openPockets(bool outdoor) {
    struct Pocket {
        Sector corner, stays, givesWay;
    };
    constexpr Pocket pockets[] = {{NW, NORTH, WEST}, {NE, NORTH, EAST}, {SW, SOUTH, WEST}, {SE, SOUTH, EAST}};
    for (const auto [corner, stays, givesWay] : pockets)
        if ((outdoor || !isFat(corner)) && isFat(stays) && isFat(givesWay))
            myKinds[givesWay] = REG;
}
