/*
 * Tests the path puzzle, in which a bot follows arrows that the player swaps. Short maps built by
 * `levelOf` each set up one rule, such as worn arrows, portals, fire or a new route, and `playOut`
 * or single steps carry them through. For the real levels, a search plays copies of the game to
 * show that each can be won, and a table checks what the maps contain. Time passes only through
 * `step`, so the exact milliseconds are in the hands of each test.
 */
#include "minigames/pathpuzzle/Game_Path.h"
#include "support/FreshGame.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <set>

using enum Game_PTile::Code;

namespace {

using PathPuzzle = FreshGame;

/// A level of these rows, which begin at column 1 and row 1.
Game_PLevel levelOf(Path_Cell start, std::initializer_list<std::string_view> rows) {
    Game_PLevel level = {.start = start, .myMap = {}};
    // Fills every row first, so the given ones only replace the top of the map.
    level.myMap.fill(".............");
    std::ranges::copy(rows, level.myMap.begin());
    return level;
}

// Gives up after 2000 steps of 100 ms. NONE is returned for a win and for running out of steps
// alike, so callers that expect a win must also ask success().
Game_PPlayer::Failure playOut(Game_Path& game) {
    for (int i = 0; i < 2000 && !game.bot().success() && !game.bot().getFailStatus(); ++i)
        game.step(100);
    return game.bot().getFailStatus();
}

/// Brings an arrow that points this way, from anywhere but under the bot, onto a cell.
void point(Game_Path& game, Path_Cell cell, Game_PTile::Code way) {
    for (int row = 0; row < Path_Grid::ROOM_HEIGHT; ++row)
        for (int col = 0; col < Path_Grid::ROOM_WIDTH; ++col)
            if (const Path_Cell other = {col, row}; game.grid()[other].myPath == way && other != game.bot().cell()) {
                // The first click picks the arrow, the second swaps it with the cell. If no arrow
                // points this way, nothing is clicked.
                game.click(other);
                game.click(cell);
                return;
            }
}

/// Tries every way of turning each arrow just before the bot reaches it.
bool solvable(const Game_PLevel& level) {
    constexpr int TILE_MS = 2000;
    constexpr int STEP_MS = 250;
    constexpr int MOST_TILES = 80;
    Game_Path start(level);
    // Lets the waiting time run out, so each later round covers one tile.
    for (int time = 0; time < level.myStartTimer * 1000; time += STEP_MS)
        start.step(STEP_MS);

    const bool timingMatters = !level.fires.empty() || !level.avs.empty();
    std::set<std::array<int, 5>> seen;
    // The front is removed only after all directions have been tried on it, whichever way the
    // inner loop goes on.
    for (std::deque<std::pair<Game_Path, int>> open = {{start, 0}}; !open.empty(); open.pop_front())
        for (const Game_PTile::Code way : Game_PTile::ARROWS) {
            // Copies the game, so each direction starts from the same position.
            auto [game, tiles] = open.front();
            point(game, game.bot().cell().toward(game.bot().heading()), way);
            for (int time = 0; time < TILE_MS; time += STEP_MS)
                game.step(STEP_MS);

            const Game_PPlayer& bot = game.bot();
            // A dead end, or a route grown too long; neither is followed further.
            if (bot.getFailStatus() || tiles == MOST_TILES)
                continue;
            if (bot.success())
                return true;
            const bool switched = std::ranges::any_of(game.grid(), &Game_PTile::switchBlockStatus);
            // Place, heading and switches identify a state. With moving enemies the number of
            // tiles counts too, since the same place can be deadly at one time and free at
            // another.
            if (seen.insert({bot.cell().col, bot.cell().row, bot.heading(), switched, timingMatters ? tiles : 0})
                    .second)
                open.emplace_back(game, tiles + 1);
        }
    return false;
}

TEST_F(PathPuzzle, EveryLevelCanBeSolved) {
    for (int number = 1; number <= Game_PLevel::NUM_LEVELS; ++number)
        EXPECT_TRUE(solvable(Game_PLevel::get(number))) << number;
}

TEST_F(PathPuzzle, TheMapsHoldTheirTiles) {
    const struct {
        int random, set, firewall;
        Path_Cell finish;
    } expected[] = {{35, 1, 0, {7, 3}},  {58, 1, 0, {7, 2}},   {40, 1, 9, {7, 2}},  {43, 1, 0, {7, 3}},
                    {39, 1, 0, {3, 10}}, {55, 1, 0, {10, 1}},  {0, 12, 33, {7, 2}}, {12, 1, 27, {7, 2}},
                    {38, 4, 7, {2, 2}},  {41, 3, 15, {3, 10}}, {30, 1, 40, {7, 1}}, {33, 1, 46, {7, 1}},
                    {0, 10, 48, {7, 2}}, {27, 2, 4, {7, 3}},   {36, 7, 18, {7, 2}}};
    for (int number = 1; number <= Game_PLevel::NUM_LEVELS; ++number) {
        SCOPED_TRACE(number);
        const auto& [random, set, firewall, finish] = expected[number - 1];
        const Game_PLevel& level = Game_PLevel::get(number);
        const Path_Grid grid(level.myMap);
        long chances = 0;
        for (const std::string_view row : level.myMap)
            chances += std::ranges::count(row, 'o');
        EXPECT_EQ(chances, random);
        // Each 'o' becomes an arrow that can be clicked, and the set ones add to them: the first
        // level has 35 + 1 = 36.
        EXPECT_EQ(std::ranges::count_if(grid, &Game_PTile::clickable), random + set);
        EXPECT_EQ(std::ranges::count(grid, CONTINUE, &Game_PTile::myPath), firewall);
        EXPECT_EQ(grid.find(FINISH), finish);
        EXPECT_EQ(grid[level.start].myPath, number == 9 ? NLEFT : NUP);
    }
    // The numbering wraps round after 15, and the very same object is returned.
    EXPECT_EQ(&Game_PLevel::get(16), &Game_PLevel::get(1));
}

TEST_F(PathPuzzle, EnemiesNeverLeaveTheBoard) {
    for (const int number : {3, 4, 9, 11, 12}) {
        Game_Path game(Game_PLevel::get(number));
        // Makes sure there is something to watch, as the loops below pass on empty lists.
        EXPECT_FALSE(game.fires().empty() && game.avs().empty());
        for (int i = 0; i < 3000; ++i) {
            game.step(4000);
            for (const Game_PFire& fire : game.fires())
                ASSERT_NE(game.grid()[fire.cell()].myPath, BLOCK) << number;
            for (const Game_PAV& av : game.avs())
                ASSERT_NE(game.grid()[av.cell()].myPath, FINISH) << number;
        }
    }
}

TEST_F(PathPuzzle, TheFifthEntryCorruptsAnArrow) {
    // The bot shuttles between cells 2 and 4. It has entered cell 4 four times when it enters cell
    // 2 for the fifth, so one of cell 4's five points is left.
    Game_Path game(levelOf({1, 1}, {"rr=l........."}));
    EXPECT_EQ(playOut(game), Game_PPlayer::CORRUPTED);
    EXPECT_EQ(game.bot().cell(), (Path_Cell{2, 1}));
    EXPECT_EQ((game.grid()[{4, 1}].myHP), 1);
}

TEST_F(PathPuzzle, PortalsKeepTheDirectionAndTheSwitchOpensItsBlocks) {
    // The bot crosses the switch, goes in at A, comes out at B still heading right and finds the
    // block open.
    Game_Path open(levelOf({1, 1}, {"rSA.BXF......"}));
    EXPECT_EQ(playOut(open), Game_PPlayer::NONE);
    EXPECT_TRUE(open.bot().success());

    // Now it goes from B to A and no switch is crossed. It crashes into the closed block and stays
    // on the last cell it reached.
    Game_Path shut(levelOf({1, 1}, {"r=B.AXF......"}));
    EXPECT_EQ(playOut(shut), Game_PPlayer::CRASHED);
    EXPECT_EQ(shut.bot().cell(), (Path_Cell{5, 1}));
}

TEST_F(PathPuzzle, AFireDeletesTheWaitingBot) {
    Game_PLevel level = levelOf({2, 1}, {"RrF.........."});
    level.fires = {{1, 1}};
    Game_Path game(level);
    // The fire beside the bot needs 200 ms to reach it: 199 isn't enough, 201 is.
    game.step(199);
    EXPECT_EQ(game.bot().getFailStatus(), Game_PPlayer::NONE);
    game.step(2);
    EXPECT_EQ(game.bot().getFailStatus(), Game_PPlayer::DELETED);
}

TEST_F(PathPuzzle, SwappingArrowsLaysANewRoute) {
    Game_Path game(levelOf({1, 1}, {"rlrF.........", "..d.........."}));
    // A step of no length brings the route up to date without moving anything.
    game.step(0);
    EXPECT_FALSE((game.grid()[{3, 1}].myPlayerPath));

    // Picking starts over after the finish, so it is the arrows of cells 2 and 3 that change
    // places, and the route runs on to cell 3.
    for (const Path_Cell cell : {Path_Cell{3, 2}, {4, 1}, {2, 1}, {3, 1}}) // the finish drops the first pick
        game.click(cell);
    game.step(0);
    EXPECT_TRUE((game.grid()[{3, 1}].myPlayerPath));
    EXPECT_EQ((game.grid()[{3, 1}].myPath), NLEFT);

    // Exchanges the arrow under the waiting bot, which then crashes without any time passing.
    game.click({1, 1});
    game.click({3, 2});
    game.step(0);
    EXPECT_EQ(game.bot().getFailStatus(), Game_PPlayer::CRASHED);
}

} // namespace
