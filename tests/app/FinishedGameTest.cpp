/*
 * Brings a game to its fullest state through the game's own operations, then saves it in the save
 * window and loads it again. finishTheGame() works on the shared party and heroes: quests, chests
 * and collections first, then talents and equipment, and last the filler that takes up the rest of
 * the bag. The test checks that the expected limits have been reached before it saves, since a
 * smaller game would prove little.
 */
#include "core/AchievementIds.h"
#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "core/party/Party_Gifts.h"
#include "core/saves/Save_Limits.h"
#include "core/saves/Save_Slot.h"
#include "core/screens/Window_Menu_Save.h"
#include "enemies/DB_Enemy_Bestiary.h"
#include "minigames/cards/DB_Card.h"
#include "minigames/cards/DB_Card_Opponent.h"
#include "minigames/fishing/DB_Fish.h"
#include "minigames/pet/DB_Pet.h"
#include "playtest/Rig.h"
#include "talents/DB_Talent.h"
#include "talents/Game_Class_Level.h"
#include "town/DB_Events.h"
#include "town/Town_Services.h"
#include "units/DB_Armors.h"
#include "units/DB_Weapons.h"
#include "world/DB_Treasure.h"
#include "world/Game_DTreasure.h"

#include <gtest/gtest.h>

namespace {

// The loops try ids from 0 up to this bound and ask the tables which of them exist. It must stay
// above the highest id in use, or content beyond it would be passed over without a failure.
constexpr int ID_BOUND = 10'000;

/// The level at which an upgrade stops.
int topLevel(int id) {
    // A piece of level 1 is enough to ask, as the top level is read from the piece and not from
    // its present level.
    return DB_Object::getEquip({id, 1}).getMaxLevel();
}

/// Every chest's contents, all told.
std::size_t chestEntries() {
    // Counts items and not chests: a chest with three items adds 3, and an id without a treasure
    // adds 0.
    std::size_t entries = 0;
    for (int id = 0; id < ID_BOUND; ++id)
        entries += DB_Treasure::exists(id) ? DB_Treasure::getTreasure(id).arrItems.size() : 0;
    return entries;
}

std::vector<Game_Hero*> everyHero() {
    std::vector<Game_Hero*> heroes;
    // Inactive heroes are included, so that talents and equipment are raised for them as well. The
    // pointers are borrowed from the two lists and must not outlive the heroes there.
    for (auto* list : {&Game_System::Hero, &Game_System::Hero_Inactive})
        for (const auto& hero : *list)
            heroes.push_back(&*hero);
    return heroes;
}

void completeEveryQuest() {
    // Follows the main chain from the current quest, reading the next id before moving on, until
    // it meets NO_QUEST.
    for (int quest = party().getMainQuest(); quest != DB_Events::NO_QUEST;) {
        const int next = DB_Events::getQuest(quest).nextId;
        party().progressMainQuest(quest, next);
        quest = next;
    }
    // Runs after the main chain, so the quests finished there are skipped here as complete. A side
    // quest has to be set before it can be progressed.
    for (int quest = 0; quest < ID_BOUND; ++quest)
        if (DB_Events::isQuest(quest) && !party().isQuestComplete(quest)) {
            party().setSideQuest(quest);
            party().progressSideQuest(quest, DB_Events::getQuest(quest).nextId);
        }
}

void learnEveryTalent() {
    for (Game_Hero* hero : everyHero())
        for (int tClass = 0; tClass < DB_Talent::MAX_CLASS; ++tClass)
            for (int level = 0; level < DB_Talent::MAX_LEVEL; ++level) {
                if (hero->getTalentAt(tClass, level) == DB_Talent::TALENT_LOCKED)
                    hero->talentUnlock(tClass, level);
                Game_Class_Level grid(*hero, tClass, level);
                // Grants the cost of the first option at the step reached, then learns, until the
                // grid is complete. Mastery is awarded after that.
                while (!grid.isComplete()) {
                    hero->addEXP(grid.optionsAt(grid.learned()).front().cost);
                    grid.learn();
                }
                grid.awardMastery();
            }
}

/// Wears the piece, raises it at the armory to its top level and puts a copy of it in the bag; it stays worn.
void raiseToTop(Game_Hero& hero, int slot, int id) {
    hero.wear(slot, {id, 1});
    // As the equipment screen does; what it takes off has been raised already.
    if (slot > 0)
        hero.takeOffIncompatible(slot);
    // The cost goes into the bag just before each upgrade, so the armory can be paid. If an
    // upgrade adds one level, a piece with top level 5 takes four rounds from level 1.
    while (hero.getWorn(slot).level < topLevel(id)) {
        party().addInventory(DB_Object::getEquip(hero.getWorn(slot)).getUpgradeCost());
        // A failure here leaves this function alone, and the loops of raiseEveryPiece() go on; the
        // test therefore asks for fatal failures itself.
        ASSERT_EQ(Town_Services::upgrade(hero, slot), Town_Services::Outcome::Done) << id;
    }
    party().addInventory(hero.getWorn(slot));
}

void raiseEveryPiece() {
    // Slot 0 takes weapons, and just those of the hero's own type. Armour is tried in each slot
    // from 1 to NUM_ARMOR_SLOTS, so one piece of armour leaves a copy per hero and slot, as far as
    // the bag takes them.
    for (int id = 0; id < ID_BOUND; ++id) {
        if (DB_Weapons::exists(id))
            for (Game_Hero* hero : everyHero())
                if (DB_Weapons::getWeapon(id, 1).getWeaponType() == hero->getWeaponType())
                    raiseToTop(*hero, 0, id);
        if (DB_Armors::exists(id))
            for (Game_Hero* hero : everyHero())
                for (int slot = 1; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot)
                    raiseToTop(*hero, slot, id);
    }
}

/// Touches the chest as the hero walking into it does, with its key in hand.
void openChest(int id) {
    Game_DTreasure chest(DB_Treasure::getTreasure(id));
    // A key is added for a locked chest when the bag holds none.
    if (const int key = chest.getTreasure().key; key != Game_Treasure::NONE && party().numInventory(key) == 0)
        party().addInventory({key, 1});
    // The hero stands on the chest's own coordinates, so that the check finds the two touching.
    Game_DUnit hero("", 1, 1);
    hero.x = chest.x;
    hero.y = chest.y;
    EXPECT_EQ(chest.runCheckPlayer(hero), Game_DTreasure::Answer::Opened) << id;
}

/// A game in which the player has done everything there is to do, through the game's own operations.
void finishTheGame() {
    completeEveryQuest();
    for (int id = 0; id < ID_BOUND; ++id) {
        if (DB_Treasure::exists(id))
            openChest(id);
        if (DB_Enemy::isRecordable(id))
            party().addBestiary(id);
        if (DB_Fish::isRare(id)) {
            party().addFish(id);
            Game_System::addAchievement(DB_Achievements::ACH_FISH);
        }
        if (DB_Card::isCard(id))
            party().addInventory({id, 5});
        if (DB_Object::getType(id) == DB_Object::tPET && DB_Object::exists(id))
            party().addInventory({id, 3});
    }
    for (const int opponent : DB_Card_Opponent::allOpponents())
        party().addCardEvent(opponent);
    for (int rank = 0; rank < DB_Card::NUM_D; ++rank)
        for (int win = 0; win < 50; ++win)
            party().addCardStatusOn(rank);
    for (int place = 0; place < 5; ++place)
        party().setArrPetOn(place, DB_Pet::LAST_PART);
    for (int track = 1; track <= 3; ++track)
        party().setArrSkiTrack(track, 60'000);
    party().setRTSLevel(7);
    party().addHelp(DB_Events::TUT_PET);
    party().addHelp(DB_Events::TUT_CARD);
    party().setExItemCollectNum(Party_Gifts::MAX_COLLECT);
    party().addGold(99'999'999);

    learnEveryTalent();
    raiseEveryPiece();
    // Comes after the other additions, so that the filler takes just the space they left and the
    // bag ends up full.
    while (party().invSpaceAvailable())
        party().addInventory({DB_Armors::EARTH1, 1});
    for (int id = 0; id < DB_Achievements::NUM_ACHIEVEMENTS; ++id)
        for (int count = 0; count < 200; ++count)
            Game_System::addAchievement(id);
}

} // namespace

TEST(FinishedGame, SavesThroughTheSaveWindowAndLoadsAsGood) {
    Rig rig;
    DB_Data::runInit();
    finishTheGame();
    // Helpers that stop at a failed ASSERT return to their caller, so without this line the test
    // would go on with a half-finished game.
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_EQ(party().getTreasureData().size(), chestEntries());
    ASSERT_EQ(party().getNumEquip(), Party_Bags::INV_SLOTS);
    ASSERT_EQ(party().getQuestArr().size(), Save_Limits::quests());
    ASSERT_EQ(party().getBestiary().size(), Save_Limits::bestiary());
    for (const int id : {DB_Achievements::ACH_WANTED1, DB_Achievements::ACH_BESTIARY, DB_Achievements::ACH_LOCK,
                         DB_Achievements::ACH_FISH, DB_Achievements::ACH_SLAYER})
        EXPECT_TRUE(Game_System::achieved(id)) << id;

    const Ref<Node> scene = make<Node>();
    Game_System::sceneChange(*scene);
    scene->add<Window_Menu_Save>();
    // The button numbered 1 writes slot 2, which is the slot checked and loaded below.
    rig.click("[SAVE FILE 1]");
    rig.click("YES");
    EXPECT_TRUE(rig.shows("SAVE COMPLETE!"));
    ASSERT_EQ(Save_Slot(2).getState(), Save_Slot::State::Good);

    // Sets the data up anew, so that the counts below come from the file and not from the game
    // still in memory.
    DB_Data::runInit();
    ASSERT_TRUE(Game_System::loadData(2));
    EXPECT_EQ(party().getTreasureData().size(), chestEntries());
    EXPECT_EQ(party().getNumEquip(), Party_Bags::INV_SLOTS);
}
