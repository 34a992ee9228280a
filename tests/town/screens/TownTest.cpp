/*
 * Drives the town scene and its windows by clicks and reads the outcome from the screen and the
 * party. The fixture replaces the makers of neighbouring screens with stubs that record each
 * visit, so leaving for the map or the card hall needs no real screen. Tests set up party state,
 * enter the town, and then click labels, or fixed points where the place itself matters. Many
 * clicks depend on the one before, because windows lie over each other and a quick second click
 * can be taken for a double click.
 */
#include "runtime/audio/Mixer.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "support/OnScreen.h"
#include "town/DB_Events.h"
#include "town/DB_Job.h"
#include "town/Game_Arena_Event.h"
#include "town/screens/Scene_Town.h"
#include "town/screens/Window_Selection_Arena.h"
#include "town/screens/Window_Town_Quest.h"
#include "ui/Screens.h"
#include "ui/Window_Stats.h"
#include "units/ItemIds.h"
#include "units/WeaponIds.h"

namespace {

using enum DB_Events::Id;
using enum DB_Items::Id;

class Town : public OnScreen {
protected:
    Town() {
        // The stub notes which node the town hands over and returns an empty node for the scene to
        // use.
        screens.map = [this](int node) {
            heard.push_back(node);
            return make<Node>();
        };
        screens.cardHall = [this] {
            ++hallVisits;
            return make<Node>();
        };
    }

    // Ten frames pass after the change of scene before a test goes on. Calling it again builds a
    // new town, which reads the party's quests afresh.
    void enter(int node = DB_Map::SMALLTOWN) {
        Game_System::sceneChange(*make<Scene_Town>(node));
        rig.wait(10);
    }

    void visit(std::string_view service) {
        enter();
        rig.click("Shop");
        rig.click(service);
    }

    /// By place in the tavern's grid of portraits.
    void talkTo(int place) { rig.click(Point{496.0 + 64 * place, 160}); }

    // This point lies on the inn's button and, once the question is open, on its YES. A click here
    // reaches whichever is on top, which a click by label could not show.
    static constexpr Point YES_OVER_INN = {328, 264};
    static constexpr Point QUANTITY_UP = {728, 296};

    int hallVisits = 0;
    // Members are built in this order and torn down in reverse, so injected goes before the
    // screens it was built from. Tests still assign to screens later and rely on the town seeing
    // the change.
    Screens screens = Screens::get();
    Injected<const Screens> injected{screens};
};

TEST_F(Town, TheInnHealsForFiftyGoldAndRefusesAtFortyNine) {
    hero(1).setHP(1);
    party().setGold(49);
    enter();
    rig.click("Inn: 50 G");
    EXPECT_TRUE(rig.shows("Not enough GOLD!"));
    EXPECT_FALSE(rig.shows("Take a rest?"));

    party().setGold(50);
    // The first click opens the question and the second lands on YES at once. If that counted as
    // an answer, the party would be healed and NO would come too late.
    rig.click(YES_OVER_INN);
    rig.click(YES_OVER_INN); // a double click is no answer
    rig.click("NO");
    EXPECT_EQ(hero(1).getHP(), 1);

    rig.click("Inn: 50 G");
    // While the question is open the shop beneath must not react; the fee was checked when the inn
    // was clicked, and YES takes all 50 gold.
    rig.click(Point{220, 220}); // the shop, where the fee could be spent
    rig.click("YES");
    EXPECT_EQ(hero(1).getHP(), hero(1).getMAXHP());
    EXPECT_EQ(party().getGold(), 0);

    // The fee is there again, so the missing question can only come from the party being asleep.
    party().setGold(50);
    rig.click(YES_OVER_INN); // the party is asleep
    EXPECT_FALSE(rig.shows("Take a rest?"));
}

TEST_F(Town, ArrivingCompletesTheMainQuestAndPlaysItsIntroOnce) {
    party().setMainQuest(MQ1_SMALLTOWN);
    enter();
    EXPECT_EQ(party().getMainQuest(), MQ1_DARGON);
    EXPECT_TRUE(rig.shows("SKIP"));
    // On the second arrival MQ1_DARGON is the current quest, which this town does not complete, so
    // neither the quest nor the intro moves on.
    enter();
    EXPECT_EQ(party().getMainQuest(), MQ1_DARGON);
    EXPECT_FALSE(rig.shows("SKIP"));
}

TEST_F(Town, TheMapComesThirtyFramesAfterTheExit) {
    party().setCurrMap(DB_Map::PORTTOWN);
    enter(DB_Map::PORTTOWN);
    rig.click("Exit to Map");
    // One frame short of the countdown nothing may have been reported; the single frame after it
    // brings the map.
    rig.wait(Scene_Town::COUNTDOWN_TIMER - 1);
    EXPECT_TRUE(heard.empty());
    rig.wait();
    EXPECT_EQ(heard, std::vector<int>{DB_Map::PORTTOWN});
}

TEST_F(Town, ThePetWaitsForItsQuestAndTheCardHallDoesNot) {
    // Stays empty until the town opens the pet screen, so testing it as a bool tells whether that
    // happened.
    std::function<void()> closePet;
    screens.pet = [&](Window_Base*, std::function<void()> closed) {
        closePet = std::move(closed);
        return make<Node>();
    };
    enter();
    rig.click("Pet");
    EXPECT_FALSE(closePet);

    party().completeQuest(SQ_SMALLTOWN1);
    enter(DB_Map::CASTLE);
    rig.click("Pet");
    // The gold changes while the pet screen is open. The town has to redraw its purse when the
    // closing callback runs, or the old sum would stay.
    party().setGold(4321);
    closePet();
    EXPECT_TRUE(rig.shows("4321"));

    rig.click("Card Battle");
    EXPECT_EQ(hallVisits, 1);
}

TEST_F(Town, TheBoardPagesAndAcceptingAJobReplacesTheLast) {
    // With the main quests done and SP_G3 in the bag, SQ_G ends the list. More than five jobs are
    // needed so that it falls on a later page.
    for (const Game_Quest& quest : DB_Events::mainQuests())
        party().completeQuest(quest.id);
    party().addInventory({SP_G3, 1});
    const std::vector<int> jobs = DB_Job::getAvailableJobs(DB_Map::SMALLTOWN);
    ASSERT_GT(jobs.size(), 5);
    const std::string_view lastTitle = DB_Events::getQuest(SQ_G).qtitle;

    enter();
    rig.click("Mercenary Inc");
    EXPECT_FALSE(rig.shows(lastTitle));
    rig.click(DB_Events::getQuest(jobs[0]).qtitle);
    rig.click("Accept");
    EXPECT_EQ(party().getSideQuest(), jobs[0]);
    // The accepted job's row is now found by this label. Its poster offers no Accept, since it is
    // already taken.
    rig.click("[Current Quest]");
    EXPECT_FALSE(rig.shows("Accept"));
    rig.click("BACK");

    // Turns the board to its next page, where the accepted job's row is out of sight. Declining
    // there must leave that job in place, while accepting replaces it.
    rig.click(Point{352, 416});
    EXPECT_FALSE(rig.shows("[Current Quest]"));
    rig.click(lastTitle);
    rig.click("Decline");
    EXPECT_EQ(party().getSideQuest(), jobs[0]);
    rig.click(lastTitle);
    rig.click("Accept");
    EXPECT_EQ(party().getSideQuest(), SQ_G);
    EXPECT_TRUE(rig.shows("[Current Quest]"));
}

TEST_F(Town, EveryPosterFits) {
    for (const Game_Quest& quest : DB_Events::sideQuests()) {
        const auto poster = scene->add<Window_Town_Quest>(quest.id, nullptr);
        // The mark for a current quest is added so that the poster is tested with that text on it
        // too.
        poster->addCurrentQuest();
        // A text may overflow only if it is listed among the missing assets.
        for (const auto& shown : rig.texts())
            EXPECT_TRUE(!shown.overflows || rig.missingAssets().contains(shown.text)) << shown.text;
        EXPECT_LE(quest.getRewards().size(), 4) << quest.qtitle;
        // Without closing it, the next round would read this poster's texts as well.
        poster->close();
    }
}

TEST_F(Town, TheTavernsCompanyFollowsTheStory) {
    std::vector<std::string> talks;
    screens.talkMenu = [&](std::string_view name) {
        talks.emplace_back(name);
        return make<Node>();
    };
    party().completeQuest(MQ1_DARGON);
    party().completeQuest(MQ1_PLAINS);
    enter();
    rig.click("Mercenary Inc");
    // Four places are clicked but three talks are expected: at this point of the story one of them
    // opens none.
    for (int place = 0; place < 4; ++place)
        talkTo(place);
    EXPECT_EQ(talks, (std::vector<std::string>{"CS_C1_ST_Duzeraz_NPC2", "CS_C1_ST_Zozizu_NPC", "CS_C1_ST_Bengal_NPC"}));
}

TEST_F(Town, BuyingAndSellingMoveGoldAndGoods) {
    // Any potions the party starts with would spoil the counts below.
    party().getInvHeal().clear();
    party().setGold(140);
    visit("Buy");
    EXPECT_FALSE(rig.shows("BUY"));
    rig.click("Heal Potion I");
    // Raises the amount from 1 to 2. At 50 gold each the pair takes 100 of the 140, and the 40
    // left cannot pay for another two.
    rig.click(QUANTITY_UP);
    EXPECT_TRUE(rig.shows("Total Price: 100 G"));
    rig.click("BUY");
    EXPECT_TRUE(rig.shows("Bought Heal Potion I x 2."));
    rig.click("BUY");
    EXPECT_TRUE(rig.shows("Not enough Gold!"));
    EXPECT_EQ(party().getGold(), 40);
    EXPECT_EQ(party().numInventory(HPOT1), 2);

    rig.click("BACK");
    rig.click("Sell");
    rig.click("Heal Potion I");
    rig.click(QUANTITY_UP);
    rig.click("SELL");
    EXPECT_EQ(party().numInventory(HPOT1), 0);
    EXPECT_FALSE(rig.shows("SELL"));
    rig.click("BACK");
    rig.click("BACK");
    // Both potions were sold at 12 each: 40 + 24 = 64.
    EXPECT_TRUE(rig.shows("64"));
}

TEST_F(Town, TheShopsSheetsEndAboveTheHelpLineAndThePurse) {
    constexpr double HELP_LINE = 416;
    // The amount is also the text by which the purse is found on the screen further down.
    party().setGold(140);
    const std::string weapon = hero(0).getEWeapon().invName();
    for (const std::string_view service : {"Buy", "Sell", "Armory"}) {
        visit(service);
        // The armory shows its sheet after a hero and then a piece are chosen; the two shop lists
        // show it as soon as a ware is.
        if (service == "Armory") {
            rig.click(hero(0).getUnitName());
            rig.click(weapon);
        } else {
            rig.click("Heal Potion I");
        }
        const Rect sheet = rig.require<Window_Stats>("the sheet").boundsIn(stage());
        EXPECT_EQ(sheet.y, 80);
        EXPECT_LE(sheet.bottom(), HELP_LINE) << service;
        const Rect purse = rig.findText("140").value().box;
        EXPECT_FALSE(sheet.intersects(purse)) << service;
    }
}

TEST_F(Town, WhatCannotBeSoldNeverSlidesIntoTheSelection) {
    // Selling the single HPOT1 moves the selection on to HPOT2. When that is sold too, STATHP is
    // left, and it must not be selected, so the SELL button goes away.
    party().getInvHeal() = {{HPOT1, 1}, {HPOT2, 1}, {STATHP, 1}};
    visit("Sell");
    rig.click("Heal Potion I");
    rig.click("SELL");
    rig.click("SELL");
    EXPECT_EQ(party().numInventory(HPOT2), 1) << "a double click sells only what was chosen";
    // Long enough that the next click is a new one and not the second half of a double click.
    rig.wait(FRAMES_PER_SECOND);
    rig.click("SELL");
    EXPECT_TRUE(rig.shows("Sold Heal Potion II."));
    EXPECT_FALSE(rig.shows("SELL"));
}

TEST_F(Town, AWeaponGoesThroughItsLastLevelIntoTheNextTier) {
    hero(0).equipWeapon({DB_Weapons::SWD_ATK1, 10});
    const std::string name = hero(0).getEWeapon().invName();
    // Exactly enough for both steps, from level 10 to 11 and from there to SWD_ATK2 at level 1, so
    // the bag must end up empty.
    party().getInvComponent() = {{UPGRADE1, 12}, {COMPONENT1, 1}};
    visit("Armory");
    rig.click(hero(0).getUnitName());
    rig.click(name);
    rig.click("UPGRADE");
    EXPECT_TRUE(rig.shows("Level: 11 > 1"));
    rig.click("UPGRADE");

    EXPECT_EQ(hero(0).getEWeapon(), (Game_Inventory{DB_Weapons::SWD_ATK2, 1}));
    // The message names the sword as it was before the step, which is why the name is read at the
    // start.
    EXPECT_TRUE(rig.shows("Upgraded " + name + "."));
    EXPECT_TRUE(party().getInvComponent().empty());
    EXPECT_FALSE(rig.shows("UPGRADE"));
}

TEST_F(Town, ARecipeIsCombinedAndAPieceDismantled) {
    for (const Game_Inventory pair : {Game_Inventory{BOMB1, 1}, {IPOISON, 3}, {DB_Weapons::SWD_ATK2, 7}})
        party().addInventory(pair);
    visit("Alchemy");
    rig.click("Bio Vile");
    rig.click("Combine");
    // The only BOMB1 went into the first BPOISON, so this click must make nothing. One of the
    // three IPOISON was used, which leaves the 2 shown.
    rig.click("Combine");
    EXPECT_EQ(party().numInventory(BPOISON), 1);
    EXPECT_TRUE(rig.shows("Grenade x1   [bag: 0]\nRoot x1   [bag: 2]"));

    rig.click("DISMANTLE");
    rig.click("Lv 7");
    rig.click("Dismantle");
    // Refusing keeps the piece and its list of yields on the sheet; the same button then asks
    // again.
    rig.click("NO");
    EXPECT_TRUE(rig.shows("Dismantles into:\n\nScrap Metal x37\nEmerald x1"));
    rig.click("Dismantle");
    rig.click("YES");
    EXPECT_EQ(party().numInventory(UPGRADE1), 37);
    EXPECT_EQ(party().getNumEquip(), 0);
    EXPECT_FALSE(rig.shows("Lv 7"));
}

/// Where the battlers on show stand, left to right.
std::vector<Point> lineUp(const Node& within) {
    // Walks the tree depth first and does not look inside a battler once found. The order is that
    // of the children, and the places are in global coordinates, so nested panels make no
    // difference.
    std::vector<Point> places;
    for (const Ref<Node>& child : within.children()) {
        const auto* clip = dynamic_cast<const Clip*>(child.get());
        if (clip && clip->name().starts_with("mcBattler"))
            places.push_back(clip->localToGlobal());
        else
            std::ranges::copy(lineUp(*child), std::back_inserter(places));
    }
    return places;
}

TEST_F(Town, TheArenaLinesUpFourFiguresCloserThanThree) {
    // These three quests and MQ1_PLAINS unlock the two events shown below.
    for (const int quest : {SQ_SMALLTOWN1, SQ_SMALLTOWN2, SQ_SMALLTOWN3})
        party().completeQuest(quest);
    party().completeQuest(MQ1_PLAINS);
    enter();
    rig.click("Battle Arena");
    rig.click("Small Town Gang");
    // Both rows start at x 384. Four figures stand 96 apart and end at 672, three stand 128 apart
    // and end at 640.
    EXPECT_EQ(lineUp(stage()), (std::vector<Point>{{384, 224}, {480, 224}, {576, 224}, {672, 224}}));
    rig.click("BOSS");
    rig.click("The Small 3");
    EXPECT_EQ(lineUp(stage()), (std::vector<Point>{{384, 224}, {512, 224}, {640, 224}}));
}

TEST_F(Town, TheArenaStartsTheShownEventAndIgnoresLockedOnes) {
    party().completeQuest(MQ1_PLAINS);
    enter();
    rig.click("Battle Arena");
    rig.click("Small Town Gang");
    // Changing the tab drops the event chosen before, so a locked row clicked here finds nothing
    // to start and no Battle button appears.
    rig.click("BOSS");
    // A locked row only looks disabled: it clicks, and reports that it leads nowhere.
    hear(rig.require<Window_Selection_Arena>("the list of events"), Game_Event::SELECTION_CLICKED);
    rig.click("1: ???");
    EXPECT_EQ(heard, std::vector<int>{Window_Selection_Arena::LOCKED});
    EXPECT_EQ(std::ranges::count(Mixer::get().playing(), "Sound_Click"), 1);
    EXPECT_FALSE(rig.shows("Battle!"));
    rig.click("BACK");

    rig.click("Battle Arena");
    rig.click("Small Town Gang");
    // With an event already shown, a locked row leaves it in place, and Battle starts that one.
    rig.click("2: ???");
    rig.click("Battle!");
    EXPECT_EQ(party().getArenaEvent()->getTitle(), "Small Town Gang");
}

} // namespace
