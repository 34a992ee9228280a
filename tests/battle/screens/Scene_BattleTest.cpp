/*
 * Plays battles on the real battle screen, clicking on texts and points as a player does and
 * reading back what is drawn, what is heard and what became of the party. BattleScene sets one
 * very strong hero against a troop and swaps the screens that follow a battle for empty nodes that
 * note where the party went. TimeTrack fights without that setup and places the turn counters by
 * hand. In both, fight() returns only once a command is awaited, since there is no button to click
 * before that.
 */
#include "battle/screens/Scene_Battle.h"
#include "battle/screens/Window_Battle_Track.h"

#include "core/AchievementIds.h"
#include "enemies/EnemyIds.h"
#include "minigames/pet/screens/Game_Pet_Effect.h"
#include "runtime/audio/Mixer.h"
#include "runtime/display/DrawList.h"
#include "runtime/display/Picture.h"
#include "runtime/render/Painter.h"
#include "support/OnScreen.h"
#include "town/DB_Events.h"
#include "ui/Screens.h"
#include "units/DB_Items.h"
#include "units/DB_Spells.h"
#include "units/HeroIds.h"
#include "world/DB_Room.h"
#include "world/Dungeon_Spot.h"

using namespace DB_Enemy;
using Status = DB_StatusEffects::Id;

namespace {

// Neighbouring fields differ, so a mix-up on the way back to the room would show in the
// comparison.
constexpr Dungeon_Spot SPOT = {DB_Map::CH1_CAVE1, 2, 1, 3, 100, 200};

class BattleScene : public OnScreen {
protected:
    BattleScene() {
        screens.dungeon = [this](const Dungeon_Spot& spot, bool) {
            returnedTo = spot;
            return make<Node>();
        };
        screens.map = [this](int node) {
            escapedTo = node;
            return make<Node>();
        };
        // One hero, so quick that the enemies seldom get a turn.
        DB_Data::startingParty();
        hero(0).initHP(5000);
        hero(0).setStats(9000, 9000, 9000);
        hero(0).addStatusEffect(Status::FIRST, -1);
    }

    // May be called again within a test, and then replaces the scene that enemy() and clickOn()
    // refer to.
    void fight(std::initializer_list<int> enemies) {
        battle = make<Scene_Battle>(Encounter{{enemies.begin(), enemies.end()},
                                              SPOT.dungeon,
                                              SPOT.floor,
                                              SPOT.cellX,
                                              SPOT.cellY,
                                              SPOT.heroX,
                                              SPOT.heroY,
                                              DB_Room::getBGBattle(0)});
        Game_System::sceneChange(*battle);
        awaitCommand();
    }

    void awaitCommand() {
        // Gives up after the rig's patience, and the check for the Skip button then fails instead
        // of the test hanging.
        for (int frame = 0; frame < Rig::PATIENCE && !battle->battle().activeHero(); ++frame)
            rig.wait();
        ASSERT_TRUE(rig.shows("Skip"));
    }

    Game_Enemy& enemy() { return battle->battle().field().enemies().front(); }
    void clickOn(const Game_Unit& unit) { rig.click(battle->battlerOf(unit).getPos()); }

    /// Whether the unit's body is drawn whole.
    bool isShown(const Game_Unit& unit) {
        // Relies on the body being the second child of a battler. A figure can be hidden by fading
        // or by blinds, so both are looked at.
        const Node& figure = *battle->battlerOf(unit).children().at(1);
        return figure.alpha == 1 && figure.blinds == 0;
    }

    /// The names of the status icons over the unit.
    std::vector<std::string> iconsOver(const Game_Unit& unit) {
        std::vector<std::string> icons;
        // A named std::function rather than a plain lambda, because it calls itself for the
        // children.
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            if (const auto* picture = dynamic_cast<const Picture*>(&node);
                picture && picture->name().starts_with("mcStatus"))
                icons.push_back(picture->name());
            for (const auto& child : node.children())
                visit(*child);
        };
        visit(battle->battlerOf(unit));
        return icons;
    }

    Screens screens = Screens::get();
    // Bound before the constructor's body sets the two hooks, so it must refer to the member above
    // and not to a copy. The member order matters for the same reason.
    Injected<const Screens> injection{screens};
    Ref<Scene_Battle> battle;
    std::optional<Dungeon_Spot> returnedTo;
    std::optional<int> escapedTo;
};

} // namespace

TEST_F(BattleScene, AVictoryPaysAndLeadsBackToTheRoom) {
    fight({SLIME1});
    rig.click("Attack");
    EXPECT_TRUE(rig.shows("Click on an ENEMY to cast Attack"));
    clickOn(enemy());
    rig.until("ITEMS RECEIVED:");
    EXPECT_TRUE(rig.shows("15 Gold"));
    // The party starts with 100 and the slime pays 15.
    EXPECT_EQ(party().getGold(), 115);
    rig.click("EXIT");
    EXPECT_EQ(returnedTo, SPOT);

    // The test's own reference keeps the scene alive after the exit. Once that is dropped, the
    // hero, who outlives the scene, must no longer point at its battler.
    battle.reset();
    rig.wait(2);
    EXPECT_EQ(hero(0).getBattler(), nullptr);
}

TEST_F(BattleScene, ADefeatCostsATenthOfTheGoldAndLeadsToTheMap) {
    fight({SERAPH});
    // The hero falls while the command is awaited, so the battle takes note only after the turn is
    // skipped.
    hero(0).dmgHP(9999);
    rig.click("Skip");
    rig.until("The party lost 10 Gold,");
    rig.click("ESCAPE");
    EXPECT_EQ(escapedTo, SPOT.dungeon);
    EXPECT_EQ(party().getGold(), 90);
    // The escape also heals the party.
    EXPECT_EQ(hero(0).getHP(), 5000);
}

TEST_F(BattleScene, AFlightLeadsBackToTheRoomUnpaid) {
    hero(0).learnSpell(DB_Spells::FLEE);
    // Luck makes the flight certain enough to test: with it even a draw of 0.99 gets away from a
    // slime.
    hero(0).addStatusEffect(Status::LUCK, -1);
    fight({SLIME1});
    rig.click("Skill");
    rig.click("Flee");
    rig.wait(120);
    EXPECT_EQ(returnedTo, SPOT);
    EXPECT_EQ(party().getGold(), 100);
}

TEST_F(BattleScene, AnItemIsSpentOnlyOnceItHasATarget) {
    hero(0).setHP(1000);
    fight({SLIME1});
    rig.click("Item");
    // The stack of potions is found by its count. Choosing it only asks for a target, so after
    // Cancel the click on the hero spends nothing.
    rig.click("x3");
    rig.click("Cancel");
    clickOn(hero(0));
    EXPECT_EQ(party().numInventory(DB_Items::HPOT1), 3);

    rig.click("Item");
    rig.click("x3");
    // A hero's panel serves as a target just like the figure. The potion is gone at once, but the
    // healing shows only after the action has played.
    rig.click("HP"); // the hero's panel
    EXPECT_EQ(party().numInventory(DB_Items::HPOT1), 2);
    rig.wait(90);
    EXPECT_GT(hero(0).getHP(), 1000);
}

TEST_F(BattleScene, ADoubleClickOnCancelDoesNotSkipTheTurn) {
    constexpr Point CANCEL_OVER_SKIP = {730, 384};
    fight({SLIME1});
    rig.click("Attack");
    rig.click(CANCEL_OVER_SKIP);
    // The second click comes too soon after the first and must be ignored, though Skip now lies at
    // that point. After 15 more frames the same click counts.
    rig.click(CANCEL_OVER_SKIP);
    EXPECT_NE(battle->battle().activeHero(), nullptr);
    rig.wait(15);
    rig.click(CANCEL_OVER_SKIP);
    EXPECT_EQ(battle->battle().activeHero(), nullptr);
}

TEST_F(BattleScene, LargeEnemiesKeepClearOfTheHudAndOfEachOther) {
    constexpr Rect FIELD = {96, 64, 400, 310};
    for (const auto troop : std::initializer_list<std::initializer_list<int>>{
             {EX_BOSS_Z, EX_BOSS_RITA},
             {BOSS13_1, BOSS14_1, BOSS15_1},
             {EX_BAT, EX_DOG, SUCCUBUS6, MINOTOR6, ICEGOLEM6, BEHEMOTH6}}) {
        fight(troop);
        std::vector<Rect> bodies;
        for (const Game_Enemy& foe : battle->battle().field().enemies()) {
            const Game_Battler& battler = battle->battlerOf(foe);
            const Rect body = battler.bodyBounds();
            // The body is shrunk by half a pixel on each side, so that bodies which merely touch
            // each other or the edge of the field pass.
            const Point corner = battler.getPos() + Point{body.x + 0.5, body.y + 0.5};
            const Rect placed = {corner.x, corner.y, body.width - 1, body.height - 1};
            EXPECT_TRUE(FIELD.encloses(placed)) << foe.getUnitName();
            // Comparing with the bodies placed so far covers each pair once.
            for (const Rect& other : bodies)
                EXPECT_FALSE(placed.intersects(other)) << foe.getUnitName();
            bodies.push_back(placed);
        }
    }
}

TEST_F(BattleScene, ABombIsChosenFromAListOfItsOwn) {
    hero(0).learnSpell(DB_Spells::TBOMB);
    hero(0).learnSpell(DB_Spells::TBOMB2);
    party().addInventory({DB_Items::BOMB1, 7});
    // The two counts differ so that the labels tell the stacks apart: x7 must be missing from this
    // skill's list and x5 must be there.
    party().addInventory({DB_Items::BOMB2, 5});
    fight({SLIME1});
    rig.click("Skill");
    rig.click("Burst");
    EXPECT_FALSE(rig.shows("x7"));
    rig.click("x5");
    EXPECT_TRUE(rig.shows("D uses "));
    EXPECT_EQ(party().numInventory(DB_Items::BOMB2), 4);
}

TEST_F(BattleScene, ThePetDropsOnTheEnemyAndLeaves) {
    // Leaves the pet as the only entry of the list.
    party().getInvHeal() = {{DB_Items::SUMPET, 1}};
    fight({SERAPH});
    rig.click("Item");
    rig.click("Pet");
    rig.wait(45);
    EXPECT_TRUE(rig.find<Game_Pet_Effect>());
    rig.wait(45);
    EXPECT_FALSE(rig.find<Game_Pet_Effect>());
    EXPECT_LT(enemy().getHP(), enemy().getMAXHP());
}

TEST_F(BattleScene, AnUltimateIsChargedAndCastOnceABattle) {
    hero(0).setLimit(1);
    fight({KOOHII});
    rig.click("Charge");
    awaitCommand();
    rig.click("Dragon's Roar");
    // The click on an enemy is made only if the screen asks for a target.
    if (rig.shows("Click on"))
        clickOn(enemy());
    EXPECT_TRUE(rig.shows("D casts Dragon's Roar."));
    awaitCommand();
    EXPECT_TRUE(Game_System::achieved(DB_Achievements::ACH_H1_LIMIT1));
    // After the cast there is a new command, but Charge is no longer offered in this battle.
    EXPECT_FALSE(rig.shows("Charge"));
}

TEST_F(BattleScene, TheNextFormOfAPoisonedBossCanBeSeenAndStruckUnderTheFirstName) {
    fight({G});
    EXPECT_TRUE(rig.shows("Genericfillername"));
    enemy().addStatusEffect(Status::POISON, 3);
    // Enough for a single tick of the poison to fell the first form.
    enemy().setSlipDamage(999'999);
    // An empty counter keeps the hero's next turn away, which gives the poison time to work.
    hero(0).setTurnCounter(0);
    rig.click("Skip");
    rig.until("the next form", [&] { return enemy().getUnitName() == "Genericusername"; });
    awaitCommand();
    // Leaves time for the change of form to finish before the figure has to be whole.
    rig.wait(60);
    EXPECT_TRUE(isShown(enemy()));
    // The boss bar keeps the name it was given.
    EXPECT_TRUE(rig.shows("Genericfillername"));
    EXPECT_FALSE(rig.shows("Genericusername"));
    rig.click("Attack");
    clickOn(enemy());
    // The bar keeps the old name while the line of help uses the new one.
    EXPECT_TRUE(rig.shows("D attacks Genericusername."));
}

TEST_F(BattleScene, TheNextFormKeepsTheIconsOfTheFirstUntilTheNextStatusTick) {
    fight({KINGSLIME});
    enemy().addStatusEffect(Status::POISON, 3);
    enemy().setSlipDamage(999'999);
    hero(0).setTurnCounter(0);
    rig.click("Skip");
    std::vector<std::string> lastShown;
    rig.until("the next form", [&] {
        // A next form of -1 marks the last form. Until then the icons are noted afresh at each
        // look, so the list ends with those seen just before the change.
        if (enemy().getNextForm() != -1)
            lastShown = iconsOver(enemy());
        return enemy().getNextForm() == -1;
    });
    ASSERT_FALSE(lastShown.empty());
    // The new form has no statuses, yet the old icons stand until the status timer next fires.
    EXPECT_TRUE(enemy().getStatusEffects().empty());
    EXPECT_EQ(iconsOver(enemy()), lastShown);
    constexpr int STATUS_TICK = 11; // frames
    rig.until(
        "the icons of the new form", [&] { return iconsOver(enemy()).empty(); }, STATUS_TICK);
}

TEST_F(BattleScene, ACommandThatComesUnderTheRestingPointerWaitsForItToMove) {
    constexpr Point CANCEL_OVER_SKIP = {730, 384};
    const std::string prompt = "Choose an action for " + hero(0).getUnitName() + ".";
    fight({SLIME1});
    rig.click("Attack");
    rig.click(CANCEL_OVER_SKIP);
    rig.wait(5);
    // Cancel has gone and Skip lies under the pointer, but the prompt stays because the pointer
    // has not moved. One pixel is enough to bring up the help for Skip.
    EXPECT_TRUE(rig.shows(prompt));
    rig.move(CANCEL_OVER_SKIP + Point{1, 0});
    EXPECT_TRUE(rig.shows("Skip: Delay the hero's turn slightly."));
}

TEST_F(BattleScene, ARowThatADoubleClickOnTheCommandMetCanBeChosenAfterwards) {
    constexpr Point SKILL_OVER_LAST_ROW = {544, 380};
    const std::vector<int> skills = {DB_Spells::BASH,        DB_Spells::CLEAVE,          DB_Spells::IMPALE,
                                     DB_Spells::FLAMESTRIKE, DB_Spells::LIGHTNINGSTRIKE, DB_Spells::FIRE1,
                                     DB_Spells::WATER1,      DB_Spells::EARTH1};
    hero(0).setSpells(skills);
    hero(0).setLimit(1); // which offers Charge, and moves Skill over the list's last row
    fight({SLIME1});
    const std::string first = DB_Spells::getSpell(skills.front()).value().getName();
    rig.click(SKILL_OVER_LAST_ROW);
    rig.wait(2);
    rig.click(SKILL_OVER_LAST_ROW); // the second half lands on the last row of the list it opened
    // The list is still open, so the early click chose nothing.
    ASSERT_TRUE(rig.shows(first));
    EXPECT_TRUE(rig.shows("Cancel"));

    rig.wait(30);
    // The pointer has not moved in between. Time alone makes the row clickable again, unlike the
    // help text, which waits for a movement.
    rig.click(SKILL_OVER_LAST_ROW);
    EXPECT_FALSE(rig.shows(first));
    const std::string last = DB_Spells::getSpell(skills.back()).value().getName();
    EXPECT_TRUE(rig.shows("Click on an ENEMY to cast " + last));
}

TEST_F(BattleScene, ACommandClicksTwice) {
    // Counts the sounds playing at this moment, so earlier clicks are included until they have
    // died away.
    const auto clicks = [] { return std::ranges::count(Mixer::get().playing(), "Sound_Click"); };
    fight({SLIME1});
    rig.click("Item");
    EXPECT_EQ(clicks(), 2);
    rig.click("Cancel");
    EXPECT_EQ(std::ranges::count(Mixer::get().playing(), "Sound_Cancel"), 1);
    // Lets the sounds run out, so that the two counted below can only come from Skip.
    rig.wait(60);
    ASSERT_EQ(clicks(), 0);
    rig.click("Skip");
    EXPECT_EQ(clicks(), 2);
}

TEST_F(BattleScene, ARevivedFighterWithoutADeathPoseIsShownAgain) {
    // The party starts with one hero, so the guest becomes hero(1).
    Party_Roster::addGuest(DB_Hero::ZOZIZU);
    // This figure has no death pose to get up from. Death hides it instead, and the revival has to
    // bring it back.
    hero(1).setBattlerGraphic("mcBattlerGoblin");
    hero(1).dmgHP(99'999);
    party().getInvHeal() = {{DB_Items::REVIVE1, 1}};
    fight({SLIME1});
    rig.click("Item");
    rig.click("x1");
    clickOn(hero(1));
    rig.wait(130);
    ASSERT_FALSE(hero(1).isDead());
    EXPECT_TRUE(isShown(hero(1)));
}

TEST_F(BattleScene, TheQuestBossIsNamedOnItsBarAndOverTheSpoils) {
    party().setMainQuest(DB_Events::MQ1_FOREST1);
    fight({BEHEMOTHKING});
    const std::string name = enemy().getUnitName();
    // The name stands at the bar's right end, clear of the HP number at its left.
    const auto shownName = rig.findText(name);
    const auto number = rig.findText(std::to_string(enemy().getHP()));
    ASSERT_TRUE(shownName && number);
    EXPECT_GT(shownName->box.x, number->box.right());
    // Name and number stand on one line.
    EXPECT_NEAR(shownName->box.y, number->box.y, 2);

    rig.click("Attack");
    clickOn(enemy());
    rig.until("ITEMS RECEIVED:");
    const auto line = rig.findText("BOSS DEFEATED: " + name);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->box.x, 160, 2);
    EXPECT_NEAR(line->box.y, 32, 2);
}

TEST_F(BattleScene, ASilencedHeroReadsOfSkillsButCannotOpenThem) {
    hero(0).addStatusEffect(Status::SILENCE, -1);
    fight({SLIME1});
    const Point skill = rig.findText("Skill")->box.centre();
    rig.move(skill);
    EXPECT_TRUE(rig.shows("Skill: Choose a skill to cast."));
    rig.click(skill);
    // The button still explains itself, but a click makes no sound and opens no list, and the
    // commands stay.
    EXPECT_EQ(std::ranges::count(Mixer::get().playing(), "Sound_Click"), 0);
    EXPECT_FALSE(rig.shows("Cancel"));
    EXPECT_TRUE(rig.shows("Skip"));
}

TEST_F(BattleScene, OnlyTheZoomOfOneSlidesOverTheVictors) {
    for (const auto& [zoom, slides] : {std::pair{0, false}, {1, true}, {2, false}}) {
        Game_System::opZoom = zoom;
        // A new camera for each setting, so that none starts from where the last one slid to.
        const Ref<Battle_Camera> camera = scene->add<Battle_Camera>();
        camera->lookAtVictors();
        rig.wait(4 * 60);
        // Zoomed to 1.5 about x 688, and then 48 pixels to the left.
        EXPECT_EQ(camera->x, slides ? 688 * (1 - 1.5) - 48 : 0) << zoom;
        scene->removeChild(*camera);
    }
    // The setting is global and would otherwise reach the tests that follow.
    Game_System::opZoom = 0;
}

namespace {

/// All four heroes, against a troop whose markers are placed by hand.
/// Left of the enemies' markers, where their numbers stand.
constexpr double TIME_TRACK_X = 24;

class TimeTrack : public OnScreen {
protected:
    void fight(const std::vector<int>& enemies) {
        battle = make<Scene_Battle>(Encounter{{enemies.begin(), enemies.end()},
                                              SPOT.dungeon,
                                              SPOT.floor,
                                              SPOT.cellX,
                                              SPOT.cellY,
                                              SPOT.heroX,
                                              SPOT.heroY,
                                              DB_Room::getBGBattle(0)});
        Game_System::sceneChange(*battle);
        rig.until("a command", [this] { return battle->battle().activeHero() != nullptr; });
    }

    Ref<Scene_Battle> battle;
};

} // namespace

TEST_F(TimeTrack, EnemiesCloseOnTheTrackKeepTheirNumbersApart) {
    // A full turn stands at y 80 and an empty one 256 lower, at 336. A counter at half is at 208.
    constexpr double TOP = 80;
    constexpr double LENGTH = 256;
    // How full each enemy's turn is.
    const std::vector<std::vector<double>> cases = {
        {0.5, 0.5, 0.5}, {0.5, 0.52, 0.54}, {0.54, 0.52, 0.5}, {0.3, 0.9, 0.31, 0.6, 0.61, 0.62}, {0.9, 0.5, 0.1}};
    for (const auto& filled : cases) {
        fight(std::vector<int>(filled.size(), DB_Enemy::GOBLIN1));
        const auto& enemies = battle->battle().field().enemies();
        for (std::size_t i = 0; i < filled.size(); ++i)
            const_cast<Game_Enemy&>(enemies[i]).setTurnCounter(static_cast<int>(filled[i] * Game_Unit::TURN));
        rig.require<Window_Battle_Track>("the time track").showCounters();
        rig.wait();

        std::vector<Rect> numbers(filled.size());
        for (const auto& shown : rig.texts())
            for (std::size_t i = 0; i < filled.size(); ++i)
                if (shown.text == std::to_string(i + 1) && shown.box.x < TIME_TRACK_X)
                    numbers[i] = shown.box;
        for (std::size_t i = 0; i < filled.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "enemy " << i + 1 << " of " << filled.size() << " at " << filled[i]);
            const double marker =
                TOP + LENGTH - LENGTH * static_cast<double>(enemies[i].getTurnCounter()) / Game_Unit::TURN;
            // An entry still empty means that this enemy's number was not found.
            ASSERT_FALSE(numbers[i].empty());
            // Beside its marker, or below it where another number stands, but never over another number.
            EXPECT_GE(numbers[i].y, marker - 1);
            // At worst a number is pushed down by the height of all the others. With three enemies
            // that is two heights.
            EXPECT_LE(numbers[i].y, marker + numbers[i].height * static_cast<double>(filled.size() - 1) + 1);
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(numbers[i].intersects(numbers[j]))
                    << "and enemy " << j + 1 << ": " << numbers[i].y << " " << numbers[i].height << " " << numbers[j].y
                    << " marker " << marker;
            bool alone = true;
            // An enemy is alone if no other marker is nearer than the height of a number. Its own
            // number then has no reason to move and must be level with the marker.
            for (std::size_t j = 0; j < filled.size(); ++j)
                alone = alone && (j == i || std::abs(filled[j] - filled[i]) * LENGTH >= numbers[i].height);
            if (alone) {
                EXPECT_NEAR(numbers[i].y, marker, 1);
            }
        }
    }
}

TEST_F(TimeTrack, TheStarAtTheTopOfTheTrackStandsClearOfTheFourPanels) {
    fight({DB_Enemy::GOBLIN1});
    const auto& ui = rig.require<Window_Battle_UI>("the battle's panels");
    ASSERT_EQ(ui.getChars().size(), 4);
    // The track is drawn below without its place on the screen, so its pixels can be compared with
    // the panels only if it starts at the corner.
    ASSERT_EQ(ui.getTrack().localToGlobal(), (Point{0, 0}));
    const Node& track = *ui.getTrack().children().front();

    // Photographed on black and on white, the track shows where it is opaque.
    const Point size = {Game_System::GAME_PIXEL_WIDTH, Game_System::GAME_PIXEL_HEIGHT};
    DrawList onBlack;
    track.draw(onBlack, {});
    DrawList onWhite;
    // The white goes in first, so that the same commands are then painted over it.
    onWhite.addFill({}, {0, 0, size.x, size.y}, 0xffffff);
    for (const DrawCommand& command : onBlack.commands())
        onWhite.add(command);
    Painter painter;
    const Bitmap black = painter.photograph(onBlack, size, 1);
    const Bitmap white = painter.photograph(onWhite, size, 1);
    // Starts at the bottom of the picture, so a track without one opaque pixel fails the last
    // check.
    int top = static_cast<int>(size.y);
    for (int y = 0; y < static_cast<int>(size.y); ++y)
        for (int x = 0; x < static_cast<int>(size.x); ++x)
            if (0xff - static_cast<int>(((white.row(y)[x] >> 8) & 0xff) - ((black.row(y)[x] >> 8) & 0xff)) >= 128) {
                top = std::min(top, y);
                for (const auto& panel : ui.getChars())
                    EXPECT_FALSE((Rect{panel->x, panel->y, 192, 64}.contains({x + 0.5, y + 0.5})))
                        << "the track at " << x << ", " << y;
            }
    // It still crowns the track, above the line of a full turn.
    EXPECT_LT(top, 80);
}
