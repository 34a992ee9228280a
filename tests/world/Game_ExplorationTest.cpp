/*
 * Walks a hero through dungeon rooms by calling the exploration's update with a pointer, frame by
 * frame, with no scene in between. The fixture owns the current walk and is also its observer, so
 * leavings and cutscenes add up over all the walks that a test starts. A test enters a spot, heads
 * for an edge or places the hero by hand, then reads the exit state and what the party has gained.
 * The chest test needs no walk and asks the treasure itself.
 */
#include "world/Game_Exploration.h"

#include "core/AchievementIds.h"
#include "enemies/EnemyIds.h"
#include "support/FreshGame.h"
#include "town/Game_Arena_Event.h"
#include "units/ArmorIds.h"
#include "units/ItemIds.h"
#include "world/DB_Dungeon.h"
#include "world/DB_Treasure.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using enum DB_Map::Id;
using enum Game_Exploration::Exit;
using Answer = Game_DTreasure::Answer;

constexpr Point NORTH = {368, 0};
constexpr Point SOUTH = {368, 470};

class Exploring : public FreshGame, protected Game_Exploration::Observer {
protected:
    // Building a walk destroys the one before, so what is needed from the old one has to be copied
    // out first. The cast is made here because the base is protected: std::optional could not turn
    // the fixture into an Observer by itself.
    Game_Exploration& enter(const Dungeon_Spot& spot, bool enData = true) {
        walk.emplace(spot, enData, static_cast<Observer&>(*this)).begin();
        return *walk;
    }

    /// Holds the pointer until the room lets go of it.
    void head(Point pointer) {
        walk->holdPointer(true);
        // The limit of 200 frames ends the loop even if the room never lets go, so that a stuck
        // hero shows up in the expectations that follow.
        for (int frame = 0; frame < 200 && walk->isPointerHeld(); ++frame)
            walk->update(pointer);
    }

    void onCutscene(std::string_view name) override { cutscenes.emplace_back(name); }
    void onLeave() override { ++leavings; }

    std::optional<Game_Exploration> walk;
    std::vector<std::string> cutscenes;
    int leavings = 0;
};

TEST_F(Exploring, DoorsLeadOneFloorUpOrDownOrOut) {
    // The cave's second floor is a corridor from south to north, with a chest in the middle.
    enter({CH1_CAVE1, 2});
    EXPECT_EQ(walk->getHero().position(), (Point{368, 416}));
    head(NORTH);
    EXPECT_EQ(walk->spot(), (Dungeon_Spot{CH1_CAVE1, 2, 0, 1, 368, 416}));
    head(NORTH);
    EXPECT_TRUE(party().getTreasure(DB_Treasure::TR_EVILCAVE_3));
    while (!walk->isLeaving())
        head(NORTH);
    // Going on names no cell, which stands for the next floor's beginning; going back, below,
    // names CELLEND for both, since the hero comes in by that floor's last door.
    EXPECT_EQ(walk->floorBeyondDoor(), (Dungeon_Spot{CH1_CAVE1, 3}));

    enter({CH1_CAVE1, 2});
    EXPECT_EQ(party().getRoomExplored(), 3);
    head(SOUTH);
    walk->update(SOUTH);
    EXPECT_EQ(walk->floorBeyondDoor(), (Dungeon_Spot{CH1_CAVE1, 1, Dungeon_Spot::CELLEND, Dungeon_Spot::CELLEND}));
    EXPECT_EQ(leavings, 2);

    enter({CH3_SWAMP3});
    EXPECT_EQ(party().getRoomExplored(), 1);
    head(SOUTH);
    EXPECT_EQ(walk->exitState(), EXITMINUS);
    EXPECT_FALSE(walk->floorBeyondDoor());
}

TEST_F(Exploring, ATapAnywhereOnADoorsPictureTakesTheHeroThroughIt) {
    // Stairs back and on, and the compass stone of the way out of a first or a last floor, on each side of a room.
    struct Door {
        Dungeon_Spot room;
        Game_Exploration::Exit exit;
        bool outside;
    };
    // The key is whether the door leads on, whether it leads outside, and its side. try_emplace
    // keeps the first room found of each kind, so 2 by 2 by 4 gives the 16 asserted below.
    std::map<std::tuple<bool, bool, int>, Door> doors;
    for (const DB_Dungeon::FloorRow& row : DB_Dungeon::floors()) {
        for (const int cell : {Dungeon_Spot::CELLSTART, Dungeon_Spot::CELLEND}) {
            const Dungeon_Spot room = {row.dungeon, row.floor, cell, cell};
            const Game_DDoor& door = enter(room).getDoor().value();
            // Rooms where no one lies in wait, so that only the door can end the walk.
            if (!walk->getTroop().empty())
                continue;
            const bool outside = door.mc() == "mcDoorExit";
            doors.try_emplace({cell == Dungeon_Spot::CELLEND, outside, door.side()},
                              Door{room, cell == Dungeon_Spot::CELLEND ? EXITPLUS : EXITMINUS, outside});
        }
    }
    ASSERT_EQ(doors.size(), 16);

    for (const auto& [kind, door] : doors) {
        const Rect picture = enter(door.room).getDoor()->picture();
        // The middle of the picture and each of its corners, from in front of the door and from further in.
        const Point taps[] = {picture.centre(),
                              {picture.x + 1, picture.y + 1},
                              {picture.right() - 1, picture.y + 1},
                              {picture.x + 1, picture.bottom() - 1},
                              {picture.right() - 1, picture.bottom() - 1}};
        for (const Point tap : taps) {
            for (const int further : {0, 64}) {
                enter(door.room);
                walk->pauseGame(false);
                const int frontX = walk->getHero().x;
                const int frontY = walk->getHero().y;
                // Moves a coordinate toward the middle of the room and leaves it alone if it is
                // there already. From 368, 416 with 64 further in, x stays 368 and y becomes 352.
                const auto toward = [further](int from, int middle) {
                    return from + (from < middle ? further : from > middle ? -further : 0);
                };
                walk->getHero().goTo(toward(frontX, 368), toward(frontY, 240));
                // A tap lasts one frame: the pointer is let go at once, and the hero has to make
                // the rest of the way by himself within 60 frames.
                walk->holdPointer(true);
                walk->update(tap);
                walk->holdPointer(false);
                for (int frame = 0; frame < 60 && !walk->isLeaving(); ++frame)
                    walk->update({});
                SCOPED_TRACE(testing::Message()
                             << "dungeon " << door.room.dungeon << " floor " << door.room.floor << " side "
                             << std::get<2>(kind) << " tap " << tap.x << ", " << tap.y << " from " << further);
                EXPECT_EQ(walk->exitState(), door.exit);
                EXPECT_EQ(walk->floorBeyondDoor().has_value(), !door.outside);
            }
        }

        // Beside the picture, toward the middle of the room, a tap walks the hero there as ever.
        enter(door.room);
        walk->pauseGame(false);
        // Indexed by the door's side, so the order matters: left of the picture for 0, below it
        // for 1, right for 2 and above for 3, 8 pixels off each time.
        const Point beside[] = {{picture.x - 8, picture.centre().y},
                                {picture.centre().x, picture.bottom() + 8},
                                {picture.right() + 8, picture.centre().y},
                                {picture.centre().x, picture.y - 8}};
        const Point inside = beside[std::get<2>(kind)];
        walk->holdPointer(true);
        for (int frame = 0; frame < 60; ++frame)
            walk->update(inside);
        EXPECT_EQ(walk->exitState(), EXITOK) << "dungeon " << door.room.dungeon << " floor " << door.room.floor;
    }
}

TEST_F(Exploring, OnlyTheFarDoorEndsAQuestAndOnlyOneWithoutABoss) {
    party().setMainQuest(DB_Events::MQ3_SWAMP3);
    enter({CH3_SWAMP3});
    head(SOUTH);
    walk->settleQuest();
    EXPECT_EQ(party().getMainQuest(), DB_Events::MQ3_SWAMP3);

    enter({CH3_SWAMP3, 1, Dungeon_Spot::CELLEND, Dungeon_Spot::CELLEND});
    // The list holds just this one, so the earlier visit to the first room played nothing.
    EXPECT_EQ(cutscenes, std::vector<std::string>{"CS_C3_EARTH1"});
    EXPECT_TRUE(walk->isPaused());
    walk->pauseGame(false);
    head(NORTH);
    walk->settleQuest();
    EXPECT_EQ(party().getMainQuest(), DB_Events::MQ3_BRIDGE);

    party().setMainQuest(DB_Events::MQ1_FOREST1);
    // Leaving by the far door without a battle is not enough here: the quest stays as it was.
    enter({CH1_FOREST1, 1, Dungeon_Spot::CELLEND, Dungeon_Spot::CELLEND}).leave(EXITPLUS);
    walk->settleQuest();
    EXPECT_EQ(party().getMainQuest(), DB_Events::MQ1_FOREST1);
}

TEST_F(Exploring, AnEmptyRoomIsAmbushedThreeTimesInTenButNeverOnArrival) {
    int ambushes = 0;
    for (int visit = 0; visit < 200; ++visit) {
        ASSERT_TRUE(enter({CH5_ABYSS1, 2}).getTroop().empty());
        head(NORTH);
        ambushes += !walk->getTroop().empty();
        for (const Game_DEnemy& enemy : walk->getEnemyArray())
            EXPECT_GE(enemy.calDistance(walk->getHero()), 80);
    }
    // Three in ten of 200 visits is 60; the tolerance of 20 is about three standard deviations of
    // such a count, each some 6.5.
    EXPECT_NEAR(ambushes, 60, 20);
}

TEST_F(Exploring, ATouchAtTheEdgeFightsThisRoomsTroopAndNothingResumesTheRoom) {
    do {
        enter({CH5_ABYSS1, 2});
        head(NORTH);
    } while (walk->getTroop().empty());
    const auto troop = walk->getTroop();
    const Dungeon_Spot room = walk->spot();
    // Six pixels apart at the north edge, hero and enemy meet in the same update that could take
    // him out of the room; the battle has to win.
    const_cast<Game_DEnemy&>(walk->getEnemyArray().front()).goTo(368, 50);
    walk->getHero().goTo(368, 44);
    walk->update({});
    // Unpausing after the walk has ended must not start it again or report a second leaving.
    walk->pauseGame(false);
    walk->update({});

    EXPECT_EQ(walk->exitState(), EXITTOBATTLE);
    EXPECT_EQ(leavings, 1);
    EXPECT_TRUE(walk->isPaused());
    EXPECT_EQ(walk->encounter().troops, troop);
    EXPECT_EQ(walk->encounter().cellY, room.cellY);
}

TEST_F(Exploring, AHeroWhoFleesFromABandStandsClearOfIt) {
    const auto event = std::make_shared<Game_Arena_Event>();
    event->addEnemy(DB_Enemy::NORM1_1);
    event->addEnemy(DB_Enemy::NORM1_2);
    party().setArenaEvent(event);
    enter({ARENA});
    head(NORTH);
    head(NORTH);
    ASSERT_EQ(walk->exitState(), EXITTOBATTLE);
    EXPECT_EQ(walk->encounter().troops.size(), 2);

    // Standing at the very spot of the touch would start the battle again, so the hero is set back
    // to y 296 and has to walk into the band anew.
    enter(walk->spot(), false).update({});
    EXPECT_FALSE(walk->isLeaving());
    EXPECT_EQ(walk->getHero().position(), (Point{368, 296}));
    head(NORTH);
    EXPECT_EQ(walk->exitState(), EXITTOBATTLE);

    // An upright band, met from the west.
    party().setSideQuest(DB_Events::SQ_G);
    // Here he is set back sideways instead, from x 274 to 264.
    enter({SECRET1, 1, Dungeon_Spot::CELLEND, Dungeon_Spot::CELLEND, 274, 240});
    EXPECT_EQ(walk->getHero().position(), (Point{264, 240}));
}

TEST_F(Exploring, AChestPaysOnceAndALockedOneWaitsForTheKey) {
    Game_DHero near;
    near.goTo(336, 240);
    const Game_DHero far;

    Game_DTreasure guarded(DB_Treasure::getTreasure(DB_Treasure::TR_PLAINS_2));
    EXPECT_EQ(guarded.runCheckPlayer(far), Answer::None);
    EXPECT_EQ(guarded.runCheckPlayer(near), Answer::Opened);
    // A new object for the same chest gives nothing, so what has been taken is remembered outside
    // the object.
    EXPECT_EQ(Game_DTreasure(guarded.getTreasure()).runCheckPlayer(near), Answer::None);
    EXPECT_EQ(party().numInventory(DB_Armors::DEF1, 1), 1);
    EXPECT_EQ(party().numInventory(DB_Items::BOMB1), 5);
    EXPECT_EQ(Game_System::getAchievementCount(DB_Achievements::ACH_LOCK), 1);
    // Two things paid out: the chest's id is on the list once for each, as saves have always held it.
    EXPECT_EQ(std::ranges::count(party().getTreasureData(), DB_Treasure::TR_PLAINS_2), 2);

    Game_DTreasure locked(DB_Treasure::getTreasure(DB_Treasure::TR_CARD_BOP));
    // Locked is answered once for each contact; the check from far away, whose answer is not used,
    // lets the next touch report it again.
    for (int contact = 0; contact < 2; ++contact) {
        EXPECT_EQ(locked.runCheckPlayer(near), Answer::Locked);
        EXPECT_EQ(locked.runCheckPlayer(near), Answer::None);
        locked.runCheckPlayer(far);
    }
    party().addInventory({DB_Items::Q_SKELETONKEY, 1});
    EXPECT_EQ(locked.runCheckPlayer(near), Answer::Opened);
    // The key is not used up.
    EXPECT_EQ(party().numInventory(DB_Items::Q_SKELETONKEY), 1);
}

} // namespace
