/*
 * Checks the small hero panel, the equipment sheet and the texts that describe equipment. Panels
 * are built on the test scene, the hero or a piece is changed, and the result is read back as
 * text, colour or position. The last test needs no scene, because it compares the lists of strings
 * directly.
 */
#include "core/DB_Object.h"
#include "support/OnScreen.h"
#include "ui/Equipment_Text.h"
#include "ui/Window_Char_Small.h"
#include "ui/Window_Stats.h"
#include "units/Game_Equipment.h"
#include "units/WeaponIds.h"

namespace {

using HeroPanels = OnScreen;

// Looks at direct children only and returns the colour of the first match. A text that is not
// there gives 0, which is also black, so the expected colours must differ from that.
Rgb colourOf(const Node& panel, std::string_view wanted) {
    for (const auto& child : panel.children())
        if (const auto* text = dynamic_cast<Text*>(child.get()); text && text->text() == wanted)
            return text->colour;
    return 0;
}

TEST_F(HeroPanels, ANumberWarnsAtAHalfAndAtAQuarter) {
    hero(0).initHP(100);
    const auto panel = scene->add<Window_Char_Small>(Game_System::Hero[0]);
    // Of 100 HP, 51 is still white and 50 already yellow; 26 is yellow and 25 red. Both limits
    // belong to the warning side.
    for (const auto& [hp, ink] : {std::pair<int, Rgb>{51, 0xffffff}, {50, 0xffdc70}, {26, 0xffdc70}, {25, 0xff5959}}) {
        hero(0).setHP(hp);
        panel->refreshHeroStats();
        EXPECT_EQ(colourOf(*panel, std::to_string(hp)), ink) << hp;
    }
}

TEST_F(HeroPanels, AHitIsMarkedOnceAtTheEndOfTheBar) {
    hero(0).initHP(100);
    const auto panel = scene->add<Window_Char_Small>(Game_System::Hero[0]);
    const std::size_t parts = panel->children().size();
    hero(0).dmgHP(25);
    panel->refreshHeroStats();
    // The HP has not changed since the last refresh, so this call must not add a second strip.
    panel->refreshHeroStats();
    ASSERT_EQ(panel->children().size(), parts + 1);
    const Rect strip = panel->children().back()->boundsIn(*panel);
    // The bar starts at x 74 and 100 HP fill 100 units. With 75 HP left, the strip covers the lost
    // 25 from x 149 on, and it is gone after 32 frames.
    EXPECT_DOUBLE_EQ(strip.x, 74 + 75);
    EXPECT_DOUBLE_EQ(strip.width, 25);
    rig.wait(32);
    EXPECT_EQ(panel->children().size(), parts);
}

TEST_F(HeroPanels, AComparisonShowsOnlyWhatChanges) {
    hero(0).setStats(100, 200, 300);
    // Starting from the worn weapon means that the two stats changed below are the only
    // differences.
    Game_Equipment candidate = DB_Object::getEquip(hero(0).getEWeapon());
    candidate.setAttack(candidate.getAttack() + 7);
    candidate.setSpeed(candidate.getSpeed() - 2);
    const auto sheet = scene->add<Window_Stats>(0, 0);
    sheet->showEquipStats(hero(0), candidate, Window_Stats::sWEAPON);
    // Attack goes from 100 to 107 and speed from 300 to 298. MAG stays equal, so it is listed with
    // one number.
    EXPECT_TRUE(readable().ends_with("|ATK|100|107|MAG|200|SPD|300|298|")) << readable();
    EXPECT_EQ(colourOf(*sheet, "107"), 0x80ff80U);
    EXPECT_EQ(colourOf(*sheet, "298"), 0xff8080U);
}

TEST_F(HeroPanels, AnUpgradeNeedsItsMaterialAndTheLastTierHasNone) {
    const Game_Inventory sword = {DB_Weapons::SWD_BAL1, 1};
    const Game_Inventory cost = DB_Object::getEquip(sword).getUpgradeCost();
    const auto sheet = scene->add<Window_Stats>(0, 0);
    // For a material the second field is the amount, so this is one short of the cost. The sheet
    // still shows the next level, but reports that the upgrade cannot be paid.
    party().addInventory({cost.id, cost.level - 1});
    EXPECT_FALSE(sheet->showEquipUpgrade(sword));
    EXPECT_TRUE(rig.shows("Level: 1 > 2"));
    party().addInventory({cost.id, 1});
    EXPECT_TRUE(sheet->showEquipUpgrade(sword));

    // At the top level of the last tier nothing follows: the call returns false and clears what
    // the sheet showed before.
    const int top = DB_Object::getEquip({DB_Weapons::SWD_BAL4, 1}).getMaxLevel();
    EXPECT_FALSE(sheet->showEquipUpgrade({DB_Weapons::SWD_BAL4, top}));
    EXPECT_EQ(readable(), "|");
}

TEST(Equipment_Text, NamesGuardsAndStatusesButUpgradesOnlyTheMagicGuardOfFullProtection) {
    Game_Equipment plate;
    plate.addGuardAllElements(10);
    plate.addGuardPhysical(7.5);
    plate.addGuardStatus(DB_StatusEffects::POISON, 30);
    plate.addAutoStatus(DB_StatusEffects::REGEN, 4);
    plate.addAutoStatus(DB_StatusEffects::LUCK, 4);
    plate.addCritStatus(DB_StatusEffects::REGEN, 4);
    EXPECT_EQ(Equipment_Text::specials(plate),
              (std::vector<std::string>{"Resist Magic -10%", "Resist PHYSICAL -7.5%", "Resist POISON 30%", "Init REGEN",
                                        "LUCKY!", "Low HP REGEN"}));

    std::string changes;
    // Compared with a blank piece, the plate's magic and POISON guards are listed from 0%. The
    // physical guard and the automatic and low HP statuses appear in specials but not here.
    for (const auto& [label, before, after] : Equipment_Text::changes(Game_Equipment(), plate))
        changes += label + " " + before + " " + after + ";";
    EXPECT_EQ(changes, "Resist Magic 0% -10%;Resist POISON 0% 30%;");
}

} // namespace
