/*
 * Checks that a game saved to a slot comes back as it was, and that a slot with a fault in it is
 * refused whole. The fixture plays a varied game and saves it once; tests then either play on and
 * save again, or edit the stored record in place. Loading goes through Game_System::loadData,
 * while Save_Slot reports the state of a slot without loading it. To compare two games, the
 * current one is autosaved and the resulting record is set against another. The last tests walk
 * the game's tables, so that the limits a load enforces do not shut out heroes that play can
 * produce.
 */
#include "core/saves/Save_Slot.h"

#include "core/AchievementIds.h"
#include "core/saves/Damaged_Save.h"
#include "core/saves/Save_Limits.h"
#include "core/saves/Saved_Game.h"
#include "enemies/EnemyIds.h"
#include "support/FreshGame.h"
#include "talents/DB_Talent.h"
#include "units/ArmorIds.h"
#include "units/DB_Armors.h"
#include "units/DB_Hero.h"
#include "units/DB_Items.h"
#include "units/DB_Weapons.h"
#include "units/WeaponIds.h"

#include <algorithm>
#include <functional>

namespace {

using namespace DB_Hero;
using namespace DB_Events;
using State = Save_Slot::State;
using Bag = Party_Bags::Bag;

// Slots count from 1 and their entries from 0, so slot 2 is stored under "KZ4Save1", the name that
// the helpers and tests spell out. Changing this number means changing those strings too.
constexpr int SLOT = 2;

// The values become doubles, the type in which a record holds its numbers. Booleans are a separate
// type there, which is why a 1. among the map nodes counts as damage.
StoreList numbers(std::initializer_list<double> values) {
    return {values.begin(), values.end()};
}

/// A game well under way, saved in SLOT.
class Saves : public FreshGame {
protected:
    // Tests depend on this state in two ways. Some expect literal results from it, such as 100
    // gold, "CHAPTER 3" or the bag {1100, 3, 1101, 2}. Others edit the first element of a list, so
    // lists such as cardEvents, bestiary and treasure must not be left empty here.
    Saves() {
        playOpening();
        // Ids from several ranges, so that more than one bag is filled. In the record a bag is a
        // flat run of pairs: two of item 1101 end up as 1101, 2 after the 1100, 3 already held.
        for (const int id : {1101, 1220, 1340, 1400, 1505, 1682, 201, 527, 2000})
            party().addInventory({id, 2});
        party().addPartyAP(40);
        playUpTo(MQ2_TOMB);
        party().progressMainQuest(MQ2_TOMB, MQ2_TUNNEL);
        party().setSideQuest(SQ_MATCH3);
        party().getCutscene(DB_Map::CH2_TUNNEL1, CS_INTRO);
        party().setCurrMap(DB_Map::DESERTTOWN);
        party().addTreasure(11);
        party().addBestiary(DB_Enemy::KINGSLIME);
        party().addHelp(TUT_CARD);
        party().setArrPetOn(4, 2);
        party().setArrSkiTrack(3, 61'234);
        party().setRTSLevel(3);
        party().addFish(21);
        party().insertDeck(DB_Card::CARD_HIRO, 1);
        party().addCardStatusOn(DB_Card::D3);
        party().addCardEvent(DB_Card::CARD_KINGSLIME);
        party().setExItemCollectDate(calendar.date - 5000);
        party().setExItemCollectNum(2);

        hero(0).setUnitName("Ember");
        hero(0).equipWeapon({DB_Weapons::SWD_ATK1, 3});
        hero(0).equipArmor1({DB_Armors::DEFUPA, 1});
        hero(0).equipArmor2({DB_Armors::MAGUPC, 1});
        hero(0).talentUnlock(3, 0);
        // The damage is far above the hero's HP, so this one is saved dead, while the next is
        // saved with a single point left. Together they show that a load keeps the two apart.
        hero(1).dmgHP(9999);
        hero(2).setHP(1);
        // Must come before the removal: hero(3) is a place in the party, not an id. Once HERO4 has
        // left and the guest has joined, the same call gives Zozizu.
        hero(3).equipArmor1({DB_Armors::EARTH1, 2});
        party().removeParty(HERO4);
        party().addGuest(ZOZIZU);
        getHeroID(ZOZIZU)->dmgHP(20);
        Game_System::_opVolMus = 30;
        // The highest speed that loads; the damage tests show 0 and 6 refused.
        Game_System::opMsgSpd = 5;

        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(Game_System::saveData(SLOT));
    }

    // A reference into the store itself, so an assignment through it alters the saved slot at
    // once, without going through saveData. Take a copy when the old contents are needed later. A
    // missing entry throws from at().
    StoreRecord& saved() { return store.entries.at("KZ4Save1").record; }
    // Throws if the key is missing or its value is not a list, so an edit aimed at the wrong key
    // stops the test rather than passing unnoticed.
    StoreList& list(const std::string& key) { return std::get<StoreList>(saved().at(key)); }
    StoreList& minigame(int record) { return std::get<StoreList>(list("arrMinigames").at(record)); }

    /// The game being played, as it would be saved.
    StoreRecord snapshot() {
        // Writes to the autosave entry, which leaves the entry for SLOT alone. The record is
        // returned by value, so an earlier snapshot is not changed by a later one.
        EXPECT_TRUE(Game_System::autoSave());
        return store.entries.at("KZ4SaveAuto").record;
    }

    // Resets the running game and its options but not the store, so saves outlive it.
    static void startOver() {
        DB_Data::initOptions();
        DB_Data::runInit();
        playOpening();
    }

    // Starting over first means that what the tests see afterwards was brought back by the load
    // and was not simply still in memory.
    static bool reload() {
        startOver();
        return Game_System::loadData(SLOT);
    }

    // Expects the slot to be damaged and the load to fail with no side effects. It first puts a
    // fresh opening in play, so that any value leaking from the damaged slot would show up against
    // it.
    void expectRefused() {
        startOver();
        const StoreRecord game = snapshot();
        const StoreRecord file = saved();
        // Compared apart from the snapshot because the seed is not part of a save: a load that
        // reseeded the game and then failed would otherwise go unseen.
        const int seed = party().getRandomSeed();
        EXPECT_EQ(Save_Slot(SLOT).getState(), State::Damaged);
        EXPECT_FALSE(Game_System::loadData(SLOT));
        EXPECT_TRUE(snapshot() == game && saved() == file && party().getRandomSeed() == seed);
    }

    /// Runs `verdict` on the slot as each edit leaves it.
    void forEach(const std::vector<std::function<void()>>& edits, const std::function<void()>& verdict) {
        // The whole entry, since an edit may mark the entry itself damaged and not only change its record.
        const Store::Entry sound = store.entries.at("KZ4Save1");
        // Edits do not build on one another: the entry is put back before each, so a verdict
        // concerns one edit alone. The trace gives the index from 0, which is how to find the
        // failing edit in a long list. The last edit stays in the store after the loop.
        for (std::size_t i = 0; i < edits.size(); ++i) {
            SCOPED_TRACE("edit " + std::to_string(i));
            store.entries.at("KZ4Save1") = sound;
            edits[i]();
            verdict();
        }
    }
};

} // namespace

TEST_F(Saves, ARichGameComesBackUnchanged) {
    // A copy, since starting over replaces the hero being played.
    const Game_Hero before = hero(0);
    ASSERT_TRUE(reload());
    // Covers whatever the record holds in one comparison. The checks that follow look at the
    // loaded objects themselves, where a value could be misplaced and still be written back
    // unchanged.
    EXPECT_TRUE(snapshot() == saved());

    EXPECT_EQ(hero(0).getSaveStats(), before.getSaveStats());
    EXPECT_EQ(hero(0).getAutoStatus(), before.getAutoStatus());
    EXPECT_EQ(hero(0).getCritStatus(), before.getCritStatus());
    EXPECT_TRUE(hero(1).isDead());
    EXPECT_FALSE(hero(2).isDead());
    // Zozizu now stands in this place: 320 maximum HP less the 20 taken in the fixture.
    EXPECT_EQ(hero(3).getHP(), 300);
    EXPECT_EQ(Game_System::Hero_Inactive.at(0)->getEArmor1(), (Game_Inventory{DB_Armors::EARTH1, 2}));
    EXPECT_EQ(party().getCSMQStatus(), CS_BEFORE);
    EXPECT_EQ(party().getArrSkiTrack(3), 61'234);
    EXPECT_EQ(Game_System::_opVolMus, 30);
}

// Pins literal values as well as the round trip, because a change made alike to writing and
// reading would still pass the round trip yet leave existing saves unreadable.
TEST_F(Saves, KeepTheirFormat) {
    // 40 keys for the game, ten for each hero and one for the guest.
    EXPECT_EQ(saved().size(), 40 + 4 * 10 + 1);
    EXPECT_TRUE(saved().at("ver") == StoreValue(2.3));
    EXPECT_TRUE(list("invHeal") == numbers({1100, 3, 1101, 2}));
    EXPECT_TRUE(list("arrHero") == numbers({0, 1, 2, 4}));
    // The row runs: name, a number not checked here, maximum HP, HP, maximum MP, MP, attack,
    // magic, speed and two more numbers. The damage tests index hero rows by these same positions.
    EXPECT_TRUE(list("GUESTStats") == (StoreList{"Zozizu", 0., 320., 300., 35., 35., 70., 75., 75., 1., 0.}));
    EXPECT_TRUE(list("mMapNodes").at(DB_Map::CH2_TUNNEL1) == StoreValue(true));
    EXPECT_EQ(Save_Slot::entryName(6), "KZ4Save5");
}

TEST_F(Saves, WriteTheirKeysInTheOrderOfTheFormatWithTheAchievementsLast) {
    std::vector<std::string> expected = {"ver", "dt", "gold", "battle"};
    for (const char* bag :
         {"invHeal", "invThrow", "invComponent", "invIngredient", "invKey", "invPet", "invWeapon", "invArmor"})
        expected.emplace_back(bag);
    for (const char* key :
         {"qQuest",     "qMainQuest",    "qSideQuest",   "mMapNodes", "mCurrMap",        "treasure",    "csMQStatus",
          "csSQStatus", "bestiary",      "arrMinigames", "help",      "itemCollectDate", "itemCollect", "invCard",
          "deck",       "cardStatus",    "cardEvents",   "_opVolMus", "_opVolSnd",       "_opVolVce",   "_opMsgSpd",
          "_opEffects", "_opResolution", "_opCamera",    "_opZoom"})
        expected.emplace_back(key);
    // Heroes in the party are written in party order and those out of it afterwards. The guest
    // holds the fourth place, so its single key falls between the keys of HERO3 and HERO4.
    const auto heroKeys = [&expected](const std::string& prefix) {
        for (const char* suffix : {"Equip", "Stats", "Skills", "StatusResist", "ElementResist", "AutoStatus",
                                   "CritStatus", "Sequence", "Talent", "Unlock"})
            expected.push_back(prefix + suffix);
    };
    heroKeys("HERO1");
    heroKeys("HERO2");
    heroKeys("HERO3");
    expected.emplace_back("GUESTStats");
    heroKeys("HERO4");
    for (const char* key : {"arrHero", "arrHeroIn", "ach"})
        expected.emplace_back(key);

    // Going through the record gives its keys in the order they were written, so comparing vectors
    // checks the order as well as the names.
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved())
        keys.push_back(key);
    EXPECT_EQ(keys, expected);
}

// Writing has a fixed order but reading must not rely on one, for instance on finding "arrHero"
// before or after the hero rows.
TEST_F(Saves, ASaveWithItsKeysInNameOrderStillLoads) {
    std::vector<StoreRecord::Field> fields(saved().begin(), saved().end());
    std::ranges::sort(fields, {}, &StoreRecord::Field::first);
    StoreRecord sorted;
    for (const auto& [key, value] : fields)
        sorted[key] = value;
    // Shows that the sort took effect: a slot as written begins with "ver", while capital G comes
    // before H, the underscore and the small letters in byte order.
    ASSERT_EQ(sorted.begin()->first, "GUESTStats");
    const StoreRecord original = saved();
    saved() = sorted;
    ASSERT_TRUE(reload());
    EXPECT_TRUE(snapshot() == original);
}

TEST_F(Saves, LeaveOutWhatLastsOneSitting) {
    party().setRandomSeed(7);
    party().setCurrDungeon(DB_Map::CH2_TUNNEL1);
    party().setHardMode(true);
    party().killBoss("CS_C2_TOMB3", MQ);
    // Loads without starting over, so the values set above are still in play and the load itself
    // has to clear them.
    ASSERT_TRUE(Game_System::saveData(SLOT) && Game_System::loadData(SLOT));
    // The 7 set above lies under this bound, so passing means that the seed was drawn anew.
    EXPECT_GE(party().getRandomSeed(), 101);
    EXPECT_EQ(party().getCurrDungeon(), -1);
    EXPECT_FALSE(party().isHardMode());
    EXPECT_EQ(party().killedBoss(), "");
}

// With two guests in the party there is still one GUESTStats key, so they do not keep separate
// stats. Zozizu comes back with 1200 maximum HP, although the fixture's save had 320 for him.
TEST_F(Saves, GuestsShareOneKeyWhichLeavesWithThem) {
    party().removeParty(HERO3);
    party().addGuest(DEZEDA);
    ASSERT_TRUE(Game_System::saveData(SLOT) && reload());
    EXPECT_EQ(getHeroID(ZOZIZU)->getMAXHP(), 1200);
    startOver();
    ASSERT_TRUE(Game_System::saveData(SLOT));
    // The second save replaces the record and does not merge into it; otherwise the key from the
    // earlier save would still be there.
    EXPECT_FALSE(saved().contains("GUESTStats"));
}

TEST_F(Saves, AFailedWriteSaysSoAndKeepsTheOldSave) {
    party().setGold(9999);
    store.failing = true;
    EXPECT_FALSE(Game_System::saveData(SLOT));
    EXPECT_FALSE(Game_System::autoSave());
    // The store is still set to fail, which stops writes but not reads. The 100 gold is the
    // fixture's, so the refused write of 9999 left no trace.
    ASSERT_TRUE(reload());
    EXPECT_EQ(party().getGold(), 100);
}

TEST_F(Saves, ASlotTellsWhatItsCardShows) {
    const Save_Slot slot(SLOT);
    ASSERT_EQ(slot.getState(), State::Good);
    EXPECT_EQ(slot.getDate(), calendar.date);
    EXPECT_EQ(slot.getParty(), (std::vector<int>{HERO1, HERO2, HERO3, ZOZIZU}));
    EXPECT_EQ(slot.getProgress(), "CHAPTER 3");
    // Only the achievement changes and the main quest stays where it was, so a finished story
    // takes precedence over the chapter.
    list("ach")[DB_Achievements::ACH_MQ_EXP] = 1.;
    EXPECT_EQ(Save_Slot(SLOT).getProgress(), "POST GAME");

    EXPECT_EQ(Save_Slot(3).getState(), State::Empty);
    EXPECT_FALSE(Game_System::loadData(3));
}

// Makes a current save look like one of version 1.2 by putting back the old number, quest, ids and
// shorter achievement list. The game is saved first with the new id 527 worn, so the upgrade has
// known stats to be compared with.
TEST_F(Saves, OldVersionsAreUpgraded) {
    // The old id stood for the piece that it becomes, and the stats held what it gave.
    hero(0).equipArmor2({527, 1});
    getHeroID(HERO4)->equipArmor1({527, 2});
    // The last quest of the old story, with all before it done.
    playUpTo(MQ6_OP1);
    ASSERT_TRUE(Game_System::saveData(SLOT));
    const Game_Hero::SaveStats stats = hero(0).getSaveStats();
    saved()["ver"] = 1.2;
    saved()["qMainQuest"] = double{MQ6_FINAL};
    list("ach").resize(38);
    // The replaced pieces end up after those that kept their id, in their own order: 52117, 535,
    // 52117 loads as 535, 527, 527. The second number of each pair stays with its piece.
    list("invArmor") = numbers({52117, 1, 535, 1, 52117, 2});
    // An Equip row holds id and level in turn for the weapon, first armour and second armour, so
    // index 4 is the second armour's id and index 2 the first's.
    list("HERO1Equip")[4] = list("HERO4Equip")[2] = 52117.;
    ASSERT_TRUE(reload());
    EXPECT_EQ(party().getMainQuest(), MQEX_1);
    EXPECT_TRUE(party().getMapNodes()[DB_Map::CASTLE]);
    EXPECT_EQ(party().getInvArmor(), (Bag{{535, 1}, {527, 1}, {527, 2}}));
    EXPECT_EQ(hero(0).getEArmor2().id, 527);
    // Swapping the id must not apply the piece's bonus again, since the saved stats already
    // include it.
    EXPECT_EQ(hero(0).getSaveStats(), stats);
    EXPECT_EQ(getHeroID(HERO4)->getEArmor1(), (Game_Inventory{527, 2}));
    // The 38 saved achievements are extended to the full 67.
    EXPECT_EQ(Game_System::Achievements.size(), 67);

    // The record is otherwise the one that has just loaded, so the version number alone decides
    // that it is refused.
    saved()["ver"] = 1.3;
    expectRefused();
}

// The counterpart of the upgrade above: in a save of the current version the end of the story is
// left as it is and not moved on to MQEX_1.
TEST_F(Saves, NewerVersionsKeepAFinishedStory) {
    playUpTo(NO_QUEST);
    ASSERT_TRUE(Game_System::saveData(SLOT));
    ASSERT_TRUE(reload());
    EXPECT_EQ(party().getMainQuest(), NO_QUEST);
}

TEST_F(Saves, OnlyTheOptionalKeysMayBeMissingAndNoneMayChangeItsType) {
    const std::vector<std::string> optional = {"ver",        "invCard", "deck",         "cardStatus",
                                               "cardEvents", "_opZoom", "_opResolution"};
    // The loop runs over this copy because the body overwrites and erases fields of the record in
    // the store.
    const StoreRecord sound = saved();
    for (const auto& [key, value] : sound) {
        SCOPED_TRACE(key);
        saved() = sound;
        saved()[key] = "nonsense";
        EXPECT_EQ(Save_Slot(SLOT).getState(), State::Damaged);
        saved().erase(key);
        // Good exactly when the key is optional, which checks both directions at once. Being
        // optional excuses a key from being there, not from having the right type: the check
        // before this holds for optional keys too.
        EXPECT_EQ(Save_Slot(SLOT).getState() == State::Good, std::ranges::count(optional, key) == 1);
    }
}

TEST_F(Saves, MissingCardsAndOptionsTakeTheirDefaults) {
    for (const char* key : {"invCard", "cardStatus", "_opZoom"})
        saved().erase(key);
    // Set to a known value just before a load without starting over, so a missing option is seen
    // to keep the value in play.
    Game_System::opZoom = 1;
    ASSERT_TRUE(Game_System::loadData(SLOT));
    EXPECT_TRUE(party().getInvCard().empty());
    // The record still has its deck and cardEvents keys, yet both come back empty: without invCard
    // and cardStatus the saved cards are not partly restored. The parentheses make five elements
    // of -1, one for each place in the deck.
    EXPECT_EQ(party().getDeck(), std::vector(5, -1));
    EXPECT_TRUE(party().getCardEvents().empty());
    EXPECT_EQ(Game_System::opZoom, 1);
}

TEST_F(Saves, ADamagedSlotChangesNothing) {
    // Each edit breaks one rule and must sink the whole slot, with no repair and no partial load.
    // Several sit just past a limit: 2147483648 is one more than an int can hold, 83 is one past
    // the last map, and HP or MP is set to its maximum plus 1. Others have the right type and size
    // but contradict the rest of the record, such as a guard that differs by one from what the
    // table and the worn pieces give.
    forEach({
                [&] { saved()["gold"] = 2147483648.; },
                [&] { saved()["gold"] = 1.5; },
                [&] { saved()["dt"] = 1e300; },
                [&] { list("invHeal").pop_back(); },
                [&] { list("invHeal")[0] = 1199.; },
                [&] { list("invHeal")[0] = 201.; },
                [&] { list("invCard")[0] = 2999.; },
                [&] { list("invPet")[0] = 1699.; },
                [&] { list("qQuest")[0] = 999.; },
                [&] { saved()["qMainQuest"] = 999.; },
                [&] { saved()["qSideQuest"] = -2.; },
                [&] { saved()["mCurrMap"] = 83.; },
                [&] { saved()["csSQStatus"] = 3.; },
                [&] { list("mMapNodes")[0] = 1.; },
                [&] { list("mMapNodes").emplace_back(true); },
                [&] { list("treasure")[0] = 5.; },
                [&] { list("bestiary")[0] = 9.; },
                [&] { list("arrMinigames").pop_back(); },
                [&] { minigame(Party_Minigames::MG_PET)[0] = 11.; },
                [&] { minigame(Party_Minigames::MG_SKI).pop_back(); },
                [&] { minigame(Party_Minigames::MG_RTS)[0] = 8.; },
                [&] { minigame(Party_Minigames::MG_FISH)[0] = 14.; },
                [&] { list("deck").pop_back(); },
                [&] { list("deck")[0] = 1100.; },
                [&] { list("ach").pop_back(); },
                [&] { list("arrHero").clear(); },
                [&] { list("arrHero").emplace_back(double{DEZEDA}); },
                [&] { list("arrHero")[3] = 10.; },
                [&] { list("HERO1Stats")[0] = 5.; },
                [&] { list("HERO1Stats")[8] = 2147483647.; },
                [&] { list("HERO1Stats")[9] = 4.; },
                [&] { list("HERO1Stats")[10] = 4.; },
                [&] { list("HERO1Equip")[0] = 527.; },
                [&] { list("HERO1Equip")[1] = -2e9; },
                [&] { list("HERO4Equip")[2] = 52117.; },
                [&] { list("HERO1Skills")[0] = 1100.; },
                [&] { list("HERO1AutoStatus")[0] = 38.; },
                [&] { list("HERO1CritStatus").pop_back(); },
                [&] { list("HERO1Sequence")[0] = 30.; },
                [&] { list("HERO1Talent")[0] = -2.; },
                [&] { list("HERO1Talent")[0] = 25.; },
                [&] { list("HERO1StatusResist").pop_back(); },
                [&] { list("HERO1ElementResist")[0] = 2147483647.; },
                [&] { list("HERO1ElementResist")[5] = -1001.; },
                [&] { store.entries.at("KZ4Save1") = {.state = State::Damaged, .record = {}}; },
                // Numbers that play cannot reach.
                [&] { list("HERO1Stats")[8] = -9999.; },
                [&] { list("HERO1Stats")[8] = -1e6; },
                [&] { list("HERO1Stats")[6] = -1e6; },
                [&] { list("HERO1Stats")[7] = -1.; },
                [&] { list("HERO1Stats")[2] = 1e6 + 1; },
                [&] { list("HERO1Stats")[3] = -1.; },
                [&] { list("HERO1Stats")[3] = std::get<double>(list("HERO1Stats")[2]) + 1; },
                [&] { list("HERO1Stats")[5] = -1.; },
                [&] { list("HERO1Stats")[5] = std::get<double>(list("HERO1Stats")[4]) + 1; },
                [&] { list("HERO1Stats")[1] = -1.; },
                [&] { list("HERO1Stats")[0] = std::string(33, 'x'); },
                // Names that the rename box cannot make.
                [&] { list("HERO2Stats")[0] = std::string(32, 'W'); },
                [&] { list("HERO2Stats")[0] = "a\nb\tc"; },
                [&] { list("HERO1Stats")[0] = std::string(3'000'000, 'x'); },
                [&] { list("GUESTStats")[8] = -1e6; },
                [&] { list("HERO1StatusResist")[0] = 1e6; },
                // Guards that differ from what the table and the pieces worn make of them, by one either way.
                [&] { list("HERO1StatusResist")[0] = std::get<double>(list("HERO1StatusResist")[0]) + 1; },
                [&] { list("HERO1ElementResist")[1] = std::get<double>(list("HERO1ElementResist")[1]) - 1; },
                [&] { list("HERO1Unlock")[0] = -1.; },
                // Statuses that nothing worn lends: dead at the start of every battle, or a buff far too long.
                [&] {
                    list("HERO1AutoStatus") = numbers({DB_StatusEffects::DEATH, DB_StatusEffects::PERMANENT});
                },
                [&] { list("HERO1AutoStatus")[1] = 99.; },
                [&] { list("HERO1CritStatus")[1] = double{DB_StatusEffects::PERMANENT}; },
                [&] { saved()["gold"] = -1.; },
                [&] { saved()["battle"] = -1.; },
                [&] { saved()["itemCollect"] = 4.; },
                [&] { list("invHeal")[1] = 0.; },
                [&] {
                    // Either pair would be fine alone. A repeated id in this bag is refused, not
                    // added up to 5.
                    list("invHeal") = numbers({1100, 3, 1100, 2});
                },
                [&] { list("invWeapon")[1] = 100'000.; },
                [&] { list("invWeapon")[1] = -1.; },
                [&] { list("HERO1Equip")[1] = 100'000.; },
                [&] { list("ach")[0] = -1.; },
                [&] { list("cardStatus")[0] = -1.; },
                [&] { minigame(Party_Minigames::MG_SKI)[0] = -1.; },
                [&] { saved()["_opVolMus"] = 35.; },
                [&] { saved()["_opVolSnd"] = 110.; },
                [&] { saved()["_opMsgSpd"] = 0.; },
                [&] { saved()["_opMsgSpd"] = 6.; },
                // Lists longer than their tables, or with an entry twice where play keeps each once.
                [&] {
                    // The length of four is allowed, so only the repeated hero is at fault.
                    list("arrHero") = numbers({0, 0, 1, 2});
                },
                [&] {
                    // Hero 0 is already in arrHero, so a hero may appear once across both lists,
                    // not once in each.
                    list("arrHeroIn") = numbers({3, 0});
                },
                [&] {
                    list("arrHeroIn") = numbers({3, 3});
                },
                [&] { list("treasure") = StoreList(Save_Limits::chests() + 1, 11.); },
                [&] {
                    list("bestiary") = numbers({DB_Enemy::KINGSLIME, DB_Enemy::KINGSLIME});
                },
                [&] { list("bestiary") = StoreList(3'000'000, double{DB_Enemy::KINGSLIME}); },
                [&] { list("HERO1Skills").push_back(list("HERO1Skills")[0]); },
                [&] { list("HERO1Skills") = StoreList(1'000'000, list("HERO1Skills")[0]); },
                [&] {
                    list("HERO1Sequence") = numbers({3, 3});
                },
                [&] { minigame(Party_Minigames::MG_FISH).emplace_back(21.); },
                [&] {
                    list("help") = numbers({TUT_CARD, TUT_CARD});
                },
                [&] { list("cardEvents").push_back(list("cardEvents")[0]); },
                [&] { list("qQuest") = StoreList(Save_Limits::quests() + 1, 101.); },
                [&] {
                    list("qQuest") = numbers({101, 101});
                },
                [&] {
                    // Refused because this chest holds one thing. The last test accepts chest 43
                    // listed twice, so the number of repeats allowed depends on the chest.
                    list("treasure") = numbers({11, 11});
                },
            },
            [&] { expectRefused(); });
}

// A check on the order of work. Building heroes before looking at the length of the list would
// make a huge list costly to refuse.
TEST_F(Saves, AMillionHeroesAreCountedBeforeAnyIsBuilt) {
    // The first of them could not be built: had it been tried, the fault would lie in the hero and not in the list.
    for (const char* key : {"arrHero", "arrHeroIn"}) {
        SCOPED_TRACE(key);
        const StoreRecord sound = saved();
        list(key) = StoreList(1'000'000, StoreValue(0.));
        list(key).front() = 999.;
        // If a hero 999 were ever added to the tables, the first entry could be built and the test
        // would no longer prove anything about the order.
        ASSERT_FALSE(DB_Hero::exists(999));
        // The slot as read, without the copy that the store in memory makes of it.
        try {
            Saved_Game::read(saved());
            ADD_FAILURE() << "the slot was read";
        } catch (const Damaged_Save& fault) {
            // The fault's text is the key it was found under, which tells a list refused for its
            // length from a hero refused later.
            EXPECT_STREQ(fault.what(), key);
        }
        EXPECT_EQ(Save_Slot(SLOT).getState(), State::Damaged);
        // Puts the slot back so that the second key is tried with a valid first list.
        saved() = sound;
    }
}

/// The worst piece of a kind for one stat, at any level it can have; a weapon of the given weapon kind, armour of none.
Game_Inventory worstFor(int stat, bool (*exists)(int), Game_Equipment (*get)(int, int), int weaponKind = -1) {
    // Stays at -1, -1 when no piece takes anything from the stat, because the lowest value starts
    // at 0 and only a smaller one replaces it.
    Game_Inventory worst = {-1, -1};
    int lowest = 0;
    for (int id = 0; id < 1000; ++id) {
        if (!exists(id) || get(id, 1).getWeaponType() != weaponKind)
            continue;
        for (int level = 0; level <= get(id, 1).getMaxLevel(); ++level) {
            const Game_Equipment piece = get(id, level);
            // The order HP, MP, attack, magic, speed must match that of Save_Limits::Stats and of
            // the places in the test that uses this, since all three share one index.
            const int value =
                std::array{piece.getHP(), piece.getMP(), piece.getAttack(), piece.getMagic(), piece.getSpeed()}[stat];
            if (value < lowest) {
                lowest = value;
                worst = {id, level};
            }
        }
    }
    return worst;
}

// Tests the lower limit from both sides: a hero dressed to be as poor as possible in one stat
// still loads, and the same row with one point less does not. A limit set too high fails the first
// half, one set too low the second.
TEST_F(Saves, AHeroAtTheWorstThatTheTablesAllowIsAcceptedAndOneBelowItIsNot) {
    // The stats index of each stat in a hero's saved row.
    constexpr std::size_t places[Save_Limits::NUM_STATS] = {2, 4, 6, 7, 8};
    for (int stat = 0; stat < Save_Limits::NUM_STATS; ++stat) {
        SCOPED_TRACE("stat " + std::to_string(stat));
        startOver();
        Game_Hero& ember = hero(0);
        playUpTo(MQ4_CASTLERETURN2);
        ember.equipWeapon(worstFor(stat, DB_Weapons::exists, DB_Weapons::getWeapon, ember.getWeaponType()));
        for (int slot = 1; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot)
            ember.equipArmor(slot, worstFor(stat, DB_Armors::exists, DB_Armors::getArmor));
        // HP and MP are emptied so that only the stat's own limit is at stake. With HP full,
        // taking one from the maximum would leave HP above it, which is refused for a different
        // reason.
        ember.setHP(0);
        ember.addMP(-ember.getMP());
        ASSERT_TRUE(Game_System::saveData(SLOT));
        // Shows that the limit is actually reached by a hero that play can dress, so the step
        // below it is exactly one point.
        EXPECT_EQ(Save_Limits::statsOf(ember)[stat], Save_Limits::lowest(HERO1)[stat]);
        EXPECT_EQ(Save_Slot(SLOT).getState(), State::Good);

        list("HERO1Stats")[places[stat]] = std::get<double>(list("HERO1Stats")[places[stat]]) - 1;
        EXPECT_EQ(Save_Slot(SLOT).getState(), State::Damaged);
    }
}

/// The armour piece, at any level it can have, that guards most against the first ailment.
Game_Inventory stoutestArmour() {
    Game_Inventory stoutest = {-1, -1};
    double most = 0;
    for (int id = 0; id < 1000; ++id) {
        if (!DB_Armors::exists(id))
            continue;
        for (int level = 0; level <= DB_Armors::getArmor(id, 1).getMaxLevel(); ++level) {
            const Game_Equipment piece = DB_Armors::getArmor(id, level);
            // Not all armour has guards, so their presence is tested before the first one is read.
            // On a tie the earlier piece is kept.
            if (const auto& guards = piece.getGuardStatus(); guards && (*guards)[0] > most) {
                most = (*guards)[0];
                stoutest = {id, level};
            }
        }
    }
    return stoutest;
}

TEST_F(Saves, AResistanceAtTheMostThatArmourGivesIsAccepted) {
    startOver();
    playUpTo(MQ4_CASTLERETURN2);
    for (int slot = 1; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot)
        dress(hero(0), slot, stoutestArmour());
    ASSERT_TRUE(Game_System::saveData(SLOT));
    // Makes sure that the armour raised the resistance above the hero's own; otherwise the slot
    // would be good without the upper limit being tried.
    EXPECT_GT(hero(0).getStatusResists()[0], DB_Hero::getHero(HERO1).getStatusResists()[0]);
    EXPECT_EQ(Save_Slot(SLOT).getState(), State::Good);
}

TEST_F(Saves, EveryStatusThatAPieceLendsIsAccepted) {
    std::vector<Game_Inventory> lenders;
    for (int id = 0; id < 1000; ++id) {
        if (DB_Weapons::exists(id) && !DB_Weapons::getWeapon(id, 1).getAutoStatus().empty())
            lenders.push_back({id, 1});
        // Armour is tried at both ends of its levels, as what it lends may depend on the level. A
        // piece whose top level is 1 is listed twice, which merely repeats its check.
        for (const int level : {1, DB_Armors::getArmor(id, 1).getMaxLevel()})
            if (DB_Armors::exists(id) && (!DB_Armors::getArmor(id, level).getAutoStatus().empty() ||
                                          !DB_Armors::getArmor(id, level).getCritStatus().empty()))
                lenders.push_back({id, level});
    }
    // Guards against an empty loop: if the tables stopped reporting statuses, the checks below
    // would pass without running.
    ASSERT_GT(lenders.size(), 10);
    for (const Game_Inventory piece : lenders) {
        SCOPED_TRACE(piece.id);
        startOver();
        // A weapon goes to the hero who wields its kind.
        int place = 0;
        // For armour the first condition fails at once and the first hero is used. For a weapon
        // the search has no other end, so someone in the opening party must wield its kind.
        while (DB_Weapons::exists(piece.id) &&
               DB_Weapons::getWeapon(piece.id, 1).getWeaponType() != hero(place).getWeaponType())
            ++place;
        Game_Hero& ember = hero(place);
        playUpTo(MQ4_CASTLERETURN2);
        if (DB_Weapons::exists(piece.id))
            ember.equipWeapon(piece);
        else
            for (int slot = 1; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot)
                dress(ember, slot, piece);
        // The piece must really have lent a status once worn, or a good slot would show nothing.
        ASSERT_FALSE(ember.getAutoStatus().empty() && ember.getCritStatus().empty());
        ASSERT_TRUE(Game_System::saveData(SLOT));
        EXPECT_EQ(Save_Slot(SLOT).getState(), State::Good);
    }
}

// Save_Limits::lowest is expected to equal what the worst equipment leaves. A talent or item that
// took from a stat could bring an honest hero under that limit, and the save would then be
// refused.
TEST_F(Saves, TalentsAndPermanentGainsOnlyEverAdd) {
    // So a stat's lowest is that of the tables and the equipment alone.
    for (int heroID = HERO1; heroID <= HERO4; ++heroID)
        for (int tClass = 0; tClass < DB_Talent::MAX_CLASS; ++tClass)
            for (int level = 0; level < DB_Talent::MAX_LEVEL; ++level)
                for (const Game_Talent& node : DB_Talent::getTalents(heroID, tClass, level, 0)) {
                    // The choices offered by a node are checked along with the node itself. The
                    // list is a copy, so adding the node leaves the table's own entry alone.
                    std::vector<Game_Talent> options = node.choose;
                    options.push_back(node);
                    for (const Game_Talent& option : options)
                        EXPECT_TRUE(option.type == DB_Talent::T_SPELL || option.type == DB_Talent::T_CHOOSE ||
                                    option.inc >= 0);
                }
    for (int id = 1100; id < 1200; ++id) {
        const Game_Item item = DB_Items::getItem(id);
        for (const int gain :
             {item.getStatHP(), item.getStatMP(), item.getStatAtk(), item.getStatMag(), item.getStatSpd()})
            EXPECT_GE(gain, 0) << id;
    }
}

// Takes heroes and guests straight from the tables, before any equipment. It fails if a new entry
// has a name that the rename rules reject or a stat under its own limit.
TEST_F(Saves, EveryHeroAndGuestAsTheTablesMakeThemIsAccepted) {
    for (int id = 0; id < 100; ++id) {
        if (!DB_Hero::exists(id) || id == RITA)
            continue;
        SCOPED_TRACE(id);
        const Game_Hero fresh = DB_Hero::getHero(id);
        const Save_Limits::Stats stats = Save_Limits::statsOf(fresh);
        const Save_Limits::Stats lowest = Save_Limits::lowest(id);
        for (int stat = 0; stat < Save_Limits::NUM_STATS; ++stat)
            EXPECT_LE(lowest[stat], stats[stat]);
        EXPECT_TRUE(Save_Limits::isTypeable(fresh.getUnitName()));
    }
}

TEST_F(Saves, AnOddSlotIsStillGood) {
    // These oddities must load, in contrast to the near misses refused earlier: 80 map nodes are
    // too few yet accepted, while one too many is damage, and an unknown key is ignored.
    forEach({
                [&] { list("mMapNodes").resize(80); },
                // A chest of two things is listed twice.
                [&] {
                    list("treasure") = numbers({43, 43});
                },
                // A clock set back leaves fewer than none.
                [&] { saved()["itemCollect"] = -4.; },
                [&] { saved()["itemCollectDate"] = StoreValue(); },
                [&] { list("HERO1Stats")[0] = ""; },
                [&] { list("HERO1Stats")[0] = "Дракон 竜"; },
                [&] { saved()["somethingNew"] = true; },
            },
            [&] {
                EXPECT_TRUE(reload());
                // Only the first edit shortens the list, and the load fills its 80 nodes up to 83.
                // For the other edits this confirms that the count is unchanged.
                EXPECT_EQ(party().getMapNodes().size(), 83);
            });
}
