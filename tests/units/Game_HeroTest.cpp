/*
 * Runs heroes through equipping, learning, sorting and charging and compares the results with
 * worked values. The tests share the FreshGame fixture, and hero(n) gives access to the party's
 * own hero, so what one step changes carries into the next step of the same test.
 */
#include "units/Game_Hero.h"

#include "core/DB_Object.h"
#include "support/FreshGame.h"
#include "talents/TalentIds.h"
#include "units/DB_Armors.h"
#include "units/DB_Hero.h"
#include "units/DB_Items.h"
#include "units/DB_Weapons.h"
#include "units/SpellIds.h"

using namespace DB_Hero;
namespace Armors = DB_Armors;
using Pairs = std::vector<Game_Inventory>;
using Heroes = FreshGame;

TEST_F(Heroes, StartWithTheirKits) {
    using Stats = Game_Hero::SaveStats;
    EXPECT_EQ(getHero(HERO1).getSaveStats(), (Stats{"D", 0, 150, 150, 20, 20, 40, 40, 40, 1, 0}));
    EXPECT_EQ(getHero(HERO2).getSaveStats(), (Stats{"Lina", 0, 130, 130, 23, 23, 39, 30, 48, 1, 0}));
    EXPECT_EQ(getHero(HERO3).getSaveStats(), (Stats{"Mari", 0, 125, 125, 27, 27, 30, 56, 33, 1, 0}));
    EXPECT_EQ(getHero(HERO4).getSaveStats(), (Stats{"Kaz", 0, 220, 220, 18, 18, 55, 29, 34, 1, 0}));
    EXPECT_EQ(getHero(ZOZIZU).getSaveStats(), (Stats{"Zozizu", 0, 320, 320, 35, 35, 70, 75, 75, 1, 0}));

    EXPECT_EQ(getHero(HERO3).getTalentSequence(), std::vector<int>{DB_Talent::MAGE1});
    EXPECT_EQ(getHero(HERO3).getTalentAt(DB_Talent::MAGE, 0), 1);
    EXPECT_EQ(getHero(HERO4).getTalentUnlock(), (std::vector{1, 0, 0, 0, 0}));
    EXPECT_EQ(getHero(DEZEDA).getTalentUnlock(), (std::vector{0, 0, 0, 0, 0}));

    EXPECT_EQ(getLimit(HERO3, 2), DB_Spells::MAGICBULLET);
    EXPECT_EQ(getLimit(HERO1, 0), -1);
    EXPECT_EQ(getLimit(ZOZIZU, 1), -1);
}

TEST_F(Heroes, AreFoundByIdOnTheBenchToo) {
    hero(1).setUnitName("Ember");
    // The starting party is set up after the renaming, so HERO2 has to be found outside it with
    // the new name kept.
    DB_Data::startingParty();
    EXPECT_EQ(getHeroNameID(HERO2), "Ember");
    EXPECT_EQ(getHeroNameID(DEZEDA), "");
}

TEST_F(Heroes, TakingAnyPieceOffUndoesPuttingItOn) {
    Game_Hero& wearer = hero(0);
    // Any weapon already worn must come off before the snapshot, or its bonuses would count there
    // and be missing once the loop has taken its first weapon off.
    wearer.equipWeapon({});
    const Game_Hero before = wearer;
    for (int id = DB_Weapons::SWD_BAL1; id <= Armors::LUCK; ++id) {
        if (!DB_Object::exists(id))
            continue;
        const bool weapon = DB_Weapons::exists(id);
        // Level 4 goes on straight over level 1, so a swap is tested as well as taking off with
        // {}.
        for (const Game_Inventory piece : Pairs{{id, 1}, {id, 4}, {}})
            weapon ? wearer.equipWeapon(piece) : wearer.equipArmor2(piece);
        // ASSERT stops at the first piece that leaves something behind: the same hero is used for
        // every id, so the difference would carry on.
        ASSERT_EQ(wearer.getSaveStats(), before.getSaveStats()) << id;
        ASSERT_EQ(wearer.getElementResists(), before.getElementResists()) << id;
        ASSERT_EQ(wearer.getStatusResists(), before.getStatusResists()) << id;
        ASSERT_TRUE(wearer.getAutoStatus().empty() && wearer.getCritStatus().empty()) << id;
    }
}

TEST_F(Heroes, EquipmentAndStatItemsRaiseMaximaButNotCurrentValues) {
    Game_Hero& wearer = hero(0);
    wearer.equipArmor1({Armors::HP1, 1});
    wearer.equipArmor2({Armors::FIRE1, 3});
    wearer.equipArmor3({Armors::SLEEP, 2});
    EXPECT_EQ(wearer.getElementResists()[DB_Element::FIRE], 76);
    EXPECT_EQ(wearer.getStatusResist(DB_StatusEffects::SLEEP), 38);
    wearer.addStatItemData(DB_Items::getItem(DB_Items::STATALL));
    // Of the 60 extra maximum HP, 50 come from the plate and 10 from the item. Current HP and MP
    // stay at 150 and 20.
    EXPECT_EQ(wearer.getStatData(), (std::array{0, 210, 25, 150, 20, 43, 43, 43}));

    wearer.addHP(30);
    wearer.equipArmor1({});
    // Adding 30 HP makes 180. Without the plate the maximum is 150 + 10 = 160, and current HP is
    // cut to it.
    EXPECT_EQ(wearer.getHP(), 160);
}

TEST_F(Heroes, TwoPiecesThatLendOneStatusEachTakeBackTheirOwn) {
    hero(0).equipArmor1({Armors::ATKUPA, 1});
    hero(0).equipArmor2({Armors::SUPERATKA, 1});
    hero(0).equipArmor2({});
    // One entry is left, with the value that the first piece lent.
    EXPECT_EQ(hero(0).getAutoStatus(), (Pairs{{DB_StatusEffects::ATKUP, 5}}));
}

TEST_F(Heroes, OnlyTheFamilyOfTheNewPieceDisplacesOthers) {
    Game_Hero& wearer = hero(0);
    wearer.equipArmor1({Armors::HPMP1, 1});
    wearer.equipArmor2({Armors::MP2, 3});
    wearer.equipArmor3({Armors::HP1, 1});
    // The check is one-way: HP1 does not displace HPMP1, but HPMP1 displaces both others when it
    // counts as the new piece.
    EXPECT_TRUE(wearer.takeOffIncompatible(3).empty());

    const Pairs displaced = wearer.takeOffIncompatible(1);
    EXPECT_EQ(displaced, (Pairs{{Armors::HP1, 1}, {Armors::MP2, 3}}));
    EXPECT_EQ(wearer.getMAXHP(), 300);
    EXPECT_EQ(Armors::getArmor(Armors::HPMP1, 1).describeIncompatible(displaced),
              "Goggles I incompatible with Plate I and Trinket II.");
}

TEST_F(Heroes, TheWeaponSetsHowFarTheUltimateCharges) {
    Game_Hero& wielder = hero(0);
    wielder.equipWeapon({DB_Weapons::SWD_BAL3, 1});
    wielder.addCharge(5);
    // This weapon allows 2, so a charge of 5 is cut to that.
    EXPECT_EQ(wielder.getCharge(), 2);
    wielder.disableLimit();
    EXPECT_EQ(wielder.getLimit(), 0);
    wielder.restoreLimit();
    EXPECT_EQ(wielder.getLimit(), 2);
    wielder.equipWeapon({DB_Weapons::SWD_BAL1, 1});
    // restoreLimit() reads the weapon worn at that moment, so the 2 of the earlier sword does not
    // come back.
    wielder.restoreLimit();
    EXPECT_EQ(wielder.getLimit(), 0);
}

TEST_F(Heroes, SpellsAreLearnedOnceAndSortThreeWays) {
    using namespace DB_Spells;
    Game_Hero& caster = hero(3);
    for (const int id : {FIRE1, HEALALL2, FIRE1, IMPALE, HOLY})
        caster.learnSpell(id);
    caster.sortSpells(Game_Hero_Data::SORT_MP);
    EXPECT_EQ(caster.getSpells(), (std::vector<int>{HOLY, HEALALL2, IMPALE, FIRE1}));
    caster.sortSpells(Game_Hero_Data::SORT_AZ);
    // The order follows the names in the spell table, which differ from the constants: by
    // constant, FIRE1 would come first.
    EXPECT_EQ(caster.getSpells(), (std::vector<int>{HOLY, IMPALE, FIRE1, HEALALL2}));
    caster.sortSpells(Game_Hero_Data::SORT_CAT);
    EXPECT_EQ(caster.getSpells(), (std::vector<int>{IMPALE, FIRE1, HEALALL2, HOLY}));
}

TEST_F(Heroes, UnlockingATalentTwiceKeepsItsProgress) {
    using namespace DB_Talent;
    hero(0).talentUnlock(HEALER, 1);
    hero(0).talentUnlock(FIGHTER, 0);
    hero(0).talentUnlock(FIGHTER, MAX_LEVEL);
    // FIGHTER1 is listed once, and index MAX_LEVEL adds no entry. Its level is still 1, so adding
    // to it gives 2.
    EXPECT_EQ(hero(0).getTalentSequence(), (std::vector<int>{FIGHTER1, HEALER2}));
    EXPECT_EQ(hero(0).addTalentAt(FIGHTER, 0), 2);
    EXPECT_EQ(hero(0).getTalentSequenceAt(HEALER, 1), 1);
    EXPECT_EQ(hero(0).getTalentSequenceAt(TANK, 0), -1);
}
