/*
 * Drives the developer windows by clicks and typing, or calls the quest simulation directly, and
 * then inspects the party, the dungeon, the sound and the saves. Every check reads the game's
 * shared state, which the tools change at once, so values needed for comparison are taken before
 * the click that alters them.
 */
#include "core/DB_Object.h"
#include "core/saves/Save_Slot.h"
#include "menus/developer/NodeEditor.h"
#include "menus/developer/Quest_Simulation.h"
#include "menus/developer/WINDOW_DEBUG_GIVE.h"
#include "runtime/audio/Mixer.h"
#include "support/OnScreen.h"
#include "support/PlayedStory.h"
#include "town/DB_Events.h"
#include "units/DB_Hero.h"
#include "units/DB_Weapons.h"
#include "units/ItemIds.h"
#include "world/DB_Map.h"
#include "world/screens/Scene_Dungeon.h"

namespace {

using DeveloperTools = OnScreen;

TEST_F(DeveloperTools, GivesWhatIsAskedForAndNoMore) {
    scene->add<WINDOW_DEBUG_GIVE>();
    rig.click("GIVE AP");
    rig.click("GIVE LEVEL");
    EXPECT_EQ(hero(0).getEXP(), 100'000);
    EXPECT_EQ(hero(0).getTalentUnlock(), (std::vector{1, 1, 1, 1, 1}));

    const int lastHerosHP = hero(3).getMAXHP();
    // Noted before the weapon is taken off further down, because its magic is part of the first
    // check.
    const Game_Inventory staff = hero(2).getEWeapon();
    rig.click("CH1");
    // What the hero wears adds to the preset.
    EXPECT_EQ(hero(2).getMagic(), 148 + DB_Object::getEquip(staff).getMagic());
    // The entry {-1, -1} is the empty hand. Without the staff only the 148 of the preset remains,
    // which shows that the bonus was not baked into the stat.
    hero(2).equipWeapon({-1, -1});
    EXPECT_EQ(hero(2).getMagic(), 148);
    EXPECT_EQ(hero(3).getMAXHP(), lastHerosHP);

    rig.type("1119");
    rig.click(Point{190, 328});
    // The letter does not reach the amount, so the field reads 7.
    rig.type("x7");
    rig.click("GIVE");
    EXPECT_EQ(party().numInventory(DB_Items::REVIVE1), 7);
}

TEST_F(DeveloperTools, ASimulatedQuestLeavesThePausedDungeonAsItWas) {
    party().setMainQuest(DB_Events::MQ2_TOMB);
    const auto dungeon = scene->add<Scene_Dungeon>(Dungeon_Spot{.dungeon = DB_Map::CH1_FOREST2}, true);
    // A copy, so the later comparison is with the rooms as they were and not with the live data.
    const auto rooms = party().getDungeonEnemyData();
    dungeon->runDebugMenu();
    rig.until("CALCULATOR");
    rig.wait(2 * FRAMES_PER_SECOND);
    rig.click("GIVE");
    rig.click("SIM QUEST");

    EXPECT_TRUE(party().isQuestComplete(DB_Events::MQ2_TOMB));
    EXPECT_GT(hero(0).getEXP(), 0);
    // The total shown equals all the EXP of the hero, which holds because the hero began with
    // none.
    EXPECT_TRUE(rig.shows("TOTAL AP GAINED: " + std::to_string(hero(0).getEXP())));
    // The simulation goes through a dungeon of its own, yet the rooms, the explored count and the
    // current dungeon must still be those of the paused one.
    EXPECT_EQ(party().getDungeonEnemyData(), rooms);
    EXPECT_EQ(party().getRoomExplored(), 1);
    EXPECT_EQ(party().getCurrDungeon(), DB_Map::CH1_FOREST2);
    rig.click("BACK");
    rig.click("BACK");
    EXPECT_FALSE(dungeon->isMenuOpen());
}

TEST_F(DeveloperTools, SimulatedCutscenesChangeThePartyUnseen) {
    DB_Data::startingParty();
    party().setMainQuest(DB_Events::getQuest(DB_Data::STARTING_QUEST).nextId);
    // Stops as soon as a second hero has joined. The limit of eight quests keeps a broken
    // simulation from looping forever.
    for (int quest = 0; quest < 8 && Game_System::Hero.size() == 1; ++quest)
        Quest_Simulation::simQuest();
    EXPECT_GT(Game_System::Hero.size(), 1);
    rig.wait();
    EXPECT_EQ(readable(), "|");
}

TEST_F(DeveloperTools, AChestIsSimulatedOnlyOnce) {
    const int node = DB_Events::getQuest(DB_Events::MQ2_TOMB).nodeToId;
    EXPECT_NE(Quest_Simulation::simDungeon(node).find("-[tresure]- "), std::string::npos);
    // The first run empties the chest in the game's own state, so the second run over the same
    // node has nothing to report.
    EXPECT_EQ(Quest_Simulation::simDungeon(node).find("-[tresure]- "), std::string::npos);
    EXPECT_EQ(Quest_Simulation::simDungeon(DB_Map::SMALLTOWN), "");
}

TEST_F(DeveloperTools, ASimulatedDungeonPlaysWhatEnteringItWould) {
    using namespace DB_Map;
    const std::vector<std::pair<int, std::vector<std::string_view>>> cases = {
        {CH3_FORT1, {}},
        {CH3_SWAMP3, {}},
        {CH1_FOREST2, {"musDunForest"}},
    };
    for (const auto& [node, heard] : cases) {
        // Some other music plays beforehand, so an empty list means that this was stopped too, and
        // not merely that nothing new began.
        Game_System::playMusic("musWorld");
        Quest_Simulation::simDungeon(node);
        EXPECT_EQ(Mixer::get().playing(), heard) << DB_Map::getNode(node).label;
    }
}

TEST_F(DeveloperTools, TheNodeEditorExportsWhatWasDrawn) {
    constexpr Point SCROLL_DOWN = {680, 416};
    constexpr Point LINK_LEFT = {728, 228};
    constexpr Point SMALLTOWN = {272, 272};
    constexpr Point SMALL_FOREST = {432, 176};
    constexpr Point SEA = {45, 45};
    scene->add<NodeEditor>();
    for (int step = 0; step < 4; ++step)
        rig.click(SCROLL_DOWN);

    rig.type("New Isle");
    rig.click("ADD");
    // After four scrolls this click at {45, 45} is exported as {32, 544}, so the exported place is
    // one on the whole map and not one on the screen.
    rig.click(SEA);
    for (const Point click : {LINK_LEFT, SEA, SEA, SMALL_FOREST})
        rig.click(click);
    rig.click("DEL");
    rig.click(SMALLTOWN);
    rig.click(SMALL_FOREST); // the tool is spent
    rig.click("CODE");

    // The new node has the id 82 and the count is 83, because ids begin at 0. SMALLFOREST must
    // still be in the list, since the second click after DEL may not delete it.
    for (const char* part : {"SMALLFOREST = 0,", "NUM_NODES = 83;",
                             R"({82, "New Isle", DUNGEON, {32, 544}, NONE, NONE, 0, NONE}, // NEWISLE)",
                             R"({2, "Orc Isle", DUNGEON, {384, 800}, NONE, 5, NONE, )"})
        EXPECT_NE(rig.clipboard.find(part), std::string::npos) << part;
    rig.click("CODE");
    EXPECT_FALSE(rig.shows("namespace"));
}

} // namespace

namespace {

TEST_F(DeveloperTools, WhatTheToolsGiveStillSaves) {
    playOpening();
    // Two heroes make way for two guests, so the saves below also cover a party with guests.
    party().removeParty(DB_Hero::HERO3);
    party().removeParty(DB_Hero::HERO4);
    party().addGuest(DB_Hero::ZOZIZU);
    party().addGuest(DB_Hero::DEZEDA);
    scene->add<WINDOW_DEBUG_GIVE>();
    int chapter = 1;
    // Runs for as long as there is a button for the next chapter, so a preset added later is
    // tested without a change here.
    for (; rig.shows("CH" + std::to_string(chapter)); ++chapter) {
        SCOPED_TRACE(chapter);
        rig.click("CH" + std::to_string(chapter));
        ASSERT_TRUE(Game_System::saveData(2));
        EXPECT_EQ(Save_Slot(2).getState(), Save_Slot::State::Good);
    }
    // The counter ends one past the last button, so this asks for at least CH1 to CH6.
    EXPECT_GT(chapter, 6);

    // A preset taken in the best weapon, which is then put away for the first one.
    const Game_Inventory first = hero(0).getEWeapon();
    Game_Inventory best = first;
    for (int id = 0; id < 1000; ++id) {
        // The check for existence comes first, so an id without a weapon is never looked up.
        if (!DB_Weapons::exists(id) ||
            DB_Weapons::getWeapon(id, 1).getWeaponType() != DB_Object::getEquip(first).getWeaponType())
            continue;
        const Game_Inventory top = {id, DB_Weapons::getWeapon(id, 1).getMaxLevel()};
        // Each candidate counts at its highest level. On a tie the earlier one stays.
        if (DB_Object::getEquip(top).getAttack() > DB_Object::getEquip(best).getAttack())
            best = top;
    }
    hero(0).equipWeapon(best);
    rig.click("CH1");
    hero(0).equipWeapon(first);
    ASSERT_TRUE(Game_System::saveData(2));
    EXPECT_EQ(Save_Slot(2).getState(), Save_Slot::State::Good);

    rig.click("GIVE AP");
    rig.click("GIVE GOLD");
    rig.click("GIVE LEVEL");
    // For a piece of equipment the number in the amount field is its level and not a count, so
    // 99999 and 0 both give a single piece, at different levels.
    rig.type("201");
    // The field takes five digits.
    rig.click(Point{190, 328});
    rig.erase();
    rig.type("x99999");
    rig.click("GIVE");
    rig.click(Point{190, 328});
    for (int digit = 0; digit < 5; ++digit)
        rig.erase();
    rig.type("0");
    rig.click("GIVE");
    // A piece comes at its top level at most.
    EXPECT_EQ(party().numInventory(201, DB_Weapons::getWeapon(201, 1).getMaxLevel()), 1);
    EXPECT_EQ(party().numInventory(201, 0), 1);
    ASSERT_TRUE(Game_System::saveData(2));
    EXPECT_EQ(Save_Slot(2).getState(), Save_Slot::State::Good);
}

} // namespace
