/*
 * Runs the defence battle without a screen, tick by tick, and compares health, gold and positions
 * with exact expectations. The first fixture builds a field from a chosen spawn queue, and its
 * tests hire, move, upgrade or sell towers between calls to `tick`. The second fixture derives
 * from it and plays whole levels, once with a `Commander` giving an order each second and once
 * with nobody in charge. Both share one view and one optional field, and each new field replaces
 * the one before.
 */
#include "minigames/defence/Game_Rts_Field.h"

#include "minigames/defence/Commander.h"
#include "minigames/defence/DB_Rts.h"
#include "minigames/defence/DB_Rts_CS.h"
#include "support/FreshGame.h"
#include "units/ItemIds.h"

namespace {

using namespace DB_Rts;

class DefenceField : public FreshGame {
protected:
    /// An open field with plenty of gold, which never ends in victory.
    void start(std::initializer_list<Game_Rts_Spawn> queue, std::vector<int> upgrades = {}) {
        // A copy, so the changes below don't reach the level table.
        Game_Rts_Level level = getLevel(LEVEL7);
        level.startGold = 1000;
        level.arrSpawn = queue;
        // Keeps an enemy outstanding far beyond the length of these tests, so the level can't be
        // won midway. It goes in after the queue is assigned, which would otherwise overwrite it.
        level.spawn(1'000'000, EN01, 0);
        // The first index is the column: this blocks row 0 at column 5 and leaves the other rows
        // alone.
        level.arrGrid[5][0] = Rts_Grid::WALL;
        field.emplace(level, std::vector<int>{}, std::move(upgrades), view);
    }

    void tick(int ticks) {
        while (ticks-- > 0)
            field->tick();
    }

    // Throws if the index is out of range. The army drops a dead enemy on a later tick, so fetch
    // the reference again after ticking.
    Game_Rts_Enemy& enemy(int index = 0) { return *field->army().arrEnemies.at(index); }

    // Declared ahead of the field that is given it, so it is built first and destroyed last.
    Game_Rts_View view;
    std::optional<Game_Rts_Field> field;
};

TEST_F(DefenceField, AWarriorBlocksAnEnemyAndEarnsItsBounty) {
    start({{1, EN01, 3}});
    const auto warrior = field->hire(T_WAR01, {2, 3});
    tick(126); // a pixel short of his reach
    EXPECT_EQ(enemy().hp, 75);
    tick(1);
    EXPECT_EQ(enemy().hp, 55);

    // Hits of 20 take the enemy from 75 to 55, 35 and 15, and the fourth kills it.
    tick(180);
    EXPECT_NEAR(enemy().position.x, 56, 0.6);
    EXPECT_TRUE(enemy().isDead());
    EXPECT_EQ(warrior->hp, 75 - 4 * 3);
    EXPECT_EQ(field->gold(), 950);
    // The bounty of 3 is paid, and the body removed, only on the tick after the death.
    tick(1);
    EXPECT_EQ(field->gold(), 953);
    EXPECT_TRUE(field->army().arrEnemies.empty());
}

TEST_F(DefenceField, ASlowHalvesThePaceAndIsNotRenewed) {
    start({{1, EN06, 3}});
    tick(1);
    const double from = enemy().position.x;
    enemy().addStatusEffect({SE_SLOW, 30});
    tick(20);
    enemy().addStatusEffect({SE_SLOW, 30});
    tick(20);
    // Of 40 ticks, 29 run at half a pixel and 11 at a full one, which makes 25.5. Had the second
    // slow restarted the count, all 40 would have been slow and the distance about 20.
    EXPECT_EQ(enemy().position.x - from, 29 * 0.5 + 11);
}

TEST_F(DefenceField, AShotOutlivesItsOwnerButNotAWall) {
    start({{1, BARREL01, 0}, {1, BARREL01, 1}}); // they stay at the left edge
    const auto behindWall = field->hire(T_ARCHER01, {12, 0});
    const auto inTheClear = field->hire(T_ICE01, {12, 1});
    tick(85);
    // Both shots are already in flight here. The shared pointers keep the two towers alive even
    // after the army has let go of them.
    field->sell(*behindWall);
    field->sell(*inTheClear);
    tick(70);
    EXPECT_TRUE(field->army().arrTowers.empty());
    EXPECT_TRUE(field->army().arrProjectiles.empty());
    EXPECT_EQ(enemy(0).hp, 50);
    EXPECT_EQ(enemy(1).hp, 40);
    EXPECT_TRUE(enemy(1).hasStatusEffect(SE_SLOW));
    // Of the 125 paid, 62 comes back, which leaves 937.
    EXPECT_EQ(field->gold(), 1000 - 125 + 25 + 37);
}

TEST_F(DefenceField, ASpreadCoversThreeRowsAndAHealerItsNeighbours) {
    start({{1, BOSS3, 3}});
    std::vector<std::shared_ptr<Game_Rts_Tower>> guards;
    for (int row = 1; row <= 4; ++row)
        guards.push_back(field->hire(T_GUARD01, {12, row}));
    field->hire(T_HEAL01, {13, 4});
    tick(150);
    std::vector<int> health(guards.size());
    std::ranges::transform(guards, health.begin(), [](const auto& guard) { return guard->hp; });
    // The boss in row 3 strikes rows 2 to 4 and misses row 1. The healer in row 4 reaches rows 3
    // and 4, which end 2 points above row 2.
    EXPECT_EQ(health, (std::vector{150, 145, 147, 147}));
}

TEST_F(DefenceField, AMinionWalksOutAndIsGoneAtTheEdge) {
    start({});
    field->hire(T_NECRO01, {3, 3});
    tick(301);
    EXPECT_EQ(field->army().arrSummons.size(), 1U);
    // Nothing stands in the minion's way, so it walks off the field, and no second one has
    // appeared by then.
    tick(72);
    EXPECT_TRUE(field->army().arrSummons.empty());
}

TEST_F(DefenceField, MinersAreLimitedUntilOneDies) {
    start({}, {UP_FARM01});
    for (int row = 0; row < T_MAXFARMSUP; ++row) {
        EXPECT_TRUE(field->canHire(T_FARM01));
        field->hire(T_FARM01, {15, row});
    }
    EXPECT_FALSE(field->canHire(T_FARM01));
    field->army().arrTowers[0]->addHP(-500);
    tick(360);
    EXPECT_TRUE(field->canHire(T_FARM01));
    // Five miners cost 375. The four survivors bring in 15 each, the dead one nothing, so 685
    // remains.
    EXPECT_EQ(field->gold(), 1000 - 5 * 75 + 4 * 15);
}

TEST_F(DefenceField, AMercenaryUpgradedOnItsWayWalksOn) {
    start({}, {T_WAR02});
    const auto warrior = field->hire(T_WAR01, {12, 3});
    EXPECT_FALSE(field->buildable({12, 3}));
    field->move(*warrior, {9, 1});
    tick(10);
    // The cell is free as soon as the warrior is on his way, while his goal is already taken, as
    // the movable() check below shows.
    EXPECT_TRUE(field->buildable({12, 3}));
    field->upgrade(*warrior);

    ASSERT_EQ(field->army().arrTowers.size(), 1U);
    const Game_Rts_Tower& veteran = *field->army().arrTowers[0];
    // Upgrading puts a new object in the army. The old pointer still holds the replaced warrior,
    // whose position shows where the change took place.
    EXPECT_EQ(veteran.position, warrior->position);
    EXPECT_FALSE(field->checkUpgrade(veteran));
    EXPECT_FALSE(field->movable({9, 1}));
    tick(120);
    EXPECT_EQ(veteran.position, Rts_Grid::gridToPixel({9, 1}));
}

TEST_F(DefenceField, TheBonusLevelSetsOutItsBarrels) {
    field.emplace(getLevel(LEVELB01), std::vector<int>{T_WAR01}, std::vector<int>{}, view);
    EXPECT_EQ(field->buildList(), std::vector<int>{T_BARREL01});
    tick(4000);
    EXPECT_EQ(field->army().arrEnemies.size(), 31U);
    EXPECT_EQ(field->outcome(), Game_Rts_Field::UNDECIDED);
}

/// Each level is played with the mercenaries that it takes to get there, and with the coupons that the shops sell.
class DefenceBalance : public DefenceField, public testing::WithParamInterface<int> {
protected:
    // The inventory must be filled before the field is built, since towers and upgrades are handed
    // over only at that moment. For LEVEL1 the loop over required towers doesn't run, and beyond
    // LEVEL6 it adds nothing more.
    DefenceBalance() {
        party().addInventory({DB_Items::RTS_WAR, 1});
        party().addInventory({DB_Items::RTS_ARCHER, 1});
        for (int level = LEVEL2; level <= std::min<int>(GetParam(), LEVEL6); ++level)
            party().addInventory({DB_Rts_CS::getRequiredTower(level), 1});
        for (int coupon = DB_Items::RTS_UP_WAR01; coupon <= DB_Items::RTS_UP_FARM01; coupon += 2)
            party().addInventory({coupon, 1});
        field.emplace(getLevel(GetParam()), DB_Rts_CS::getTowers(), DB_Rts_CS::getUpgrades(), view);
    }

    template <class Player>
    Game_Rts_Field::Outcome play(Player everySecond) {
        // Stops after 900 seconds of 30 ticks. A battle still open then returns UNDECIDED, which
        // fails both tests.
        for (int second = 0; second < 900 && field->outcome() == Game_Rts_Field::UNDECIDED; ++second) {
            everySecond();
            tick(30);
        }
        return field->outcome();
    }

    // Members are set up before the constructor's body, so the field is already built with this
    // seed. The injection follows the generator it refers to and is therefore removed first.
    SeededRandom rows{1};
    Injected<Random> rowsInjection{rows};
};

TEST_P(DefenceBalance, ASimplePlanWins) {
    Commander commander(*field);
    EXPECT_EQ(play([&] { commander.giveOrder(); }), Game_Rts_Field::VICTORY);
}

TEST_P(DefenceBalance, DoingNothingLoses) {
    if (GetParam() == LEVEL1)
        field->hire(T_WAR01, {12, 3}); // as the tutorial insists
    EXPECT_EQ(play([] {}), Game_Rts_Field::DEFEAT);
}

// Range leaves out its end, hence the + 1 to include LEVEL8.
INSTANTIATE_TEST_SUITE_P(Campaign, DefenceBalance, testing::Range<int>(LEVEL1, LEVEL8 + 1));

} // namespace
