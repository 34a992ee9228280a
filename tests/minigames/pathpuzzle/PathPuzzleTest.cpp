#include "minigames/pathpuzzle/Game_Path.h"
#include "support/FreshGame.h"

#include <algorithm>
#include <initializer_list>

using enum Game_PTile::Code;

namespace {

using PathPuzzle = FreshGame;

/// A level of these rows, which begin at column 1 and row 1.
Game_PLevel levelOf(Path_Cell start, std::initializer_list<std::string_view> rows) {
    Game_PLevel level = {.start = start, .map = {}};
    level.map.fill(".............");
    std::ranges::copy(rows, level.map.begin());
    return level;
}

Game_PPlayer::Failure playOut(Game_Path& game) {
    for (int i = 0; i < 2000 && !game.bot().success() && !game.bot().getFailStatus(); ++i)
        game.step(100);
    return game.bot().getFailStatus();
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
        const Path_Grid grid(level.map);
        long chances = 0;
        for (const std::string_view row : level.map)
            chances += std::ranges::count(row, 'o');
        EXPECT_EQ(chances, random);
        EXPECT_EQ(std::ranges::count_if(grid, &Game_PTile::isArrow), random + set);
        EXPECT_EQ(std::ranges::count(grid, CONTINUE, &Game_PTile::path), firewall);
        EXPECT_EQ(grid.find(FINISH), finish);
        EXPECT_EQ(grid[level.start].path, number == 9 ? NLEFT : NUP);
    }
    EXPECT_EQ(&Game_PLevel::get(16), &Game_PLevel::get(1));
}

TEST_F(PathPuzzle, EnemiesNeverLeaveTheBoard) {
    for (const int number : {3, 4, 9, 11, 12}) {
        Game_Path game(Game_PLevel::get(number));
        EXPECT_FALSE(game.fires().empty() && game.avs().empty());
        for (int i = 0; i < 3000; ++i) {
            game.step(4000);
            for (const Game_PFire& fire : game.fires())
                ASSERT_NE(game.grid()[fire.cell()].path, BLOCK) << number;
            for (const Game_PAV& av : game.avs())
                ASSERT_NE(game.grid()[av.cell()].path, FINISH) << number;
        }
    }
}

TEST_F(PathPuzzle, TheFifthEntryCorruptsAnArrow) {
    Game_Path game(levelOf({1, 1}, {"rr=l........."}));
    EXPECT_EQ(playOut(game), Game_PPlayer::CORRUPTED);
    EXPECT_EQ(game.bot().cell(), (Path_Cell{2, 1}));
    EXPECT_EQ((game.grid()[{4, 1}].hp), 1);
}

TEST_F(PathPuzzle, PortalsKeepTheDirectionAndTheSwitchOpensItsBlocks) {
    Game_Path open(levelOf({1, 1}, {"rSA.BXF......"}));
    EXPECT_EQ(playOut(open), Game_PPlayer::NONE);
    EXPECT_TRUE(open.bot().success());

    Game_Path shut(levelOf({1, 1}, {"r=B.AXF......"}));
    EXPECT_EQ(playOut(shut), Game_PPlayer::CRASHED);
    EXPECT_EQ(shut.bot().cell(), (Path_Cell{5, 1}));
}

TEST_F(PathPuzzle, AFireDeletesTheWaitingBot) {
    Game_PLevel level = levelOf({2, 1}, {"RrF.........."});
    level.fires = {{1, 1}};
    Game_Path game(level);
    game.step(199);
    EXPECT_EQ(game.bot().getFailStatus(), Game_PPlayer::NONE);
    game.step(2);
    EXPECT_EQ(game.bot().getFailStatus(), Game_PPlayer::DELETED);
}

TEST_F(PathPuzzle, SwappingArrowsLaysANewRoute) {
    Game_Path game(levelOf({1, 1}, {"rlrF.........", "..d.........."}));
    game.step(0);
    EXPECT_FALSE((game.grid()[{3, 1}].onRoute));

    for (const Path_Cell cell : {Path_Cell{3, 2}, {4, 1}, {2, 1}, {3, 1}}) // the finish drops the first pick
        game.click(cell);
    game.step(0);
    EXPECT_TRUE((game.grid()[{3, 1}].onRoute));
    EXPECT_EQ((game.grid()[{3, 1}].path), NLEFT);

    game.click({1, 1});
    game.click({3, 2});
    game.step(0);
    EXPECT_EQ(game.bot().getFailStatus(), Game_PPlayer::CRASHED);
}

} // namespace
