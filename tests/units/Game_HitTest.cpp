/*
 * Resolves single actions between one attacker and one target and checks damage, statuses, shown
 * texts and the random numbers used. cast() puts a script of draws in place, runs
 * target.runSpellDamage() and makes sure that the script is used up exactly, while RecordedView
 * notes what a unit shows. Draws come in a fixed order, and a step that does not apply takes none:
 * miss, critical hit, spread of the amount, then resistance or theft.
 */
#include "support/FreshGame.h"
#include "support/RecordedView.h"
#include "support/ScriptedRandom.h"
#include "units/DB_Items.h"
#include "units/DB_Spells.h"
#include "units/Game_Enemy.h"
#include "units/Game_Hero.h"

using namespace DB_StatusEffects;
namespace Spells = DB_Spells;
using Texts = std::vector<RecordedView::Text>;

namespace {

/// A draw that neither misses nor strikes critically, and beats an ordinary resistance.
constexpr double PLAIN = 0.5;

class Hit : public FreshGame {
protected:
    Hit() { reset(); }

    void reset() {
        attacker = Game_Hero();
        attacker.initHP(100);
        attacker.setStats(30, 20, 10);
        target = Game_Enemy();
        target.initHP(1000);
        // HP starts far below its maximum, so that a heal of 500 has room to work in full.
        target.setHP(200);
        target.initMP(90);
        target.setStats(21, 10, 10);
        // The units have just been replaced, so the views must be attached anew.
        attackerView = RecordedView::attachTo(attacker);
        view = RecordedView::attachTo(target);
    }

    /// Resolves the action, which must use exactly these draws. Spells and items go by their ids alike.
    int cast(int id, std::initializer_list<double> draws) {
        // The action is built before the script takes over, so draws made while building it do not
        // count.
        const Game_Spell action = Spells::exists(id) ? *Spells::getSpell(id) : DB_Items::getItem(id);
        constexpr double SENTINEL = 0.123;
        ScriptedRandom random(draws);
        // The sentinel sits behind the expected draws. Too few draws leave another number in front
        // of it and too many use it up, so the check after the call notices both.
        random.queue({SENTINEL});
        const int damage = target.runSpellDamage(attacker, action);
        EXPECT_EQ(Random::next(), SENTINEL) << action.getName() << " made another number of draws";
        return damage;
    }

    Game_Hero attacker;
    Game_Enemy target;
    std::shared_ptr<RecordedView> attackerView;
    std::shared_ptr<RecordedView> view;
};

} // namespace

TEST_F(Hit, AmountsFollowStatsStatusesAndDraws) {
    // A status of -1 is permanent and can be weaker than a timed one: 0.79 misses under BLIND 2,
    // while 0.02 hits under BLIND -1. A miss skips the critical draw, so those rows have two
    // draws. Fractions are dropped, as in 75 x 1.5 = 112.5 giving 112, and negative damage is
    // healing.
    const struct {
        const char* what;
        int action;
        Game_Unit::Statuses own, theirs;
        std::initializer_list<double> draws;
        int damage;
    } cases[] = {
        {"the least", Spells::ATTACK, {}, {}, {PLAIN, PLAIN, 0}, 30},
        {"the most", Spells::ATTACK, {}, {}, {PLAIN, PLAIN, 0.999}, 32},
        {"critical", Spells::ATTACK, {}, {}, {PLAIN, 0.04, 0}, 60},
        {"crit plus", Spells::ATTACK, {{CRIT, -1}}, {}, {PLAIN, 0.24, 0}, 60},
        {"evaded", Spells::ATTACK, {}, {{EVADE, -1}}, {0.29, 0}, 0},
        {"blind", Spells::ATTACK, {{BLIND, 2}}, {}, {0.79, 0}, 0},
        {"blind for good", Spells::ATTACK, {{BLIND, -1}}, {}, {0.02, PLAIN, 0}, 30},
        {"attack up", Spells::ATTACK, {{ATKUP, -1}}, {{DEFDOWN, 2}}, {PLAIN, PLAIN, 0}, 55},
        {"attack down", Spells::ATTACK, {{ATKDOWN, 2}}, {{DEFUP, 2}}, {PLAIN, PLAIN, 0}, 13},
        {"guarded", Spells::ATTACK, {}, {{GUARD, -1}}, {PLAIN, PLAIN, 0}, 24},
        {"magic up", Spells::FIRE1, {{MAGUP, 2}}, {{MDEFDOWN, 2}}, {PLAIN, 0}, 52},
        {"magic up for good", Spells::FIRE1, {{MAGUP, -1}}, {}, {PLAIN, 0}, 28},
        {"the higher stat never misses", Spells::XLASH, {{BLIND, 2}}, {}, {PLAIN, 0}, 105},
        {"a warded heal", Spells::HEAL1, {}, {{MDEFUP, 6}}, {PLAIN, 0}, -13},
        {"heal plus", Spells::HEAL1, {{HEALPLUS, -1}}, {{MDEFUP, 6}}, {PLAIN, 0}, -20},
        {"a heal passes weakness and guard", Spells::HEAL1, {}, {{MDEFDOWN, 6}, {GUARD, -1}}, {PLAIN, 0}, -20},
        {"a share of current HP", Spells::M_JUDGEMENT, {}, {}, {0.9}, 190},
        {"a potion", DB_Items::HPOT1, {}, {}, {0.9}, -75},
        {"an item master's potion", DB_Items::HPOT1, {{ITEMPLUS, -1}}, {}, {0.9}, -112},
        {"a share of max HP", DB_Items::HMPOT1, {}, {}, {0.9}, -500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        attacker.setStatusEffects(c.own);
        target.setStatusEffects(c.theirs);
        EXPECT_EQ(cast(c.action, c.draws), c.damage);
        EXPECT_EQ(target.getHP(), 200 - c.damage);
    }
}

TEST_F(Hit, EnemiesNeverStrikeCriticallyAndATieOfStatsIsMagic) {
    attacker.setEnemy(true);
    attacker.setStats(50, 50, 10);
    target.addStatusEffect(DEFUP, 5);
    // On a tie XLASH counts as magic, so DEFUP does not help: 50 x 3.5 = 175, the same factor as
    // 30 x 3.5 = 105 above. An enemy takes no critical draw, which leaves only the spread.
    EXPECT_EQ(cast(Spells::XLASH, {0}), 175);
}

TEST_F(Hit, ElementsScaleCancelOrReverseTheDamage) {
    for (const int percent : {200, 0, -50}) {
        // Each value replaces the one before. The plain 28 becomes 56 at 200 percent, 0 at 0, and
        // a gain of 14 at -50.
        target.addElementResist(DB_Element::FIRE, percent);
        cast(Spells::FIRE1, {PLAIN, 0});
    }
    target.addElementResist(DB_Element::FIRE, 200);
    target.addElementResist(DB_Element::PHYSICAL, 25);
    cast(Spells::FLAMESTRIKE, {PLAIN, 0, 0});
    EXPECT_EQ(view->texts, (Texts{{"56", Unit_View::HPLOSS},
                                  {"0", Unit_View::HPLOSS},
                                  {"14", Unit_View::HPGAIN},
                                  {"CRITICAL!\n42", Unit_View::HPLOSS}}));
}

TEST_F(Hit, ACounterCanPushTheAttackerIntoItsLastResort) {
    target.setStatusEffects({{GUARD, -1}, {GUARDPLUS, -1}});
    attacker.setHP(45);
    attacker.addStatusEffect(LOWHP, PERMANENT);
    // The counter comes first: it takes 15 from the attacker's 45, and at 30 of 100 HP LOWHP
    // starts to work, so the blow deals 45 and not the 24 of an ordinary guarded hit.
    EXPECT_EQ(cast(Spells::ATTACK, {PLAIN, PLAIN, 0}), 45);
    EXPECT_EQ(attacker.getHP(), 30);
    EXPECT_EQ(attackerView->texts, (Texts{{"15", Unit_View::HPLOSS}}));
    EXPECT_FALSE(target.hasStatus(GUARD));
}

TEST_F(Hit, GuardingAgainDoesNotTriggerTheGuard) {
    target.setStatusEffects({{GUARD, -1}, {GUARDPLUS, -1}});
    cast(Spells::GUARD, {PLAIN, 0});
    EXPECT_EQ(target.getStatusEffect(GUARD), PERMANENT);
    EXPECT_EQ(attacker.getHP(), 100);
    // The cast must neither set off the counter nor use up the guard, though it resolves through
    // the same call as an attack.
    EXPECT_TRUE(view->texts.empty());
}

TEST_F(Hit, ANerfMustBeatTheResistance) {
    cast(Spells::SLEEP1, {PLAIN, 0, 9.4 / 99});
    target.setStatusResist(SLEEP, 100);
    cast(Spells::SLEEP1, {PLAIN, 0, 0.9999});
    EXPECT_FALSE(target.hasStatus(SLEEP));
    EXPECT_EQ(view->texts, (Texts{{"RESIST: SLEEP\n", Unit_View::BUFF}, {"IMMUNE: SLEEP\n", Unit_View::BUFF}}));

    target.setStatusResist(SLEEP, 10);
    // The draw is scaled to 99, rounded and has to reach the resistance: 9.6 becomes 10 and gets
    // past 10, where 9.4 became 9. Resistance 100 is out of reach, as 99 is the highest result.
    cast(Spells::SLEEP1, {PLAIN, 0, 9.6 / 99});
    EXPECT_EQ(view->icons, (Game_Unit::Statuses{{SLEEP, 18}}));
}

TEST_F(Hit, PassivesStretchAndShortenDurations) {
    attacker.setStatusEffects({{BUFFPLUS, -1}, {NERFPLUS, -1}});
    cast(Spells::ATKUP2, {PLAIN, 0});
    cast(Spells::RAISE3, {PLAIN, 0});
    target.addStatusEffect(NERFMINUS, PERMANENT);
    cast(Spells::BLIND1, {PLAIN, 0, PLAIN});
    cast(Spells::TENTACLE, {PLAIN, 0, PLAIN});
    EXPECT_EQ(target.getStatusEffects(),
              (Game_Unit::Statuses{{ATKUP, 24}, {AUTOLIFE, -1}, {NERFMINUS, -1}, {BLIND, 20}, {POISON, 3}}));
}

TEST_F(Hit, PoisonAndRegenerationShareTheLastCastersMagic) {
    attacker.setMagic(45);
    cast(Spells::TENTACLE, {PLAIN, 0, PLAIN});
    target.runPoison();
    EXPECT_EQ(target.getHP(), 193);

    attacker.setMagic(16);
    attacker.addStatusEffect(HEALPLUS, PERMANENT);
    cast(Spells::REGEN1, {PLAIN, 0});
    target.runStatusTickCounter();
    // Poison first took 45 / 6 = 7. Magic 16 with HEALPLUS counts as 24 and replaces the 45 for
    // both effects, so poison now takes 4 and regeneration gives 3.
    EXPECT_EQ(target.getHP(), 193 - 24 / 6 + 24 / 8);
}

TEST_F(Hit, DamageWakesASleeperButAMissStillCastsItsStatus) {
    // The damage ends the sleep that the same item casts. A miss deals none, so there the sleep
    // stays, and a permanent sleep outlasts even a hit.
    cast(DB_Items::BSLEEP, {PLAIN, PLAIN, 0, PLAIN});
    EXPECT_FALSE(target.hasStatus(SLEEP));
    cast(DB_Items::BSLEEP, {0, 0, PLAIN});
    EXPECT_TRUE(target.hasStatus(SLEEP));
    EXPECT_EQ(view->texts.back(), RecordedView::Text("MISS", Unit_View::HPLOSS));

    target.addStatusEffect(SLEEP, PERMANENT);
    cast(Spells::ATTACK, {PLAIN, PLAIN, 0});
    EXPECT_TRUE(target.hasStatus(SLEEP));
}

TEST_F(Hit, ItemsRestoreMPReviveCureAndTeach) {
    target.setMP(10);
    cast(DB_Items::HMPOT1, {0});
    EXPECT_EQ(target.getMP(), 55);
    cast(DB_Items::MPOT4, {0});
    EXPECT_EQ(target.getMP(), 90);
    // The last text shows the item's full 500, although MP only had room to rise from 55 to 90.
    EXPECT_EQ(view->texts, (Texts{{"500", Unit_View::HPGAIN}, {"45", Unit_View::MPGAIN}, {"500", Unit_View::MPGAIN}}));

    target.dmgHP(5000);
    cast(DB_Items::REVIVE1, {0});
    EXPECT_FALSE(target.isDead());
    EXPECT_EQ(target.getHP(), 250);

    target.setStatusEffects({{PETRIFY, -1}, {ATKUP, 3}, {SPDDOWN, 9}});
    cast(DB_Items::REMEDY, {0});
    EXPECT_EQ(target.getStatusEffects(), (Game_Unit::Statuses{{ATKUP, 3}}));

    cast(DB_Items::FISH8, {0});
    EXPECT_EQ(target.getEXP(), 75);
}

TEST_F(Hit, LifeIsDrainedOnlyWhileTheTargetIsOnScreen) {
    attacker.setHP(10);
    attacker.addStatusEffect(VAMPIRIC, PERMANENT);
    cast(Spells::M_DRAIN, {PLAIN, 0});
    // 20 is the drained damage and 2 the tenth of it that VAMPIRIC adds, so HP goes from 10 to 32.
    EXPECT_EQ(attackerView->texts, (Texts{{"20", Unit_View::HPGAIN}, {"2", Unit_View::HPGAIN}}));
    EXPECT_EQ(view->shownHP, 180);

    // Dropping the view takes the target off screen. The damage is still dealt, but the attacker
    // gains nothing.
    view.reset();
    EXPECT_EQ(cast(Spells::M_DRAIN, {PLAIN, 0}), 20);
    EXPECT_EQ(attacker.getHP(), 32);
}

TEST_F(Hit, AStealTakesTheRarestObjectThatTheDrawReaches) {
    using namespace DB_Items;
    target.addSteal(IPOISON, 1, 30);
    target.addSteal(COMPONENT1, 1, 5);
    target.addSteal(UPGRADE1, 4, 15);

    cast(Spells::STEAL, {PLAIN, 0, 0.315});
    // The draw is scaled to 99 and rounded: 0.105 gives 10, too high for the 5 of COMPONENT1 but
    // within the 15 of UPGRADE1, which is rarer than IPOISON and so is taken.
    cast(Spells::STEAL, {PLAIN, 0, 0.105});
    attacker.addStatusEffect(LUCK, PERMANENT);
    // LUCK doubles the chances, and a stolen object leaves the list. 10 now reaches COMPONENT1, 61
    // is too high for IPOISON at 60, 60 takes it, and the last draw finds nothing left.
    for (const double draw : {0.105, 0.615, 0.605, 0.0})
        cast(Spells::STEAL, {PLAIN, 0, draw});

    EXPECT_EQ(feedback->objects, (std::vector<Game_Inventory>{{UPGRADE1, 4}, {COMPONENT1, 1}, {IPOISON, 1}}));
    EXPECT_EQ(feedback->messages, (std::vector<std::string>{"Steal Failed", "Steal Failed", "Nothing to Steal"}));
    EXPECT_EQ(party().numInventory(UPGRADE1), 4);
}
