/*
 * Checks the table of actions: a range of ids is looked up and counted by category, some entries
 * are checked field by field, and those that draw part of their content when built are fed
 * scripted random numbers. getSpell() answers with an empty optional for an id that has no action.
 */
#include "units/DB_Spells.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <map>

using namespace DB_Spells;
namespace Status = DB_StatusEffects;
using Elements = Game_Spell::Elements;

namespace {

// Keeps only the statuses an action changes, by index, so an expected map need not list the
// untouched ones.
std::map<int, int> touchedStatuses(const Game_Spell& spell) {
    std::map<int, int> touched;
    for (int status = 0; status < std::ssize(spell.getStatusEffects()); ++status)
        if (spell.getStatusEffect(status) != Game_Spell::STATUS_UNTOUCHED)
            touched[status] = spell.getStatusEffect(status);
    return touched;
}

} // namespace

TEST(DB_Spells, EveryActionKnowsItsIdAndItsCategory) {
    // Some actions draw random numbers while they are built, so the scripted source has to exist
    // before the first getSpell().
    ScriptedRandom random;
    // One counter per category, with C_OTHER last. A new action in this id range raises one of the
    // expected counts below.
    std::vector<int> sizes(C_OTHER + 1);
    for (int id = 690; id < 1110; ++id) {
        const std::optional<Game_Spell> spell = getSpell(id);
        if (!spell) {
            EXPECT_EQ(getCategory(id), C_OTHER) << id;
            continue;
        }
        EXPECT_EQ(spell->getID(), id);
        ++sizes.at(getCategory(id));
        if (getCategory(id) < C_ULT) {
            EXPECT_NE(spell->getDescription(), "") << spell->getName();
        }
    }
    EXPECT_EQ(sizes, (std::vector{1, 13, 20, 13, 15, 23, 4, 2, 0, 12, 52}));
}

TEST(DB_Spells, PresetsWordTheHelpAndRowsOverrideThem) {
    EXPECT_EQ(getSpell(FIRE1)->getDescription(), "Casts Magic that deals FIRE damage to one enemy.");
    EXPECT_EQ(getSpell(WINDALL2)->getDescription(), "Casts Magic that deals WIND damage to all enemies.");
    EXPECT_EQ(getSpell(ATKUP1)->getDescription(), "Raises ally's ATK UP.");
    EXPECT_EQ(getSpell(SLEEP2)->getDescription(), "Casts SLEEP on all Enemies.");
    EXPECT_EQ(getSpell(SPDUP2)->getMPCost(), 14);
    EXPECT_EQ(getSpell(SPDUP2)->getRank(), 6);

    const Game_Spell strike = getSpell(FLAMESTRIKE).value();
    EXPECT_EQ(strike.getElements(), (Elements{0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(strike.getAnimType(), Game_Spell::tPHYSICAL);

    const Game_Spell bomb = getSpell(M_BOMB2_4).value();
    EXPECT_EQ(bomb.getName(), "Tranq Bomb");
    // The bomb shares both elements with the strike yet differs in animation, so neither field
    // follows from the other.
    EXPECT_EQ(bomb.getElements(), strike.getElements());
    EXPECT_EQ(bomb.getAnimType(), Game_Spell::tMAGIC);
    EXPECT_EQ(bomb.getDamageMult(), 1.4);
    EXPECT_TRUE(bomb.getEffectSpread());
    EXPECT_EQ(touchedStatuses(bomb), (std::map<int, int>{{Status::SLEEP, 5}}));
}

TEST(DB_Spells, SomeActionsAreDrawnWhenTheyAreBuilt) {
    ScriptedRandom random{0.99};
    const Game_Spell gift = getSpell(RND_BUFF).value();
    EXPECT_EQ(gift.getName(), "Auto Raise");
    EXPECT_TRUE(gift.isHeal());
    EXPECT_EQ(gift.getRank(), 0);
    EXPECT_EQ(gift.getMPCost(), 0);
    EXPECT_EQ(gift.getScope(), Game_Spell::scONERANDOMALLY);

    // Each queued draw falls in the middle of a slot, clear of rounding at the edges: 2.5 / 6
    // picks slot 2 of 6, the element set to 1 below.
    random.queue({5.5 / 11, 2.5 / 6});
    const Game_Spell rage = getSpell(M_PHASE).value();
    EXPECT_EQ(touchedStatuses(rage), (std::map<int, int>{{Status::POISON, 10}}));
    EXPECT_EQ(rage.getElements(), (Elements{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(rage.getDescription(), "");

    random.queue({6.5 / 11, 0});
    EXPECT_EQ(touchedStatuses(getSpell(M_DARGONCLAW).value()), (std::map<int, int>{{Status::ATKDOWN, -1}}));
    EXPECT_EQ(getSpell(MAGICBULLET)->getElements(), (Elements{1, 0, 0, 0, 0, 0}));
}
