#pragma once

#include "world/Game_DCell.h"
#include "world/Game_DUnit.h"

/// The way to another floor or out of the dungeon. It stands in a start or end room, opposite the room's one gate.
class Game_DDoor : public Game_DUnit {
public:
    Game_DDoor(const Game_DCell& cell, bool leadsOutside)
        : Game_DUnit(leadsOutside ? "mcDoorExit" : "mcDoorDoor", 0, 0),
          mySide(Game_DCell::dirOpposite(cell.firstGate())), bLeadsOutside(leadsOutside) {
        x = places[mySide].x;
        y = places[mySide].y;
    }

    /// The direction in which to leave the room to go through it.
    int side() const { return mySide; }
    // Where someone stands who has just come through it.
    int arrivalX() const { return places[mySide].arrivalX; }
    int arrivalY() const { return places[mySide].arrivalY; }

    /// What its picture covers in the room: the stairs, or the compass stone of a way out.
    Rect picture() const {
        const Rect& art = bLeadsOutside ? COMPASS : STAIRS;
        return {x + art.x, y + art.y, art.width, art.height};
    }

private:
    struct Place {
        int x, y;
        int arrivalX, arrivalY;
    };
    /// By direction.
    static constexpr Place places[] = {
        {704, 240, 672, 240}, {368, 64, 368, 48}, {32, 240, 48, 240}, {368, 448, 368, 416}};
    // Around the door's point, as the art of its clip is drawn.
    static constexpr Rect STAIRS = {-30, -44, 60, 68};
    static constexpr Rect COMPASS = {-32, -25, 64, 51};

    int mySide;
    bool bLeadsOutside;
};
