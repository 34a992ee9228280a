/*
 * Works the field menu as a player would, by button names where there are any and by fixed points
 * elsewhere, and then checks heroes and bags. The helpers of the fixture turn a place in a list
 * into a point on screen, so they depend on the menu's layout. Heroes and bags are set up before
 * the menu opens, and a refused action must leave both as they were.
 */
#include "enemies/DB_Enemy.h"
#include "enemies/DB_Enemy_Bestiary.h"
#include "menus/Equip_Slot.h"
#include "menus/Scene_Menu.h"
#include "menus/Window_Bestiary_Entry.h"
#include "support/OnScreen.h"
#include "support/PlayedStory.h"
#include "talents/TalentIds.h"
#include "units/ArmorIds.h"
#include "units/HeroIds.h"
#include "units/ItemIds.h"
#include "units/SpellIds.h"
#include "units/WeaponIds.h"

namespace {

using Pieces = Equip_Slot::Pieces;

class FieldMenu : public OnScreen {
protected:
    // The values are the x positions of the three button columns, which `open` uses directly.
    enum Column { SP = 384, EQUIP = 448, SKILLS = 512 };

    static constexpr Point NEXT_HERO = {736, 384};

    void openMenu() { scene->add<Scene_Menu>(nullptr); }
    // Rows lie 80 apart from y 96, so place 1 is clicked at y 176.
    void open(Column column, int place) { rig.click(Point{static_cast<double>(column), 96.0 + 80 * place}); }
    void clickTarget(int place) { rig.click(Point{670, 128.0 + 64 * place}); }
    void clickArmorSlot(int slot) { rig.click(Point{64, 120.0 + 64 * slot}); }
};

TEST_F(FieldMenu, AFinishedLevelAndANewClassSurviveSaving) {
    playOpening();
    hero(0).setEXP(1000);
    const int attack = hero(0).getAttack();
    openMenu();
    open(SP, 0);
    rig.click("Slayer I");
    rig.click("Learn");
    EXPECT_EQ(hero(0).getAttack(), attack + 3);
    // The first node costs 25 of the 1000 points.
    EXPECT_TRUE(rig.shows("SP: 975"));
    // These 22 clicks follow the one above, 23 in all, for a counter that ends at 24/24.
    for (int node = 2; node < 24; ++node) {
        rig.wait(FRAMES_PER_SECOND);
        rig.click("Learn");
    }
    rig.until("COMPLETE");
    rig.click("EXIT");
    EXPECT_TRUE(rig.shows("24/24"));

    rig.click("LEARN LEVEL I");
    rig.click("Healer I");
    rig.click("Thief I"); // the question is in the way of the chooser
    EXPECT_TRUE(rig.shows("Unlock Healer I?"));
    rig.click("YES");
    rig.click("BACK");
    EXPECT_TRUE(rig.shows(std::to_string(hero(0).getEXP())));

    // A copy, because initialising and loading replace the hero.
    const Game_Hero before = hero(0);
    ASSERT_TRUE(Game_System::saveData(1));
    // Wipes the running game, so whatever matches afterwards can only have come from the save.
    DB_Data::runInit();
    ASSERT_TRUE(Game_System::loadData(1));
    EXPECT_EQ(hero(0).getSaveStats(), before.getSaveStats());
    EXPECT_EQ(hero(0).getTalentSequence(), (std::vector<int>{DB_Talent::FIGHTER1, DB_Talent::HEALER1}));
    EXPECT_EQ(hero(0).getTalentAt(DB_Talent::FIGHTER, 0), 24);
    // All zeros: the unlock that the finished level brought has been spent on the new class.
    EXPECT_EQ(hero(0).getTalentUnlock(), std::vector<int>(DB_Talent::MAX_LEVEL));
    EXPECT_TRUE(hero(0).haveSpell(DB_Spells::BASH));
}

TEST_F(FieldMenu, ItemsReachOnlyWhomTheyAreFor) {
    party().addInventory({DB_Items::REVIVE1, 1});
    party().addInventory({DB_Items::HAPOT1, 1});
    hero(0).setHP(1);
    hero(1).dmgHP(9999);
    hero(2).setHP(1);
    openMenu();
    rig.click("INVENTORY");

    // A dead hero cannot take the potion, so the three stay in the bag. The choice survives the
    // refusal, and the next click heals the first hero.
    rig.click("Heal Potion I");
    clickTarget(1);
    EXPECT_EQ(party().numInventory(DB_Items::HPOT1), 3);
    clickTarget(0);
    clickTarget(0); // the choice went with the first use
    EXPECT_GT(hero(0).getHP(), 1);
    EXPECT_EQ(party().numInventory(DB_Items::HPOT1), 2);

    rig.click("Revive");
    // The living hero is refused and the item kept, or there would be none for the dead one.
    clickTarget(0);
    clickTarget(1);
    EXPECT_FALSE(hero(1).isDead());

    rig.click("Tonic I");
    rig.click("USE");
    // From 1 HP the tonic adds 50.
    EXPECT_EQ(hero(2).getHP(), 51);
    // A used-up item leaves no entry with a count of zero behind.
    EXPECT_EQ(party().getInvHeal(), (Pieces{{DB_Items::HPOT1, 2}}));
    EXPECT_FALSE(rig.shows("USE"));
}

TEST_F(FieldMenu, SpellsCostManaAndALivingCaster) {
    hero(0).setSpells({DB_Spells::HEAL1, DB_Spells::HEALALL1});
    hero(1).setSpells({DB_Spells::HEAL1});
    hero(1).dmgHP(9999);
    hero(2).setHP(1);
    hero(3).setHP(1);
    openMenu();
    open(SKILLS, 0);

    rig.click("Heal All");
    rig.click("USE");
    // Of 20 MP, Heal All takes 12 and leaves 8. That is too little for a second one, but enough
    // for Heal, which takes 5 and leaves 3.
    EXPECT_EQ(hero(0).getMP(), 20 - 12);
    EXPECT_GT(std::min(hero(2).getHP(), hero(3).getHP()), 1);
    rig.click("Heal All");
    EXPECT_FALSE(rig.shows("USE")) << "it is too dear now";
    rig.click("Heal");
    clickTarget(3);
    EXPECT_EQ(hero(0).getMP(), 8 - 5);

    rig.click(NEXT_HERO);
    rig.click("Heal");
    clickTarget(3);
    EXPECT_TRUE(rig.shows("Lina cannot cast while being afflicted with Death!"));
    // The refused spell costs nothing.
    EXPECT_EQ(hero(1).getMP(), hero(1).getMAXMP());
}

TEST_F(FieldMenu, AnArrangedSpellStaysChosenAndStopsAtTheEnd) {
    using namespace DB_Spells;
    hero(0).setSpells({HEAL1, BASH, CLEAVE});
    openMenu();
    open(SKILLS, 0);
    rig.click("ARRANGE");
    rig.click("Heal");
    // The spell moves from first to second to third place, and the last click changes nothing. It
    // is not chosen again in between, so the choice must move along with it.
    for (int step = 0; step < 3; ++step)
        rig.click(Point{716, 240});
    EXPECT_EQ(hero(0).getSpells(), (std::vector<int>{BASH, CLEAVE, HEAL1}));
}

TEST_F(FieldMenu, GuestsHaveSkillsButNoTalentsOrEquipment) {
    for (const int id : {DB_Hero::HERO2, DB_Hero::HERO3, DB_Hero::HERO4})
        party().removeParty(id);
    party().addGuest(DB_Hero::ZOZIZU);
    party().addParty(DB_Hero::HERO3);
    openMenu();
    // The guest is in place 1. This click and the next must open nothing, or a window would be in
    // the way of the one after them.
    open(SP, 1);
    open(EQUIP, 1);
    open(SKILLS, 0);
    rig.click(NEXT_HERO);
    EXPECT_TRUE(rig.shows("[Zozizu] Skills"));
    rig.click("BACK");
    open(EQUIP, 0);
    // The equipment window passes over the guest and shows the next real hero, whereas the skills
    // window above did stop at the guest.
    rig.click(NEXT_HERO);
    EXPECT_TRUE(rig.shows("[Mari] Equipment"));
}

TEST_F(FieldMenu, AWeaponIsSwappedWithTheVeryEntryChosen) {
    using namespace DB_Weapons;
    const Game_Inventory old = hero(0).getEWeapon();
    // The first and last entries are equal on purpose. Looking the weapon up by its value would
    // swap the first one, while the old weapon must end up in the last place.
    party().getInvWeapon() = {{SWD_ATK1, 2}, {DGR_ATK1, 1}, {SWD_MAG1, 1}, {SWD_ATK1, 2}};
    openMenu();
    open(EQUIP, 0);
    rig.click("Evoblade I");
    EXPECT_FALSE(rig.shows("REMOVE"));
    rig.click("Heatblade I");
    rig.click("EQUIP");
    EXPECT_EQ(hero(0).getEWeapon(), (Game_Inventory{SWD_ATK1, 2}));
    EXPECT_EQ(party().getInvWeapon(), (Pieces{{SWD_ATK1, 2}, {DGR_ATK1, 1}, {SWD_MAG1, 1}, old}));
}

TEST_F(FieldMenu, AFamilyIsPushedOutOnlyIfTheBagHasRoomForIt) {
    using namespace DB_Armors;
    hero(0).addArmorFlag(2);
    hero(0).equipArmor2({SPD1, 1});
    hero(0).equipArmor3({ATK2, 1});
    party().getInvArmor() = {{STAT1, 1}};
    // One armor and all but one of the slots in weapons fill the shared bag. The circlet would
    // free one slot but push out two pieces, which is one too many.
    party().getInvWeapon().assign(Party_Bags::INV_SLOTS - 1, {DB_Weapons::DGR_ATK1, 1});
    const Game_Hero before = hero(0);
    openMenu();
    open(EQUIP, 0);
    const auto putOnCirclet = [this] {
        clickArmorSlot(1);
        rig.click("Circlet I");
        rig.click("EQUIP");
    };

    putOnCirclet();
    EXPECT_TRUE(rig.shows("Cannot remove! Equipment bag is Full!"));
    clickArmorSlot(2);
    // Taking off a single piece needs a free slot as well, so this is refused too.
    rig.click("REMOVE");
    EXPECT_EQ(hero(0).getEquipData(), before.getEquipData());
    EXPECT_EQ(hero(0).getSaveStats(), before.getSaveStats());
    EXPECT_EQ(party().getInvArmor(), (Pieces{{STAT1, 1}}));

    // With one slot free the exchange just fits: the circlet leaves, two pieces come in, and the
    // bag is full again.
    party().getInvWeapon().pop_back();
    putOnCirclet();
    EXPECT_TRUE(rig.shows("Circlet I incompatible with Gauntlets II and Boots I."));
    EXPECT_EQ(party().getInvArmor(), (Pieces{{ATK2, 1}, {SPD1, 1}}));
    EXPECT_EQ(hero(0).getEArmor2().id, -1);
}

TEST_F(FieldMenu, EveryEnemysSkillsFitAboveTheButtons) {
    for (const int id : DB_Enemy::getBestiary()) {
        // Clears the previous entry, so the search below cannot find its text.
        scene->removeAllChildren();
        scene->add<Window_Bestiary_Entry>("", *DB_Enemy::getEnemy(id), false);
        // An entry without this text makes `value` throw, so a missing list fails and is not
        // passed over.
        const Rect skills = rig.findText("SKILLS:").value().box;
        // The whole box must lie within the top left area, 444 wide and 273 high, so text that
        // runs out at the side fails as well.
        EXPECT_TRUE(Rect({0, 0, 444, 273}).encloses(skills)) << id;
    }
}

} // namespace
