/*
 * Runs the dungeon scene as a player meets it: clicks, presses and waits go through the rig, and
 * the checks read the exploration beneath, the party, the music and what was drawn. The fixture's
 * enter builds a scene, makes it the current one and lets it run a little before it hands out the
 * exploration. Tests that go on to another floor, or to the lock puzzle and back, look the scene
 * up again through the rig, because the fixture's own pointer stays with the scene that it
 * entered.
 */
#include "world/screens/Scene_Dungeon.h"

#include "playtest/Explorer.h"
#include "runtime/audio/Mixer.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DrawList.h"
#include "runtime/library/Library.h"
#include "runtime/render/Painter.h"
#include "support/OnScreen.h"
#include "units/SpellIds.h"
#include "world/Camera.h"
#include "world/screens/Game_DMiniMap.h"
#include "world/screens/Window_Menu_Map.h"

namespace {

using enum DB_Map::Id;

constexpr Point SKILL_ICON = {768, 160};
constexpr Point MAP_ICON = {768, 224};

class Dungeon : public OnScreen {
protected:
    Dungeon() { party().setMainQuest(DB_Events::NO_QUEST); }

    // The exploration belongs to the scene kept in `dungeon`, which the next call replaces, so
    // each round of a loop takes a new reference.
    const Game_Exploration& enter(const Dungeon_Spot& spot) {
        dungeon = make<Scene_Dungeon>(spot, Scene_Dungeon::NEW);
        Game_System::sceneChange(*dungeon);
        rig.wait(10);
        return dungeon->exploration();
    }

    Ref<Scene_Dungeon> dungeon;
};

TEST_F(Dungeon, TheTuneGoesOnFromTheStoredPlaceUnlessThatLiesPastItsEnd) {
    const Mixer& mixer = Mixer::get();
    const auto played = [&mixer] { return mixer.position(mixer.music()); };
    const auto length = [](std::string_view tune) { return library().sound(tune)->milliseconds; };

    // The battle began 5 s into the forest's tune.
    Game_System::playMusic("musDunForest", false, 5000);
    // Stores how far the tune has come, here 5 s in; the scene entered next goes on from that
    // place.
    party().setDungeonMusicTime();
    enter({CH1_FOREST1});
    EXPECT_GE(played(), 5000);
    EXPECT_LT(played(), 6000);

    // A place taken from a longer tune, past the end of a shorter one, starts that one from its beginning.
    const bool isForestLonger = length("musDunForest") > length("musDunMine");
    const std::string_view longer = isForestLonger ? "musDunForest" : "musDunMine";
    const double shorterLength = std::min(length("musDunForest"), length("musDunMine"));
    ASSERT_GT(length(longer), shorterLength + 2000);
    // The place lies past the shorter tune's end yet inside the longer one: with lengths of 10 s
    // and 14 s it would be 11 s. The assertion above leaves at least 1 s to spare.
    Game_System::playMusic(longer, false, shorterLength + 1000);
    party().setDungeonMusicTime();
    enter({isForestLonger ? CH1_CAVE1 : CH1_FOREST1});
    EXPECT_LT(played(), 1000);
}

TEST_F(Dungeon, TheAreaMapKeepsToItsPanelOnAFloorLargerThanThePanel) {
    constexpr Rect PANEL = {8, 44, 784, 396};
    const Game_Exploration& walk = enter({CH2_VALLEY1});
    const Game_Dungeon& floor = walk.getDungeon();
    // Every room is marked as explored so that the map draws the whole floor, which is larger than
    // the panel.
    for (int column = 0; column < floor.getRW(); ++column)
        for (int row = 0; row < floor.getRH(); ++row)
            party().setDungeonMapDataOn(column, row, true);
    rig.click(MAP_ICON);
    rig.wait(5);
    const auto& window = rig.require<Window_Menu_Map>("the area map");
    const auto& map = rig.require<Game_DMiniMap>("the area map's rooms");

    // The map alone, as it is drawn within the window.
    const Node* holder = &map;
    // Visibility is switched on the window's direct children, so the search climbs from the map to
    // the one that holds it.
    while (holder->parent() != &window)
        holder = holder->parent();
    std::vector<std::pair<Node*, bool>> shown;
    // std::exchange hides all but that child and hands back the old flag, which is put back once
    // the list is drawn.
    for (const auto& child : window.children())
        shown.emplace_back(child.get(), std::exchange(child->visible, child.get() == holder));
    DrawList drawn;
    window.draw(drawn, {});
    for (const auto& [child, visible] : shown)
        child->visible = visible;

    int beyond = 0;
    int seen = 0;
    for (const DrawCommand& command : drawn.commands()) {
        // Counts what would lie outside the panel before clipping, while the extent is what still
        // shows. With nothing beyond, the check inside the loop would prove nothing.
        beyond += !PANEL.encloses(command.state.matrix.apply(command.area));
        if (const Rect shows = command.extent(); !shows.empty()) {
            ++seen;
            EXPECT_TRUE(PANEL.encloses(shows))
                << shows.x << ", " << shows.y << " " << shows.width << " by " << shows.height;
        }
    }
    EXPECT_GT(beyond, 0) << "the floor fits the panel, and shows nothing";
    EXPECT_GT(seen, 0);
}

TEST_F(Dungeon, WhereADoorAnswersATapIsWhereItsPictureIsDrawn) {
    constexpr Point ROOM = {Game_System::ROOM_PIXEL_WIDTH, Game_System::ROOM_PIXEL_HEIGHT};
    constexpr double SLACK = 4;
    Game_DCell cell(0, 0);
    cell.openGateOn(Game_DCell::DIR_SOUTH);
    for (const bool outside : {false, true}) {
        const Game_DDoor door(cell, outside);
        const auto clip = make<Clip>(door.mc(), door.x, door.y);
        // On black and on white, what shows through tells how opaque the picture is.
        DrawList onBlack;
        clip->draw(onBlack, {});
        DrawList onWhite;
        onWhite.addFill({}, {0, 0, ROOM.x, ROOM.y}, 0xffffff);
        for (const DrawCommand& command : onBlack.commands())
            onWhite.add(command);
        Painter painter;
        const Bitmap black = painter.photograph(onBlack, ROOM, 1);
        const Bitmap white = painter.photograph(onWhite, ROOM, 1);
        Rect drawn;
        // A pixel that the picture covers fully has the same green on both grounds, which gives
        // 255; one that it leaves bare gives 255 - 255, or 0. From 128, about half opaque, it
        // counts as drawn.
        for (int y = 0; y < static_cast<int>(ROOM.y); ++y)
            for (int x = 0; x < static_cast<int>(ROOM.x); ++x)
                if (0xff - static_cast<int>(((white.row(y)[x] >> 8) & 0xff) - ((black.row(y)[x] >> 8) & 0xff)) >= 128)
                    drawn = drawn.united({static_cast<double>(x), static_cast<double>(y), 1, 1});

        const Rect answers = door.picture();
        SCOPED_TRACE(door.mc());
        // No drawn pixel may lie outside the answering area, and that area may reach at most 4
        // pixels beyond the drawing on each side.
        EXPECT_TRUE(answers.encloses(drawn))
            << drawn.x << ", " << drawn.y << " to " << drawn.right() << ", " << drawn.bottom();
        EXPECT_LE(drawn.x - answers.x, SLACK);
        EXPECT_LE(drawn.y - answers.y, SLACK);
        EXPECT_LE(answers.right() - drawn.right(), SLACK);
        EXPECT_LE(answers.bottom() - drawn.bottom(), SLACK);
    }
}

TEST_F(Dungeon, AnyReleaseEndsTheHold) {
    const Game_Exploration& walk = enter({CH5_SNOW2});
    for (const Point release : {MAP_ICON, Point{900, 500}}) {
        rig.press({300, 220});
        rig.wait(20);
        EXPECT_TRUE(walk.isPointerHeld());
        rig.move(release);
        rig.release();
        EXPECT_FALSE(walk.isPointerHeld());
        rig.press({300, 220});
        rig.release();
    }
}

TEST_F(Dungeon, AMenuPausesTheRoomAndNoneOpensOnTheWayOut) {
    const Game_Exploration& walk = enter({CH5_SNOW2});
    rig.wait(200); // until the banner with the name has gone
    const std::string name = dungeon->exploration().getDungeon().getDungeonName();
    const Rect alone = rig.findText(name)->box;
    rig.click(MAP_ICON);
    EXPECT_TRUE(rig.shows("Area Map") && walk.isPaused());
    // The room, and the dungeon's name with it, shows through the window: the name keeps clear of BACK.
    EXPECT_LE(rig.findText(name)->box.right(), 642);
    rig.click("BACK");
    EXPECT_FALSE(rig.shows("Area Map") || walk.isPaused());
    EXPECT_EQ(rig.findText(name)->box, alone);

    // The hero is on his way out from here on, so neither the click nor the direct call may open
    // the map.
    Explorer(rig).walkTo(Explorer::Goal::StartDoor);
    rig.click(MAP_ICON);
    dungeon->runMap(); // as if the curtain had let the click through
    EXPECT_FALSE(dungeon->isMenuOpen());
    rig.until("ENTER");
}

TEST_F(Dungeon, AFieldSkillCostsItsCastersMP) {
    const Game_Exploration& walk = enter({CH3_FORT1});
    rig.click(SKILL_ICON);
    EXPECT_FALSE(dungeon->isMenuOpen());

    hero(0).learnSpell(DB_Spells::SPRINT);
    hero(1).learnSpell(DB_Spells::HIDE);
    // Brings the MP to exactly 2, whatever it was: from 10 it adds -8. That is one short of the 3
    // that Sprint costs.
    hero(0).addMP(2 - hero(0).getMP());
    const int mp = hero(1).getMP();
    rig.click(MAP_ICON);
    rig.click("BACK");

    rig.click(SKILL_ICON);
    rig.click("Sprint MP: 3");
    rig.click("USE");
    EXPECT_TRUE(rig.shows("Not enough MP!"));
    rig.click("Hide MP: 3");
    rig.click("USE");
    EXPECT_FALSE(dungeon->isMenuOpen());
    EXPECT_TRUE(walk.getHero().isHide());
    // The refused Sprint changed neither the speed nor, below, its caster's MP.
    EXPECT_EQ(walk.getHero().getSpeed(), Game_DHero::SPEED);
    EXPECT_EQ(hero(0).getMP(), 2);
    EXPECT_EQ(hero(1).getMP(), mp - 3);
}

TEST_F(Dungeon, ADoorLeadsToTheNextFloorAndBack) {
    // The wide camera lets the hero out only at the room's very edges, so a walk there goes through every room.
    for (const int camera : {CAMERA_FIXED, CAMERA_WIDE}) {
        Game_System::opCamera = camera;
        enter({CH1_CAVE1, 1, Dungeon_Spot::CELLEND, Dungeon_Spot::CELLEND});
        Explorer(rig).walkTo(Explorer::Goal::EndDoor);
        rig.until("Evil Cave Floor 2");
        Explorer(rig).walkTo(Explorer::Goal::StartDoor);
        rig.until("Evil Cave Floor 1");
        // Coming back by the first door of floor 2 leads to the last room of floor 1, not to its
        // beginning.
        EXPECT_TRUE(rig.find<Scene_Dungeon>()->exploration().inEndCell());
    }
}

TEST_F(Dungeon, AFollowingCameraKeepsTheHeroInTheMiddleFromRoomToRoom) {
    for (const int camera : {CAMERA_FOLLOW, CAMERA_WIDE}) {
        Game_System::opCamera = camera;
        const Game_Exploration& walk = enter({CH5_SNOW2});
        for (const double pointerX : {100, 700, 700}) { // into the next room, back, and out by the door
            rig.press({pointerX, 208});
            rig.wait(140);
            rig.release();
            // Holds for all three walks: 100 leads out of the start cell, the first 700 back into
            // it, and the last one out by the door, which leaves the cell as it was.
            EXPECT_EQ(walk.inStartCell(), pointerX == 700);
        }
        EXPECT_EQ(walk.exitState(), Game_Exploration::EXITMINUS);
        EXPECT_EQ(dungeon->roomToScreen(walk.getHero().position()), (Point{384, 208}));
    }
}

TEST_F(Dungeon, TheWarpPadAsksBeforeItLeadsOut) {
    const Game_Exploration& walk = enter({CH5_SNOW2, 1, 1, 0, 352, 340});
    dungeon->createWarpCell();
    for (const char* answer : {"No", "Yes"}) {
        // On the second round this shows that No let the room go on; the pad then has to ask
        // again.
        EXPECT_FALSE(walk.isPaused());
        rig.press({340, 200});
        rig.until("Warp back to town?");
        rig.release();
        rig.click(answer);
    }
    EXPECT_EQ(walk.exitState(), Game_Exploration::EXITTOMAP);
    rig.until("ENTER");
}

TEST_F(Dungeon, TheLockPuzzleLeadsBackToItsChest) {
    const Dungeon_Spot byTheChest = {CH1_CAVE1, 2, 0, 1, 368, 330};
    enter(byTheChest);
    dungeon->startLockpick();
    rig.until("EXIT");
    rig.click("EXIT");
    rig.until("Evil Cave Floor 2");
    const Game_Exploration& back = rig.find<Scene_Dungeon>()->exploration();
    // The spot has to match down to the position, 368, 330, and giving up the puzzle leaves the
    // chest shut.
    EXPECT_EQ(back.spot(), byTheChest);
    EXPECT_FALSE(back.getChest().value().isOpen());
}

} // namespace
