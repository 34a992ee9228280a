/*
 * Runs the party through one floor, room by room. The constructor rebuilds the floor and finds the
 * hero's cell and place, but the room stays empty until begin() calls setRoom(), which
 * changeRoom() calls again for each later room. update() moves hero and enemies once a frame, then
 * tests for the warp and for crossed edges. The hero's pause flag is the shared brake: cutscenes,
 * the warp and leave() set it, and the later steps of a frame stop at it. leave() stores the exit
 * in myExit, from which floorBeyondDoor() and settleQuest() work out what follows.
 */
#include "world/Game_Exploration.h"

#include "core/Game_Feedback.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "enemies/DB_Troops.h"
#include "runtime/Random.h"
#include "town/DB_Events.h"
#include "world/Camera.h"
#include "world/DB_Dungeon.h"
#include "world/DB_Room.h"
#include "world/DB_Treasure.h"
#include "world/Enemy_Placement.h"

#include <algorithm>

namespace {

using enum Game_DCell::Direction;

constexpr int ROOM_W = Game_System::ROOM_PIXEL_WIDTH;
constexpr int ROOM_H = Game_System::ROOM_PIXEL_HEIGHT;

constexpr int AMBUSH_PERCENT = 30;
constexpr int AMBUSH_TIERS = 2;

/// How far beyond a room's edge a tap on a door sends the hero: far enough that even a sprint steps toward it.
constexpr int PAST_THE_LINE = 2 * Game_System::GRID;
static_assert(PAST_THE_LINE > Game_DHero::SPRINTSPEED);

/// Limits for the hero's corner.
struct Bounds {
    int left, top, right, bottom;
};

/// He enters a room within these, so that he is not put down in its corner wall.
constexpr Bounds ENTRY = {64, 64, ROOM_W - 96, ROOM_H - 96};

/// Beyond these he has left the room.
Bounds edges() {
    // Without the wide camera the lines lie inside the room. They are worked out on each call, so
    // a change of opCamera counts at once.
    if (Game_System::opCamera == CAMERA_WIDE)
        return {0, 0, ROOM_W, ROOM_H};
    return {48, 48, ROOM_W - 64, ROOM_H - 64};
}

// The tests are strict, so a hero exactly on a line has not crossed it, and changeRoom() relies on
// this. Past two lines at once, east wins, then north, then west.
std::optional<int> edgeCrossedBy(const Game_DUnit& hero) {
    const Bounds edge = edges();
    if (hero.x > edge.right)
        return DIR_EAST;
    if (hero.y < edge.top)
        return DIR_NORTH;
    if (hero.x < edge.left)
        return DIR_WEST;
    if (hero.y > edge.bottom)
        return DIR_SOUTH;
    return std::nullopt;
}

const Game_DCell& cellAt(const Dungeon_Spot& spot, const Game_Dungeon& floor) {
    switch (spot.cellX) {
    case Dungeon_Spot::CELLSTART: return floor.getStartCell();
    case Dungeon_Spot::CELLEND: return floor.getEndCell();
    case Dungeon_Spot::CELLWARP: return floor.getWarpCell() ? *floor.getWarpCell() : floor.getStartCell();
    default: return floor.getCell(spot.cellX, spot.cellY);
    }
}

} // namespace

Game_Exploration::Game_Exploration(const Dungeon_Spot& spot, bool enData, Observer& observer)
    : myObserver(observer), myDungeonNum(spot.dungeon), myFloorNum(spot.floor),
      myDungeon(DB_Dungeon::generateDungeon(spot.dungeon, spot.floor, enData).value()),
      myCell(cellAt(spot, myDungeon)) {
    // A new map grid is made just when the party's record names another dungeon or floor.
    // Otherwise the marks that setRoom() has put on it are kept.
    if (party().getCurrDungeon() != myDungeonNum || party().getCurrFloor() != myFloorNum) {
        party().setCurrDungeon(myDungeonNum);
        party().setCurrFloor(myFloorNum);
        party().generateDungeonMapData(myDungeon);
    }

    if (spot.heroX == Dungeon_Spot::HEROSTART || spot.heroY == Dungeon_Spot::HEROSTART) {
        const Game_DDoor door(myCell, false);
        myHero.goTo(door.arrivalX(), door.arrivalY());
    } else {
        myHero.goTo(spot.heroX, spot.heroY);
    }
}

void Game_Exploration::begin() {
    setRoom(false);
}

void Game_Exploration::setRoom(bool rndSpawn) {
    bPointerHeld = false;
    party().setDungeonMapDataOn(myCell.getX(), myCell.getY(), true);
    myRoom = roomOf(myCell);
    myDoor = doorHere();
    myChest.reset();

    // One number stands for either a chest or an enemy tier. From TREASURE up it goes to the
    // chest, and the exchange leaves ROOM_EMPTY for spawnTroop(). The ambush hangs on the else, so
    // a chest room gets none. An ambush tier is not written back, so getCellValue() still gives
    // ROOM_EMPTY.
    int level = getCellValue();
    if (level >= DB_Treasure::TREASURE)
        myChest.emplace(DB_Treasure::getTreasure(std::exchange(level, Party_Floor::ROOM_EMPTY)));
    else if (level == Party_Floor::ROOM_EMPTY && rndSpawn && DB_Dungeon::checkSpawn(myDungeonNum) &&
             DB_Data::roll(AMBUSH_PERCENT))
        level = 1 + Random::below(AMBUSH_TIERS);
    spawnTroop(level);

    // By now room, door, chest and enemies all belong to the new cell, so the observer can read
    // them. The cutscene comes last because its pause has to reach the enemies just made.
    myObserver.onRoom();
    checkCutscene();
}

int Game_Exploration::getCellValue() const {
    return party().getDungeonEnemyDataOn(myCell.getX(), myCell.getY());
}

Game_Room Game_Exploration::roomOf(const Game_DCell& cell) const {
    return DB_Room::getRoom(cell, myDungeon.getTile(), cell == myDungeon.getStartCell(),
                            cell == myDungeon.getEndCell());
}

std::optional<Game_DDoor> Game_Exploration::doorHere() const {
    if (inStartCell())
        return Game_DDoor(myCell, myFloorNum == 1);
    if (inEndCell())
        return Game_DDoor(myCell, myFloorNum == myDungeon.getLastFloor());
    return std::nullopt;
}

void Game_Exploration::spawnTroop(int level) {
    myTroop = DB_Troops::getTroops(myDungeonNum, myFloorNum, level);
    myEnemies.clear();
    // One enemy per member, in the same order, so an index fits both lists. A static enemy makes
    // the hero give way at once, and later members are placed against his new position.
    for (const Game_Troop member : myTroop) {
        myEnemies.push_back(Enemy_Placement::place(member, myCell, myHero, myRoom.walls));
        if (member.getSpawnType() == Game_Troop::sSTATIC)
            Enemy_Placement::stepBack(myHero, myEnemies.back());
    }
}

void Game_Exploration::checkCutscene() {
    std::string cutscene;
    if (inStartCell())
        cutscene = party().getCutscene(myDungeonNum, DB_Events::CS_INTRO);
    else if (inEndCell() && myFloorNum == myDungeon.getLastFloor())
        cutscene = party().getCutscene(myDungeonNum, DB_Events::CS_BEFORE);
    if (cutscene.empty())
        return;
    // The pause comes first, so that an observer that lifts it within onCutscene() is not
    // overruled afterwards.
    pauseGame(true);
    myObserver.onCutscene(cutscene);
}

void Game_Exploration::update(Point pointer) {
    myHero.update(myRoom.walls);
    updateEnemies();
    if (myChest)
        myObserver.onChest(myChest->runCheckPlayer(myHero));
    checkWarp();

    // An enemy's touch has paused the room by now, so the battle is against the troop that touched.
    if (isPaused())
        return;
    if (bPointerHeld && myHero.doAction(walkTarget(pointer)))
        myObserver.onDestination(*myHero.destination());
    checkEdges();
}

Point Game_Exploration::walkTarget(Point pointer) const {
    // Most of a door's picture lies short of the line that leads through it, so a tap on the picture is taken to mean
    // the far side of that line, straight ahead of the door.
    if (!myDoor || !myDoor->picture().contains(pointer))
        return pointer;
    const Bounds edge = edges();
    const double aheadX = myDoor->arrivalX();
    const double aheadY = myDoor->arrivalY();
    switch (myDoor->side()) {
    case DIR_EAST: return {static_cast<double>(edge.right + PAST_THE_LINE), aheadY};
    case DIR_NORTH: return {aheadX, static_cast<double>(edge.top - PAST_THE_LINE)};
    case DIR_WEST: return {static_cast<double>(edge.left - PAST_THE_LINE), aheadY};
    default: return {aheadX, static_cast<double>(edge.bottom + PAST_THE_LINE)};
    }
}

void Game_Exploration::updateEnemies() {
    for (std::size_t i = 0; i < myEnemies.size(); ++i) {
        const Game_DEnemy::Emote emote = myEnemies[i].update(myHero, myRoom.walls);
        if (emote == Game_DEnemy::Emote::Exclamation)
            Game_System::feedback()->playSound("Sound_Alert");
        if (emote != Game_DEnemy::Emote::None)
            myObserver.onEmote(i, emote);
        // After the first touch leave() has paused the room, so the enemies left in the loop are
        // still updated but cannot start a second battle.
        if (!isPaused() && myEnemies[i].collision(myHero))
            leave(EXITTOBATTLE);
    }
}

void Game_Exploration::checkWarp() {
    const Game_DCell* warpCell = myDungeon.getWarpCell();
    if (isPaused() || !warpCell || *warpCell != myCell || !Game_DWarp().collision(myHero))
        return;
    pauseGame(true);
    myHero.goTo(Game_DWarp::HERO_X, Game_DWarp::HERO_Y);
    myObserver.onWarp();
}

void Game_Exploration::checkEdges() {
    const std::optional<int> dir = edgeCrossedBy(myHero);
    if (!dir)
        return;
    // A door exists in the start and end cells alone, so one that is not the start's is the end's.
    // An edge with neither door nor open gate changes nothing.
    if (myDoor && myDoor->side() == *dir)
        leave(inStartCell() ? EXITMINUS : EXITPLUS);
    else if (myCell.checkOpenGateOn(*dir))
        changeRoom(*dir);
}

// The hero comes in exactly on the opposite line: without the wide camera, leaving east puts him
// at x 48, which is not below 48 and so does not send him straight back. Along the wall he is
// clamped, so y 50 becomes 64. He is moved before setRoom(), as the enemies are placed with regard
// to him.
void Game_Exploration::changeRoom(int dir) {
    const Bounds edge = edges();
    if (dir == DIR_EAST || dir == DIR_WEST)
        myHero.goTo(dir == DIR_EAST ? edge.left : edge.right, std::clamp(myHero.y, ENTRY.top, ENTRY.bottom));
    else
        myHero.goTo(std::clamp(myHero.x, ENTRY.left, ENTRY.right), dir == DIR_SOUTH ? edge.top : edge.bottom);
    myCell = myDungeon.getCellOnDir(myCell, dir);
    setRoom(true);
}

void Game_Exploration::pauseGame(bool paused) {
    paused = paused || isLeaving();
    bPointerHeld = false;
    myHero.unitPause(paused);
    for (Game_DEnemy& enemy : myEnemies)
        enemy.unitPause(paused);
}

void Game_Exploration::leave(Exit exit) {
    if (isLeaving())
        return;
    myExit = exit;
    pauseGame(true);
    if (exit == EXITTOBATTLE) {
        party().setDungeonMusicTime();
        Game_System::feedback()->playSound("Sound_Battle");
    } else if (exit == EXITPLUS || exit == EXITMINUS) {
        party().resetDungeonMusicTime();
    }
    myObserver.onLeave();
}

// On floor 2 of 3, EXITPLUS gives floor 3, and EXITMINUS gives floor 1 at its end cell, where the
// door back up is.
std::optional<Dungeon_Spot> Game_Exploration::floorBeyondDoor() const {
    if (myExit == EXITPLUS && myFloorNum < myDungeon.getLastFloor())
        return Dungeon_Spot{myDungeonNum, myFloorNum + 1};
    if (myExit == EXITMINUS && myFloorNum > 1)
        return Dungeon_Spot{myDungeonNum, myFloorNum - 1, Dungeon_Spot::CELLEND, Dungeon_Spot::CELLEND};
    return std::nullopt;
}

void Game_Exploration::settleQuest() const {
    const Game_Quest quest = DB_Events::getQuest(party().getMainQuest());
    // floorBeyondDoor() is also empty after exits that are not doors, so EXITPLUS has to be tested
    // as well.
    if (myExit == EXITPLUS && !floorBeyondDoor() && quest.nodeToId == myDungeonNum && quest.monsterId == -1)
        party().progressMainQuest(quest.id, quest.nextId);
}

Dungeon_Spot Game_Exploration::spot() const {
    return {myDungeonNum, myFloorNum, myCell.getX(), myCell.getY(), myHero.x, myHero.y};
}

Encounter Game_Exploration::encounter() const {
    return {
        .troops = myTroop,
        .dungeon = myDungeonNum,
        .floor = myFloorNum,
        .cellX = myCell.getX(),
        .cellY = myCell.getY(),
        .heroX = myHero.x,
        .heroY = myHero.y,
        .background = DB_Room::getBGBattle(myDungeon.getTile()),
        .music = DB_Dungeon::getBattleMusic(myDungeonNum),
    };
}
