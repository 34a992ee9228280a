#pragma once

#include "runtime/render/Painter.h"

#include <map>
#include <string>
#include <vector>

class Node;
struct Game_Room;

/// Finds where a unit would seem to stand on a room's scenery: a wall piece drawn beneath the unit covers, at least
/// half opaque, more than a quarter of the lowest 8 rows of the unit's box, though the box stands free of it. The unit
/// has a square box, of the hero's 32 pixels or of a monster's.
class Footing {
public:
    /// The hero's box, and those of the monsters.
    static constexpr int HERO_BOX = 32;

    /// The top left of the unit's box on the 8-pixel grid, and the piece that it seems to stand on.
    struct Place {
        int x;
        int y;
        std::string art;
    };

    struct Count {
        int on = 0;
        int free = 0;

        Count& operator+=(const Count& more) {
            on += more.on;
            free += more.free;
            return *this;
        }
    };

    /// Every place of the room whose box lies inside it and overlaps no wall, counted; those on scenery, listed.
    Count measure(const Game_Room& room, std::vector<Place>* onScenery = nullptr, int box = HERO_BOX);

    /// The rooms of ids 0 to 19 on a tile set, shut all round, open all round, open north and south, and open east
    /// and west. With `onScenery`, lists each place as "EXITS ID X Y ART", the exits as in `open room`.
    Count measureTileSet(int tile, std::vector<std::string>* onScenery = nullptr, int box = HERO_BOX);

private:
    /// How many pixels of the lowest rows of a box of `size` the art of a piece covers, at least half opaque, at each
    /// place of the grid, row by row.
    const std::vector<int>& feetCovered(const std::string& key, const Node& sprite, int size);

    Painter myPainter;
    std::map<std::string, std::vector<int>> myCovered;
};
