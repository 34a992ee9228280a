/*
 * Opens maps, dungeons and single rooms for a playtest, and moves the hero through them by
 * pointer. The openers set the party's place and progress before they build a scene, since the
 * scene is made for that state. Walking works on whatever dungeon scene is showing and reads its
 * exploration to know where the hero is and when to stop. The busy moments combine both, and the
 * table collects the art and music that dungeons use.
 */
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "playtest/Explorer.h"
#include "playtest/RoomCell.h"
#include "playtest/openers/StoryLine.h"
#include "runtime/display/Shape.h"
#include "town/DB_Events.h"
#include "units/Game_Hero.h"
#include "units/SpellIds.h"
#include "world/DB_Dungeon.h"
#include "world/DB_Map.h"
#include "world/DB_Room.h"
#include "world/Game_DDoor.h"
#include "world/Game_DHero.h"
#include "world/screens/Dungeon_View.h"
#include "world/screens/Scene_Map.h"

#include <cmath>

namespace {

/// A bare room, to judge its art by: "room 1 NE 2 chest boxes". ID, up to 999, picks its shape, and 0 is plain.
const Opener room("room TILE EXITS [ID] [start|end] [chest] [boxes]", [](Rig&, const Arguments& args) {
    // Looks through all the words, so start, end, chest and boxes may follow the ID in any order.
    const auto has = [&args](std::string_view word) { return std::ranges::find(args, word) != args.end(); };
    const Game_DCell cell = cellWith(args.word(1), args.number(2, 0));
    const Game_Room built = DB_Room::getRoom(cell, args.number(0), has("start"), has("end"));

    const auto view = make<Room_View>(built);
    // Moves the room up as far as walk-out subtracts from a point in the room to get one on the
    // screen.
    view->y = -Dungeon_View::FIRST_ROW;
    if (has("start") || has("end"))
        view->addToFloor(Game_DDoor(cell, has("start")));
    if (has("chest"))
        view->addToFloor({"mcDungeonTreasure", 0, 0})
            ->moveTo(Game_System::ROOM_PIXEL_WIDTH_HALF, Game_System::ROOM_PIXEL_HEIGHT_HALF);
    Game_DHero hero;
    hero.goTo(320, 224);
    view->addUnit(hero);
    view->sortUnits();
    if (has("boxes"))
        for (const Game_DWall& wall : built.walls)
            view->add<Shape>(Rect{1.0 * wall.x, 1.0 * wall.y, 1.0 * wall.getWidth(), 1.0 * wall.getHeight()}, 0xff0000,
                             0.25);
    Game_System::sceneChange(*view);
});

// Clears the main quest only while it stands at the intro; a party further on keeps its step.
void skipIntro() {
    if (party().getMainQuest() == DB_Events::MQ1_INTRO)
        party().setMainQuest(DB_Events::NO_QUEST);
}

void openMap(int node) {
    skipIntro();
    party().setCurrMap(node);
    party().openMapNode(node);
    Game_System::sceneChange(*make<Scene_Map>(node));
}

void openAllNodes() {
    for (int node = 0; node < DB_Map::NUM_NODES; ++node)
        if (node != DB_Map::ARENA)
            party().openMapNode(node);
}

// The floor is generated before the scene that shows it is made. If there is none, this throws
// with the current map unchanged. The arena can be entered too, but is not made the party's
// current map.
void openDungeon(int node, int floor) {
    skipIntro();
    if (!DB_Dungeon::generateDungeon(node, floor, false))
        throw PlaytestFailure("there is no such floor");
    if (node != DB_Map::ARENA)
        party().setCurrMap(node);
    Game_System::sceneChange(*make<Scene_Dungeon>(Dungeon_Spot{node, floor}, Scene_Dungeon::NEW));
}

const Opener worldMap("map NODE", [](Rig&, const Arguments& args) { openMap(args.number(0)); });

const Opener postGame("post-game", [](Rig&, const Arguments&) {
    openAllNodes();
    playStoryUpTo(DB_Events::getQuest(DB_Events::MQ6_OP1).nextId);
});

const Opener dungeon("dungeon NODE [FLOOR]",
                     [](Rig&, const Arguments& args) { openDungeon(args.number(0), args.number(1, 1)); });

const Opener fieldSkills("field-skills", [](Rig&, const Arguments&) {
    for (const auto& hero : Game_System::Hero)
        for (const int skill : {DB_Spells::SPRINT, DB_Spells::HIDE})
            hero->learnSpell(skill);
});

/// Walks by pointer until it is there, or until a battle, a cutscene or a door stops it.
const Opener walk("walk-to chest|enemy|start-door|end-door", [](Rig& rig, const Arguments& args) {
    using enum Explorer::Goal;
    const std::map<std::string, Explorer::Goal> goals = {
        {"chest", Chest}, {"enemy", Enemy}, {"start-door", StartDoor}, {"end-door", EndDoor}};
    // Checked first, so that a mistyped goal fails with its own name and not with an exception
    // from at().
    if (!goals.contains(args.word(0)))
        throw PlaytestFailure("no such goal: " + args.word(0));
    Explorer(rig).walkTo(goals.at(args.word(0)));
});

/// Holds the pointer at the far end of the room's open side farthest from the hero until the hero has walked into the
/// next room, or until a battle or a cutscene stops it. Does nothing where no dungeon is being played, as after a
/// battle.
const Opener walkOut("walk-out", [](Rig& rig, const Arguments&) {
    const auto* scene = rig.scene<Scene_Dungeon>();
    if (!scene || scene->exploration().isPaused())
        return;
    // A copy, since it is compared below with the cell the hero is in by then.
    const Game_DCell here = scene->exploration().getCell();
    constexpr double EDGE = 8;
    const Point beyond[] = {
        {Game_System::ROOM_PIXEL_WIDTH - EDGE, Game_System::ROOM_PIXEL_HEIGHT_HALF},
        {Game_System::ROOM_PIXEL_WIDTH_HALF, Dungeon_View::FIRST_ROW + EDGE},
        {EDGE, Game_System::ROOM_PIXEL_HEIGHT_HALF},
        {Game_System::ROOM_PIXEL_WIDTH_HALF, Game_System::ROOM_PIXEL_HEIGHT - Dungeon_View::FIRST_ROW - EDGE}};
    // Not back the way it came: of the open sides, the one farthest from the hero.
    const Point hero = scene->exploration().getHero().position();
    const auto farness = [hero](Point to) { return std::hypot(to.x - hero.x, to.y - hero.y); };
    // The points in beyond are indexed by direction: right, top, left, bottom. The search starts
    // from an open side, so a shut one is never the target, and a tie keeps the earlier choice. In
    // a room open left and right, a hero on the left point is 0 from it and the room's width less
    // 16 from the right one, so he goes right.
    Point target = beyond[here.firstGate()];
    for (int dir = 0; dir < Game_DCell::NUM_DIRECTIONS; ++dir)
        if (here.checkOpenGateOn(dir) && farness(beyond[dir]) > farness(target))
            target = beyond[dir];
    // From room to screen coordinates: the top point, at FIRST_ROW + 8 in the room, is pressed at
    // y = 8.
    rig.press({target.x, target.y - Dungeon_View::FIRST_ROW});
    // The scene is looked up anew at each check, because a battle can replace it while the pointer
    // is held; a pointer kept from before could then dangle.
    rig.until("the next room", [&] {
        const auto* now = rig.scene<Scene_Dungeon>();
        return !now || now->exploration().isPaused() || !(now->exploration().getCell() == here);
    });
    rig.release();
});

const BusyMoment travel("map", [](Rig& rig) {
    constexpr Point LEFT_ARROW = {304, 224};
    rig.open("newgame");
    openAllNodes();
    rig.leave([] { openMap(DB_Map::CH1_FOREST1); });
    for (int trip = 0; trip < 3; ++trip) {
        // The map is rebuilt by nothing here, so each trip waits for ENTER to show before the
        // arrow is clicked again.
        rig.until("ENTER");
        rig.wait(FRAMES_PER_SECOND);
        rig.click(LEFT_ARROW);
    }
});

/// Room after room of each style, as far as the first battle.
const BusyMoment rooms("dungeon", [](Rig& rig) {
    rig.open("newgame");
    for (const int node : {DB_Map::CH1_FOREST1, DB_Map::CH1_CAVE1, DB_Map::CH4_LAVA1, DB_Map::CH1_PLAINS1}) {
        rig.leave([node] { openDungeon(node, 1); });
        Explorer(rig).walkTo(Explorer::Goal::EndDoor);
    }
});

const TableAssets dungeons("dungeons", [] {
    std::vector<std::string> names = {"mcTunnelV2"};
    for (const Tile_Set& set : DB_Room::tileSets()) {
        names.emplace_back(set.battleBG);
        // Enough rooms, shut and open, to meet every piece.
        for (int id = 0; id < 40; ++id) {
            // Even IDs give a room with no exits, odd ones a room open on four sides, and the ID
            // varies the shape as well: 0 is shut, 1 is open, and so on to 39.
            const Game_Room built = DB_Room::getRoom(cellWith(id % 2 ? "ENWS" : "", id), set.id, true, false);
            for (const Game_DWall& wall : built.walls)
                names.emplace_back(wall.mc());
            for (const auto* pieces : {&built.floor, &built.cover})
                for (const Game_Room::Piece& piece : *pieces)
                    names.push_back(piece.art);
        }
    }
    for (const DB_Dungeon::FloorRow& row : DB_Dungeon::floors()) {
        names.emplace_back(DB_Dungeon::getDungeonMusic(row.dungeon));
        names.emplace_back(DB_Dungeon::getBattleMusic(row.dungeon));
    }
    // Names were added above without a check, so the empty ones are taken out here in one go.
    std::erase(names, "");
    return names;
});

} // namespace
