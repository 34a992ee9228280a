/*
 * Checks how a unit's HP, statuses and turn counter act on each other. HP that reaches zero
 * becomes the DEATH status, and that status, not the HP, then keeps the unit dead and its counter
 * still. Each test builds new units, so no state passes between tests.
 */
#include "units/Game_Unit.h"

#include "core/ObjectIds.h"
#include "support/RecordedView.h"

#include <gtest/gtest.h>

#include <limits>

using namespace DB_StatusEffects;
using Statuses = Game_Unit::Statuses;

TEST(Game_Unit, DeathStripsAilmentsAndBuffsAndHealingDoesNotUndoIt) {
    Game_Unit unit;
    unit.initHP(40);
    unit.setSpeed(20);
    for (const int status : {POISON, AUTOLIFE, EVAUP, GUARD, LUCK})
        unit.addStatusEffect(status, PERMANENT);

    unit.addHP(-1000);
    EXPECT_EQ(unit.getStatusEffects(), (Statuses{{AUTOLIFE, -1}, {LUCK, -1}, {DEATH, -1}}));
    // The loss is a signed share of the maximum, cut to the HP there were: -1000 takes only 40 of
    // 40, giving -1.0. Reading it resets it to 0.0.
    EXPECT_EQ(unit.getLastDamageTaken(), -1.0);
    EXPECT_EQ(unit.getLastDamageTaken(), 0.0);

    unit.addHP(50);
    unit.incTurnCounter(20, 20);
    EXPECT_EQ(unit.getHP(), 40);
    EXPECT_TRUE(unit.isDead());
    EXPECT_EQ(unit.getTurnCounter(), 0);

    unit.removeStatusEffect(DEATH);
    unit.incTurnCounter(20, 20);
    EXPECT_GT(unit.getTurnCounter(), 0);
}

TEST(Game_Unit, PercentagesTruncateAndAreZeroWithoutAMaximum) {
    Game_Unit unit;
    unit.addHP(5);
    EXPECT_EQ(unit.getHPPercent(), 0);
    EXPECT_EQ(unit.getMPPercent(), 0);
    EXPECT_EQ(unit.getLastDamageTaken(), 0.0);
    unit.initHP(100);
    unit.setHP(29);
    // In floating point 29 / 100 * 100 comes to 28.999..., which truncates to 28; integer
    // arithmetic would give 29.
    EXPECT_EQ(unit.getHPPercent(), 28);
}

TEST(Game_Unit, AStatusIsReplacedInPlaceAndCancelsItsOpposite) {
    Game_Unit unit;
    unit.addStatusEffect(SLEEP, 5);
    unit.addStatusEffect(ATKDOWN, 3);
    unit.addStatusEffect(BLIND, 6);
    unit.addStatusEffect(SLEEP, 2);
    unit.addStatusEffect(ATKUP, 6);
    // SLEEP keeps its place but takes the new, shorter duration, stored as 2 * 3 = 6; ATKUP
    // removes ATKDOWN and goes to the end.
    EXPECT_EQ(unit.getStatusEffects(), (Statuses{{SLEEP, 6}, {BLIND, 6}, {ATKUP, 6}}));
    EXPECT_FALSE(unit.removeStatusEffect(STUN));
}

TEST(Game_Unit, EachStatusCountsDownOnItsOwnClock) {
    Game_Unit unit;
    unit.initHP(100);
    unit.addStatusEffect(STUN, 1);
    unit.addStatusEffect(BLIND, 2);
    unit.addStatusEffect(REGEN, PERMANENT);
    unit.addStatusEffect(EVAUP, 5);

    unit.runStatusTickCounter();
    unit.runStatusTurnCounter();
    // STUN is held in ticks, three for each unit of duration given: 1 becomes 3, and one tick
    // leaves 2. PERMANENT is scaled too, -1 * 3 = -3, and never runs out.
    EXPECT_EQ(unit.getStatusEffects(), (Statuses{{STUN, 2}, {BLIND, 1}, {REGEN, -3}, {EVAUP, 5}}));
    unit.runStatusTickCounter();
    unit.runStatusTickCounter();
    unit.runStatusTurnCounter();
    EXPECT_EQ(unit.getStatusEffects(), (Statuses{{REGEN, -3}, {EVAUP, 5}}));
}

TEST(Game_Unit, PoisonTicksBeforeRegenerationAndCanKill) {
    Game_Unit unit;
    const auto view = RecordedView::attachTo(unit);
    unit.initHP(9);
    unit.setTurnCounter(500);
    unit.setSlipDamage(45);
    unit.addStatusEffect(REGEN, 10);
    unit.addStatusEffect(POISON, 10);

    unit.runStatusTickCounter();
    // Poison acts first although REGEN was added first: 9 - 7 + 5 = 7. The other way round, the
    // healing would be lost at the maximum of 9, leaving 2.
    EXPECT_EQ(view->texts, (std::vector<RecordedView::Text>{{"7", Unit_View::HPLOSS}, {"5", Unit_View::HPGAIN}}));
    EXPECT_EQ(view->effects, (std::vector<std::string>{"ef_poison", "ef_Regen"}));
    EXPECT_EQ(view->shownHP, 7);

    unit.runStatusTickCounter();
    EXPECT_EQ(unit.getHP(), 0);
    EXPECT_EQ(unit.getTurnCounter(), 0);
    EXPECT_TRUE(view->fallen);
    EXPECT_EQ(view->icons, (Statuses{{DEATH, -1}}));
}

TEST(Game_Unit, TheTurnCounterGrowsWithSpeedAndStatuses) {
    // The LUCK rows serve as a baseline, 1023 at equal speeds. A timed SPDUP or SPDDOWN shifts
    // that by about a third, while a permanent SPDUP adds nothing.
    const struct {
        int speed, normal, average, status, duration, growth;
    } cases[] = {
        {20, 20, 20, LUCK, -1, 1023},
        {20, 20, 20, SPDUP, 6, 1360},
        {20, 20, 20, SPDUP, -1, 1023},
        {20, 20, 20, SPDDOWN, 6, 675},
        {2, 30, 10, LUCK, -1, 341},
        {20, 20, 20, PETRIFY, -1, 0},
        {20, 20, 20, SLEEP, 1, 0},
        {20, 20, 20, STUN, 1, 0},
        // A party so slow that its mean is below three still moves.
        {-600, 0, -600, LUCK, -1, 1023},
        {-600, -400, -500, SPDDOWN, 6, 675},
        {-600, 2, -300, LUCK, -1, 511},
    };
    for (const auto& c : cases) {
        Game_Unit unit;
        unit.setSpeed(c.speed);
        unit.addStatusEffect(c.status, c.duration);
        unit.incTurnCounter(c.normal, c.average);
        EXPECT_EQ(unit.getTurnCounter(), c.growth) << getName(c.status) << ' ' << c.duration;
    }
}

TEST(Game_Unit, LowHPStatusesComeAtThirtyPercentButNotInDeath) {
    // 45 of 150 is exactly 30 percent and counts. 46 is 30.67 percent, which getHPPercent would
    // also truncate to 30, so the limit must be tested on the untruncated share. Duration 0 means
    // the status is absent.
    for (const auto& [hp, duration] : {std::pair{46, 0}, {45, 7}, {0, 0}}) {
        Game_Unit unit;
        unit.initHP(150);
        unit.addCritStatus({{ATKUP, 7}});
        unit.dmgHP(150 - hp);
        unit.checkHPCrit();
        EXPECT_EQ(unit.getStatusEffect(ATKUP), duration) << hp;
    }
}

TEST(Game_Unit, TheEXPStatusDoublesGainsButNotCosts) {
    Game_Unit unit;
    unit.addStatusEffect(EXP, PERMANENT);
    unit.addEXP(30);
    unit.addEXP(-10);
    EXPECT_EQ(unit.getEXP(), 50);
}

TEST(Game_Unit, PointsStopAtTheEndsOfInt) {
    using Limits = std::numeric_limits<int>;
    for (const auto& [held, gain] : {std::pair{Limits::max() - 5, 30}, {Limits::min() + 5, -30}}) {
        Game_Unit unit;
        unit.setEXP(held);
        unit.addEXP(gain);
        EXPECT_EQ(unit.getEXP(), gain > 0 ? Limits::max() : Limits::min()) << held;
    }
}

TEST(Game_Unit, StealsAreKeptRarestFirst) {
    Game_Unit unit;
    unit.addSteal(1100, 1, 30);
    unit.addSteal(DB_Object::tINVALID, 1, 1);
    unit.addSteal(1101, 2, 5.9);
    unit.addSteal(1102, 1, 15);
    // The third value sets the order, smallest first, with 5.9 cut to 5. The tINVALID entry is
    // dropped, though its 1 would have put it in front.
    EXPECT_EQ(unit.getSteal(), (std::vector<Game_Enemy_Loot>{{1101, 2, 5}, {1102, 1, 15}, {1100, 1, 30}}));
}
