/*
 * Holds the level maps and hands one out by number. A map is the inside of the grid, without the
 * outer wall, so its first string is row 1 and its first character column 1. The start, fires and
 * avs use those same cell numbers: in Level01 the start {7, 11} is the seventh character of the
 * eleventh string, the 'u'. A start or enemy that is moved must still stand on a tile that is no
 * wall.
 */
#include "minigames/pathpuzzle/Game_PLevel.h"

namespace {

// clang-format off
const Game_PLevel Level01 = {.start = {7, 11}, .myMap = {
    ".............",
    ".............",
    "......F......",
    "....ooooo....",
    "....ooooo....",
    "....ooooo....",
    "....ooooo....",
    "....ooooo....",
    "....ooooo....",
    "....ooooo....",
    "......u......",
    ".............",
}};

const Game_PLevel Level02 = {.start = {7, 12}, .myMap = {
    ".............",
    "......F......",
    "...ooooooo...",
    "...ooooooo...",
    "...ooooooo...",
    "...oo...oo...",
    "...ooooooo...",
    "...ooooooo...",
    "...o.ooo.o...",
    "...ooooooo...",
    "...ooooooo...",
    "......u......",
}};

// The fire shuttles along row 7: R at column 3 sends it right, and L at column 11 sends it back.
// Every way to F crosses that row.
const Game_PLevel Level03 = {.start = {7, 12}, .fires = {{3, 7}}, .myMap = {
    ".............",
    "......F......",
    "....ooooo....",
    "....ooooo....",
    "....ooooo....",
    "....ooooo....",
    "..R=======L..",
    "....ooooo....",
    "....ooooo....",
    "....ooooo....",
    "....ooooo....",
    "......u......",
}};

// The AV starts between two walls, so its first choice is only up or down.
const Game_PLevel Level04 = {.start = {7, 11}, .avs = {{7, 7}}, .myMap = {
    ".............",
    ".............",
    "......F......",
    "...ooooooo...",
    "...ooooooo...",
    "...oo.o.oo...",
    "...oo.o.oo...",
    "...oo.o.oo...",
    "...ooooooo...",
    "...ooooooo...",
    "......u......",
    ".............",
}};

// The bot's room opens only through the three X, so it must cross S at {9, 9} first.
const Game_PLevel Level05 = {.start = {9, 11}, .myMap = {
    ".............",
    ".............",
    ".............",
    "...ooooooo...",
    "...ooooooo...",
    "...oo..XXX...",
    "...oo.oooo...",
    "...oo.oooo...",
    "...oo.ooSo...",
    "..Foo.oooo...",
    "........u....",
    ".............",
}};

// The two rooms do not touch; only the portals join them. The bot keeps its heading through a
// portal.
const Game_PLevel Level06 = {.start = {4, 12}, .myMap = {
    ".........F...",
    ".......ooooo.",
    ".......ooooo.",
    ".......o...o.",
    ".......ooooo.",
    ".......ooooo.",
    ".ooooo.ooBoo.",
    ".ooAoo.ooooo.",
    ".ooooo.......",
    ".ooooo.......",
    ".ooooo.......",
    "...u.........",
}};

const Game_PLevel Level07 = {.start = {7, 12}, .myMap = {
    ".............",
    "......F......",
    "....rd===....",
    "....=====....",
    "....==dr=....",
    "....==.==....",
    "....r=r=d....",
    "....=====....",
    "....=r=u=....",
    "....u===l....",
    "....=====....",
    "......u......",
}};

const Game_PLevel Level08 = {.start = {7, 11}, .myMap = {
    ".............",
    "......F......",
    "...o==o==o...",
    "...=.....=...",
    "...o==o==o...",
    "...=..=..=...",
    "...o==o==o...",
    "...=..=..=...",
    "...=..=..=...",
    "...o==o==o...",
    "......u......",
    ".............",
}};

// The fire crosses the arrows in row 7 without turning, whichever way they point, because only U,
// D, L and R carry a turn for it.
const Game_PLevel Level09 = {.start = {13, 10}, .fires = {{2, 7}}, .myMap = {
    ".............",
    ".F...........",
    ".ooooo.......",
    ".ooooo.......",
    ".ooooo.......",
    ".ooooo.......",
    ".R===ull==L..",
    ".......oooo..",
    ".......oooo..",
    ".......oooool",
    ".......ooooo.",
    ".............",
}};

// The heading at A picks the arm that the bot takes from B: moving left it comes to S, moving down
// to X and then to F.
const Game_PLevel Level10 = {.start = {11, 12}, .myMap = {
    "......d......",
    "......=......",
    "ooo...=...ooo",
    "oSo===B===ooo",
    "ooo...=...ooo",
    "......=......",
    "......=.ooooo",
    "......=.ooooo",
    "......X.ooAoo",
    "..F===l.ooooo",
    "........ooooo",
    "..........u..",
}};

// Two rings of firewall, each with two fires that start at opposite corners and run clockwise.
const Game_PLevel Level11 = {.start = {7, 12}, .fires = {{4, 2}, {10, 6}, {10, 7}, {4, 11}}, .myMap = {
    "......F......",
    "...R=====D...",
    "...=ooooo=...",
    "...=ooooo=...",
    "...=ooooo=...",
    "...U=====L...",
    "...R=====D...",
    "...=ooooo=...",
    "...=ooooo=...",
    "...=ooooo=...",
    "...U=====L...",
    "......u......",
}};

const Game_PLevel Level12 = {.start = {7, 12}, .avs = {{4, 4}, {10, 4}}, .myMap = {
    "......F......",
    ".o===ooo===o.",
    ".=...ooo...=.",
    ".=.o=ooo=o.=.",
    ".=.=..=..=.=.",
    ".o=o.ooo.o=o.",
    "...=.=.=.=...",
    ".o=o=o.o=o=o.",
    ".=.=.....=.=.",
    ".=.o==o==o.=.",
    ".=.=..=..=.=.",
    ".o=o=.u.=o=o.",
}};

// F has walls on its other sides, so the bot must cross S before it takes X at {7, 3}.
const Game_PLevel Level13 = {.start = {7, 12}, .myMap = {
    ".............",
    "......F......",
    "...==.X.==...",
    "...=======...",
    "...=======...",
    "...=rS=A=d...",
    "...r==B=l=...",
    "...=======...",
    "...u==r=l=...",
    "...====u=l...",
    "...=======...",
    "......u......",
}};

// A is needed twice. Entered moving right, it leads from B over S to the l, which sends the bot
// back; entered moving up, it leads to the room below X and F.
const Game_PLevel Level14 = {.start = {7, 11}, .myMap = {
    ".............",
    ".............",
    "..ooo.F......",
    "..ooA.X......",
    "..ooo.ooo....",
    "..ooo.ooo....",
    "....o...=....",
    "....ooo.=....",
    "....ooo.=....",
    "....ooo.B=Sl.",
    "......u......",
    ".............",
}};

// S opens X at {9, 11}, the way to row 12 and up column 3. A must then be entered moving down,
// since from B the other headings end at a wall.
const Game_PLevel Level15 = {.start = {11, 12}, .myMap = {
    ".............",
    "......F==l...",
    "..oooo..==...",
    "..=ooo..==...",
    "..=ooo..B=...",
    "..=..o..ru...",
    "..oooA....d..",
    "..ooooo.ooSo.",
    "..=.ooo.oooo.",
    "..=.....oooo.",
    "..=.....Xooo.",
    "..u=====l.u..",
}};
// clang-format on

constexpr const Game_PLevel* levels[Game_PLevel::NUM_LEVELS] = {&Level01, &Level02, &Level03, &Level04, &Level05,
                                                                &Level06, &Level07, &Level08, &Level09, &Level10,
                                                                &Level11, &Level12, &Level13, &Level14, &Level15};

} // namespace

const Game_PLevel& Game_PLevel::get(int level) {
    return level >= 1 && level <= NUM_LEVELS ? *levels[level - 1] : Level01;
}
