/*
 * Holds every level of the defence as constant data and turns one row of it into a playable level.
 * A row joins a field drawn in text, a list of waves and a few settings, and small helper
 * functions keep the wave lists short. getLevel() finds the row, copies its settings, translates
 * the field into cells, closes spawn rows and only then queues the waves in order. The tables are
 * never changed, so each call builds a fresh level from the same data.
 */
#include "minigames/defence/DB_Rts.h"

#include "core/Id_List.h"

namespace DB_Rts {
namespace {

using namespace Rts_Grid;

/// A field as it is seen, with a sign for each kind of cell.
using Layout = std::array<std::string_view, GRID_HEIGHT>;
// A sign's position here is the numeric value of its cell kind, so the order must match the Cell
// enumeration. The layouts may use only these four signs, because cellsOf() does not check for a
// failed search.
constexpr std::string_view CELL_SIGNS = ".+#~"; // walk, build, wall, river

/// A stretch of a level's queue. Its delay is the number of ticks before each of its entries.
struct Wave {
    using Kinds = std::array<int, 5>; ///< padded with zeros

    int delay;
    // The first zero ends the list, so no enemy id may be zero. A wave of five kinds has no
    // padding at all.
    Kinds kinds;
    std::optional<int> row = {}; ///< drawn for each entry unless given
    int steps = 1;
    // It must stay below delay, whose value it copies when none is given. Waves from drawn()
    // therefore have equal bounds, while mix() can set a lower one.
    int minDelay = delay;
};

struct LevelRow {
    int id;
    std::string_view name;
    std::string_view description = "OH NO ENEMIES ARE ATTACKING AGAIN LOL";
    // A reference has no default, so each row must name a layout, and that layout must outlive the
    // table. The spans below also only point at their arrays.
    const Layout& layout;
    std::span<const Wave> waves = {};
    std::span<const int> closedRows = {};
    int startGold = 150;
    int winGold = 3;
    int next = NONE;
    std::span<const int> upgrades = {};
    // A positive number turns the level into a barrel level and becomes its numSpawn.
    int barrelWaves = Game_Rts_Level::NUM_NONE;
};

// clang-format off
constexpr Wave step(int delay, int id) { return {delay, {id}, Game_Rts_Level::TUTORIAL}; }
// A fixed row makes queue() read only the first kind and ignore steps, so a wave like this is
// always a single enemy. Several on one row need several calls.
constexpr Wave onRow(int delay, int enemy, int row) { return {delay, {enemy}, row}; }
constexpr Wave drawn(int delay, int enemy, int count = 1) { return {delay, {enemy}, {}, count}; }
// The longer delay comes first, then the shorter: mix(90, 60, 6, ...) stores 90 as delay, 60 as
// minDelay and 6 as steps.
constexpr Wave mix(int delay, int minDelay, int steps, Wave::Kinds kinds) { return {delay, kinds, {}, steps, minDelay}; }

// Rows 2 to 4 are clear of walls from end to end. Both levels that use this field also close the
// other four rows through outerRows.
constexpr Layout gorge = {
    "..#######...++++.",
    "...#####....++++.",
    "............++++.",
    "............++++.",
    "............++++.",
    "...#####....++++.",
    "..#######...++++.",
};

constexpr Layout ponds = {
    "......~~~~..++++.",
    ".......~~...++++.",
    "...##.......++++.",
    "............++++.",
    "...##.......++++.",
    ".......~~...++++.",
    "......~~~~..++++.",
};

constexpr Layout scree = {
    "..........#.++++.",
    "......~.....++++.",
    "...#.....#..++++.",
    "............++++.",
    "...#.....#..++++.",
    "......~.....++++.",
    "..........#.++++.",
};

constexpr Layout plain = {
    "............++++.",
    "............++++.",
    "............++++.",
    "............++++.",
    "............++++.",
    "............++++.",
    "............++++.",
};

// The river fills columns 3 and 4 of rows 2 to 4, so the middle row, on which levels 9 and 10
// queue their bosses, is not open all the way. Only the top and bottom rows are.
constexpr Layout mere = {
    "............++++.",
    ".......##...++++.",
    "...~~.......++++.",
    "...~~.......++++.",
    "...~~.......++++.",
    ".......##...++++.",
    "............++++.",
};

// The border has no cell to walk on: it is wall except for two river cells at the top and two at
// the bottom. Building is limited to 3 columns by 5 rows, 15 cells against 28 in the other
// layouts.
constexpr Layout pen = {
    "#######~~########",
    "##........#.+++##",
    "##.....~~...+++##",
    "##..........+++##",
    "##.....~~...+++##",
    "##...#......+++##",
    "#######~~########",
};

// Tutorial steps and enemies share one queue, so messages are timed by the same delays: the first
// comes after 10 ticks and the second 90 later. The enemies with a fixed row stay on rows 2 to 4,
// which outerRows leaves open. A delay of 1 sets two enemies almost side by side, as with the
// ENGOLD01 pair on rows 2 and 4. drawn(90, EN01, 9) spreads nine enemies over 810 ticks.
constexpr Wave level1[] = {
    step(10, TU_TUT01), step(90, TU_TUT02), step(120, TU_TUT03), step(120, TU_TUT04), step(1, NONE), step(1, TU_TUT05),
    step(30, TU_TUT06), step(120, TU_TUT07), step(1, TU_TUT08), step(120, TU_TUT09), step(120, TU_TUT10),
    step(120, NONE), onRow(30, EN01, 3), onRow(180, EN01, 3), onRow(120, ENGOLD01, 2), onRow(1, ENGOLD01, 4),
    onRow(180, EN01, 3), onRow(90, EN01, 2), onRow(90, EN01, 4), drawn(300, ENGOLD01), drawn(120, ENGOLD01),
    drawn(300, EN01), drawn(90, EN01, 9), drawn(180, ENGOLD01), drawn(120, ENGOLD01), drawn(240, EN01),
    drawn(60, EN01, 9), drawn(180, ENGOLD01), drawn(120, ENGOLD01), onRow(540, BOSS1, 3),
};

constexpr Wave level2[] = {
    step(10, TU_TUT11), step(120, TU_TUT12), step(120, TU_TUT13), step(120, NONE), onRow(360, EN01, 3),
    drawn(300, EN01, 3), drawn(120, ENGOLD01), drawn(240, EN01, 4), drawn(60, ENGOLD01), drawn(360, EN02),
    drawn(30, EN02), drawn(120, ENGOLD01), drawn(360, EN01), drawn(120, EN01, 2), drawn(60, ENGOLD01),
    mix(90, 60, 6, {EN01, EN02}), drawn(120, ENGOLD01), drawn(240, EN02), drawn(60, EN02, 9), drawn(120, ENGOLD01),
    onRow(300, BOSS2, 3),
};

constexpr Wave level3[] = {
    onRow(300, EN01, 3), drawn(300, EN01, 3), drawn(120, ENGOLD01), drawn(240, EN01, 3), drawn(240, ENGOLD01),
    mix(180, 90, 12, {EN01, EN02}), drawn(120, ENGOLD01), drawn(120, ENGOLD01), drawn(450, EN04), drawn(240, EN04, 4),
    drawn(120, ENGOLD01), mix(120, 90, 6, {EN02, EN04}), drawn(120, ENGOLD01), mix(90, 60, 12, {EN02, EN04}),
    drawn(120, ENGOLD01), onRow(400, BOSS4, 3),
};

// From its first wave on, this repeats level3 from the third wave, with EN03 for EN04 and BOSS3
// for BOSS4.
constexpr Wave level4[] = {
    drawn(120, ENGOLD01), drawn(240, EN01, 3), drawn(240, ENGOLD01), mix(180, 90, 12, {EN01, EN02}),
    drawn(120, ENGOLD01), drawn(120, ENGOLD01), drawn(450, EN03), drawn(240, EN03, 4), drawn(120, ENGOLD01),
    mix(120, 90, 6, {EN02, EN03}), drawn(120, ENGOLD01), mix(90, 60, 12, {EN02, EN03}), drawn(120, ENGOLD01),
    onRow(400, BOSS3, 3),
};

// The four EN03 waves are each followed after one tick by an EN04, so those enemies come in pairs.
// The last mix fills all five slots of Kinds.
constexpr Wave level5[] = {
    onRow(300, EN01, 3), drawn(300, EN01, 3), drawn(180, ENGOLD01, 2), drawn(180, EN01, 3),
    mix(180, 90, 6, {EN01, EN02}), drawn(180, ENGOLD01), mix(120, 60, 6, {EN01, EN02}), drawn(450, ENGOLD01),
    drawn(360, EN03), drawn(1, EN04), drawn(360, EN03), drawn(1, EN04), drawn(360, EN03), drawn(1, EN04),
    drawn(360, EN03), drawn(1, EN04), drawn(450, ENGOLD01), drawn(240, EN05, 3), mix(120, 90, 6, {EN02, EN05}),
    drawn(300, ENGOLD01), mix(90, 60, 6, {EN02, EN05}), drawn(300, ENGOLD01),
    mix(90, 30, 15, {EN01, EN02, EN03, EN04, EN05}), onRow(400, BOSS5, 3),
};

// The three bosses are separate entries one tick apart, because a fixed row allows one enemy per
// wave.
constexpr Wave level6[] = {
    onRow(300, EN01, 3), drawn(300, EN01, 3), drawn(210, ENGOLD01, 2), drawn(210, EN01, 3),
    mix(240, 90, 6, {EN01, EN02}), drawn(180, ENGOLD01), mix(150, 60, 6, {EN01, EN02}), drawn(240, ENGOLD01),
    drawn(300, EN02), drawn(120, EN02, 4), drawn(120, ENGOLD01), mix(180, 120, 6, {EN02, EN04}), drawn(300, ENGOLD01),
    drawn(150, EN07, 3), drawn(30, EN07, 5), drawn(300, ENGOLD01), drawn(210, EN07, 3), drawn(10, EN07, 5),
    drawn(240, ENGOLD01), mix(60, 30, 6, {EN07, EN05}), drawn(240, ENGOLD01), mix(30, 30, 15, {EN07, EN05}),
    onRow(300, BOSS7, 3), onRow(1, BOSS7, 2), onRow(1, BOSS7, 4),
};

constexpr Wave level7[] = {
    onRow(360, EN01, 3), drawn(240, EN01, 4), drawn(240, ENGOLD01), drawn(240, EN01), drawn(180, EN01, 4),
    drawn(210, ENGOLD01), mix(150, 120, 6, {EN01, EN02}), drawn(210, ENGOLD01), mix(150, 120, 6, {EN01, EN02}),
    drawn(210, ENGOLD01), drawn(300, EN02), drawn(150, EN02, 4), drawn(210, ENGOLD01), drawn(240, EN02),
    drawn(120, EN02, 4), drawn(210, ENGOLD01), drawn(240, EN03), drawn(150, EN03, 2), drawn(240, ENGOLD01),
    drawn(240, EN04), drawn(150, EN04, 2), drawn(180, ENGOLD01), drawn(180, EN05), drawn(90, EN05, 3), drawn(210, EN11),
    drawn(150, ENGOLD01), drawn(210, EN05), drawn(90, EN05, 3), drawn(210, EN11), drawn(150, EN07), drawn(10, EN07, 5),
    drawn(90, EN11), drawn(90, ENGOLD01), drawn(150, EN07), drawn(10, EN07, 5), drawn(90, EN11), drawn(150, EN11),
    drawn(60, EN11, 4), drawn(90, ENGOLD01), drawn(120, EN11), drawn(60, EN11, 4), onRow(300, BOSS8, 3),
};

// The same kinds and counts in the same order as level7. The first five waves keep their delays,
// and no later delay is longer than its counterpart.
constexpr Wave level8[] = {
    onRow(360, EN01, 3), drawn(240, EN01, 4), drawn(240, ENGOLD01), drawn(240, EN01), drawn(180, EN01, 4),
    drawn(180, ENGOLD01), mix(120, 90, 6, {EN01, EN02}), drawn(180, ENGOLD01), mix(120, 90, 6, {EN01, EN02}),
    drawn(180, ENGOLD01), drawn(240, EN02), drawn(120, EN02, 4), drawn(90, ENGOLD01), drawn(180, EN02),
    drawn(90, EN02, 4), drawn(180, ENGOLD01), drawn(210, EN03), drawn(120, EN03, 2), drawn(210, ENGOLD01),
    drawn(210, EN04), drawn(120, EN04, 2), drawn(150, ENGOLD01), drawn(150, EN05), drawn(60, EN05, 3), drawn(180, EN11),
    drawn(120, ENGOLD01), drawn(150, EN05), drawn(30, EN05, 3), drawn(150, EN11), drawn(150, EN07), drawn(10, EN07, 5),
    drawn(60, EN11), drawn(60, ENGOLD01), drawn(120, EN07), drawn(10, EN07, 5), drawn(80, EN11), drawn(120, EN11),
    drawn(30, EN11, 4), drawn(90, ENGOLD01), drawn(90, EN11), drawn(30, EN11, 4), onRow(300, BOSS8, 3),
};

constexpr Wave level9[] = {
    onRow(360, EN01, 3), drawn(240, EN01, 4), drawn(240, ENGOLD01), drawn(300, EN01), drawn(180, EN01, 4),
    drawn(240, ENGOLD01), mix(150, 120, 6, {EN01, EN02, EN04}), drawn(240, ENGOLD01),
    mix(150, 120, 6, {EN01, EN02, EN04}), drawn(240, ENGOLD01), drawn(360, EN02), drawn(150, EN02, 4),
    drawn(240, ENGOLD01), drawn(300, EN02), drawn(120, EN02, 4), drawn(240, ENGOLD01), drawn(360, EN04),
    drawn(150, EN04, 2), drawn(240, ENGOLD01), drawn(300, EN04), drawn(150, EN04, 2), drawn(240, ENGOLD01),
    drawn(360, EN04), drawn(240, EN04, 3), drawn(240, EN10), drawn(360, ENGOLD01), drawn(300, EN05),
    drawn(180, EN05, 3), drawn(240, EN10), drawn(360, ENGOLD01), drawn(360, EN06), drawn(180, EN06, 3),
    drawn(240, EN10), drawn(240, ENGOLD01), drawn(300, EN04), drawn(60, EN04, 5), drawn(240, EN10),
    drawn(240, ENGOLD01), drawn(360, EN10), drawn(240, EN11, 4), drawn(240, ENGOLD01), drawn(300, EN10),
    drawn(180, EN11, 4), drawn(240, ENGOLD01), onRow(400, BOSS9, 3),
};

// level9 wave for wave, with EN03 for EN04, EN09 for EN10 and BOSS10 for BOSS9.
constexpr Wave level10[] = {
    onRow(360, EN01, 3), drawn(240, EN01, 4), drawn(240, ENGOLD01), drawn(300, EN01), drawn(180, EN01, 4),
    drawn(240, ENGOLD01), mix(150, 120, 6, {EN01, EN02, EN03}), drawn(240, ENGOLD01),
    mix(150, 120, 6, {EN01, EN02, EN03}), drawn(240, ENGOLD01), drawn(360, EN02), drawn(150, EN02, 4),
    drawn(240, ENGOLD01), drawn(300, EN02), drawn(120, EN02, 4), drawn(240, ENGOLD01), drawn(360, EN03),
    drawn(150, EN03, 2), drawn(240, ENGOLD01), drawn(300, EN03), drawn(150, EN03, 2), drawn(240, ENGOLD01),
    drawn(360, EN03), drawn(240, EN03, 3), drawn(240, EN09), drawn(360, ENGOLD01), drawn(300, EN05),
    drawn(180, EN05, 3), drawn(240, EN09), drawn(360, ENGOLD01), drawn(360, EN06), drawn(180, EN06, 3),
    drawn(240, EN09), drawn(240, ENGOLD01), drawn(300, EN03), drawn(60, EN03, 5), drawn(240, EN09),
    drawn(240, ENGOLD01), drawn(360, EN09), drawn(240, EN11, 4), drawn(240, ENGOLD01), drawn(300, EN09),
    drawn(180, EN11, 4), drawn(240, ENGOLD01), onRow(400, BOSS10, 3),
};

constexpr Wave level11[] = {
    onRow(360, EN01, 3), drawn(240, EN01, 4), drawn(240, ENGOLD01), drawn(300, EN01), drawn(180, EN01, 4),
    drawn(240, ENGOLD01), mix(150, 120, 6, {EN01, EN02}), drawn(240, ENGOLD01), mix(150, 120, 6, {EN01, EN02}),
    drawn(240, ENGOLD01), drawn(360, EN02), drawn(150, EN02, 4), drawn(240, ENGOLD01), drawn(300, EN02),
    drawn(120, EN02, 4), drawn(240, ENGOLD01), drawn(360, EN03), drawn(150, EN03, 2), drawn(240, ENGOLD01),
    drawn(300, EN04), drawn(150, EN04, 2), drawn(240, ENGOLD01), drawn(360, EN05), drawn(240, EN05, 3),
    drawn(240, EN11), drawn(360, ENGOLD01), drawn(300, EN05), drawn(180, EN05, 3), drawn(240, EN11),
    drawn(360, ENGOLD01), drawn(360, EN06), drawn(180, EN06, 3), drawn(240, EN12), drawn(240, ENGOLD01),
    drawn(300, EN07), drawn(60, EN07, 5), drawn(240, EN12), drawn(240, ENGOLD01), mix(150, 120, 6, {EN11, EN12}),
    drawn(240, ENGOLD01), mix(150, 120, 6, {EN11, EN12}), drawn(240, ENGOLD01), drawn(360, EN12), drawn(240, EN12, 4),
    drawn(240, ENGOLD01), drawn(300, EN12), drawn(180, EN12, 4), drawn(240, ENGOLD01), onRow(400, BOSS11, 3),
};

// Eleven rounds, each closed by an ENGOLD01 and then a boss 400 ticks later on the middle row. The
// bosses run from BOSS1 to BOSS10 and end with BOSS12; BOSS11 does not appear. Every round after
// the first also opens with an ENGOLD01.
constexpr Wave level12[] = {
    onRow(360, EN01, 3), drawn(240, EN01, 4), drawn(300, EN01), drawn(180, EN01, 4), drawn(240, ENGOLD01),
    mix(150, 120, 6, {EN01, EN02}), drawn(240, ENGOLD01), mix(150, 120, 6, {EN01, EN02}), drawn(240, ENGOLD01),
    onRow(400, BOSS1, 3),
    drawn(240, ENGOLD01), drawn(450, EN02), drawn(150, EN02, 4), drawn(240, ENGOLD01), drawn(300, EN02),
    drawn(120, EN02, 4), drawn(240, ENGOLD01), drawn(300, EN02), drawn(90, EN02, 4), drawn(240, ENGOLD01),
    onRow(400, BOSS2, 3),
    drawn(240, ENGOLD01), drawn(360, EN03), drawn(150, EN03, 2), drawn(240, ENGOLD01), drawn(300, EN03),
    drawn(150, EN03, 2), drawn(240, ENGOLD01), onRow(400, BOSS3, 3),
    drawn(240, ENGOLD01), drawn(360, EN04), drawn(150, EN04, 2), drawn(240, ENGOLD01), drawn(300, EN04),
    drawn(150, EN04, 2), drawn(240, ENGOLD01), onRow(400, BOSS4, 3),
    drawn(240, ENGOLD01), drawn(300, EN05), drawn(150, EN05, 4), drawn(240, ENGOLD01), drawn(300, EN05),
    drawn(120, EN05, 4), drawn(240, ENGOLD01), drawn(300, EN05), drawn(90, EN05, 4), drawn(240, ENGOLD01),
    onRow(400, BOSS5, 3),
    drawn(240, ENGOLD01), drawn(300, EN06), drawn(150, EN06, 4), drawn(240, ENGOLD01), drawn(300, EN06),
    drawn(120, EN06, 4), drawn(240, ENGOLD01), onRow(400, BOSS6, 3),
    drawn(240, ENGOLD01), drawn(300, EN07), drawn(60, EN07, 4), drawn(240, ENGOLD01), drawn(300, EN07),
    drawn(30, EN07, 8), drawn(240, ENGOLD01), onRow(400, BOSS7, 3),
    drawn(240, ENGOLD01), drawn(300, EN11), drawn(120, EN11, 4), drawn(240, ENGOLD01), drawn(300, EN11),
    drawn(120, EN11, 4), drawn(240, ENGOLD01), onRow(400, BOSS8, 3),
    drawn(240, ENGOLD01), drawn(300, EN09), drawn(120, EN09, 4), drawn(240, ENGOLD01), drawn(300, EN09),
    drawn(120, EN09, 4), drawn(240, ENGOLD01), onRow(400, BOSS9, 3),
    drawn(240, ENGOLD01), drawn(300, EN10), drawn(120, EN10, 4), drawn(240, ENGOLD01), drawn(300, EN10),
    drawn(120, EN10, 4), drawn(240, ENGOLD01), onRow(400, BOSS10, 3),
    drawn(240, ENGOLD01), drawn(300, EN12), drawn(120, EN12, 4), drawn(240, ENGOLD01), drawn(300, EN12),
    drawn(120, EN12, 4), drawn(240, ENGOLD01), onRow(400, BOSS12, 3),
};

constexpr std::string_view FIRST_ATTACK = "OH NO ENEMIES ARE ATTACKING LOL";
constexpr int outerRows[] = {0, 1, 5, 6};
// Only LEVEL9 hands these out. The miners' third tier is not among them.
constexpr int thirdTiers[] = {T_WAR03, T_GUARD03, T_LANCE03, T_NECRO03, T_ARCHER03, T_ICE03, T_LIGHTNING03, T_HEAL03};

// LEVEL1 must stay first, since getLevel() falls back on the first row. Fields left out take the
// defaults of LevelRow, so the bonus levels have no waves and most levels have no successor.
// Levels 9 to 12 form a chain through next.
constexpr LevelRow levels[] = {
    {.id = LEVEL1, .name = "LEVEL 1", .description = FIRST_ATTACK, .layout = gorge, .waves = level1, .closedRows = outerRows},
    {.id = LEVEL2, .name = "LEVEL 2", .layout = gorge, .waves = level2, .closedRows = outerRows},
    {.id = LEVEL3, .name = "LEVEL 3", .layout = ponds, .waves = level3},
    {.id = LEVEL4, .name = "LEVEL 4", .layout = ponds, .waves = level4},
    {.id = LEVEL5, .name = "LEVEL 5", .layout = scree, .waves = level5},
    {.id = LEVEL6, .name = "LEVEL 6", .layout = scree, .waves = level6},
    {.id = LEVEL7, .name = "LEVEL 7", .layout = plain, .waves = level7},
    {.id = LEVEL8, .name = "EXTRA LEVEL", .layout = plain, .waves = level8},
    // The campaign ends above.
    {.id = LEVEL9, .name = "LEVEL9", .layout = mere, .waves = level9, .winGold = 8, .next = LEVEL10, .upgrades = thirdTiers},
    {.id = LEVEL10, .name = "LEVEL10", .layout = mere, .waves = level10, .winGold = 8, .next = LEVEL11},
    {.id = LEVEL11, .name = "LEVEL11", .layout = plain, .waves = level11, .startGold = 200, .winGold = 10, .next = LEVEL12},
    {.id = LEVEL12, .name = "LEVEL12", .layout = plain, .waves = level12, .startGold = 200, .winGold = 10},
    {.id = LEVELB01, .name = "BONUS LEVEL", .description = FIRST_ATTACK, .layout = pen, .barrelWaves = 10},
    {.id = LEVELB02, .name = "BONUS LEVEL", .description = FIRST_ATTACK, .layout = pen, .barrelWaves = 10},
};
// clang-format on

Cells cellsOf(const Layout& layout) {
    // The layout is indexed by row first and the cells by column first, so the loops swap the two.
    // In gorge, the sign at row 0, column 2 is '#', found at position 2, so cells[2][0] becomes
    // the cell kind with value 2. Each layout string needs at least GRID_WIDTH signs.
    Cells cells;
    for (int column = 0; column < GRID_WIDTH; ++column)
        for (int row = 0; row < GRID_HEIGHT; ++row)
            cells[column][row] = static_cast<Cell>(CELL_SIGNS.find(layout[row][column]));
    return cells;
}

// Chooses by whether the wave has a row. Tutorial steps take the first branch as well: their row
// is the TUTORIAL marker and their kind is the step's id. The second branch passes on the kinds
// before the first zero, so {EN01, EN02, 0, 0, 0} becomes a list of two.
void queue(Game_Rts_Level& level, const Wave& wave) {
    if (wave.row)
        level.spawn(wave.delay, wave.kinds.front(), *wave.row);
    else
        level.spawnGeneric({wave.kinds.begin(), std::ranges::find(wave.kinds, 0)}, wave.delay, wave.minDelay,
                           wave.steps);
}

} // namespace

Game_Rts_Level getLevel(int id) {
    const LevelRow* found = findRow(levels, id);
    const LevelRow& row = found ? *found : levels[0];

    Game_Rts_Level level;
    level.sName = row.name;
    level.sDescription = row.description;
    // NUM_NONE must not be positive, or every ordinary level would become a barrel level.
    level.gameType = row.barrelWaves > 0 ? Game_Rts_Level::TYPE_BARREL : Game_Rts_Level::TYPE_NORMAL;
    level.numSpawn = row.barrelWaves;
    level.arrGrid = cellsOf(row.layout);
    level.startGold = row.startGold;
    level.winGold = row.winGold;
    level.arrUpgrades.assign(row.upgrades.begin(), row.upgrades.end());
    if (row.next != NONE)
        level.arrLevels.push_back(row.next);
    // This must come before the queueing below, because random rows are drawn while the level is
    // being built.
    for (const int closed : row.closedRows)
        level.turnOffSpawnArea(closed);
    // Each delay counts from the entry before it, so the order of the table is the order of play.
    for (const Wave& wave : row.waves)
        queue(level, wave);
    return level;
}

} // namespace DB_Rts
