#pragma once

#include "battle/Encounter.h"
#include "world/Dungeon_Spot.h"
#include "world/Game_DDoor.h"
#include "world/Game_DEnemy.h"
#include "world/Game_DHero.h"
#include "world/Game_DTreasure.h"
#include "world/Game_DWarp.h"
#include "world/Game_Dungeon.h"
#include "world/Game_Room.h"

#include <optional>
#include <string_view>
#include <vector>

/// The party's walk through one floor of a dungeon, a room at a time, until a door or a battle ends it.
class Game_Exploration {
public:
    enum Exit : int { EXITOK, EXITTOMAP, EXITPLUS, EXITMINUS, EXITTOBATTLE, EXITTOTOWN, EXITTOLOCKPICK };

    /// What there is to be shown, besides where everyone stands.
    class Observer {
    public:
        virtual ~Observer() = default;

        virtual void onRoom() {}
        /// The room stays paused until the observer says otherwise, as it does for the warp's question.
        virtual void onCutscene(std::string_view /*name*/) {}
        virtual void onWarp() {}
        virtual void onDestination(Point /*inRoom*/) {}
        virtual void onEmote(std::size_t /*enemy*/, Game_DEnemy::Emote) {}
        virtual void onChest(Game_DTreasure::Answer) {}
        virtual void onLeave() {}
    };

    /// With `enData` the floor is filled anew, which is so unless the party is back from a battle.
    Game_Exploration(const Dungeon_Spot& spot, bool enData, Observer& observer);

    /// Sets up the first room.
    void begin();
    /// One frame, with the pointer at this point of the room.
    void update(Point pointer);

    /// Puts the pad that offers the way back to town into a room of this floor.
    void createWarpCell() { myDungeon.createWarpCell(); }

    /// While the pointer is held the hero walks toward it. A pause and a new room both let go.
    void holdPointer(bool held) { bPointerHeld = held && !isPaused(); }
    /// Nothing unpauses a room that is being left.
    void pauseGame(bool paused);
    /// Only the first way out counts.
    void leave(Exit exit);

    /// After a door: where the party arrives, or none if it has left the dungeon.
    std::optional<Dungeon_Spot> floorBeyondDoor() const;
    /// Leaving by the last door ends a main quest that leads here and names no boss.
    void settleQuest() const;
    Encounter encounter() const;

    Exit exitState() const { return myExit; }
    bool isLeaving() const { return myExit != EXITOK; }
    bool isPaused() const { return myHero.isUnitPaused(); }
    bool isPointerHeld() const { return bPointerHeld; }

    int getDungeonNum() const { return myDungeonNum; }
    int getFloorNum() const { return myFloorNum; }
    const Game_Dungeon& getDungeon() const { return myDungeon; }
    const Game_DCell& getCell() const { return myCell; }
    /// What the floor's grid holds for this room: an enemy tier, or a chest's id.
    int getCellValue() const;
    bool inStartCell() const { return myCell == myDungeon.getStartCell(); }
    bool inEndCell() const { return myCell == myDungeon.getEndCell(); }
    Dungeon_Spot spot() const;

    Game_DHero& getHero() { return myHero; }
    const Game_DHero& getHero() const { return myHero; }
    const Game_Room& getRoom() const { return myRoom; }
    const std::vector<Game_Troop>& getTroop() const { return myTroop; }
    /// One for each member of the troop.
    const std::vector<Game_DEnemy>& getEnemyArray() const { return myEnemies; }
    const std::optional<Game_DDoor>& getDoor() const { return myDoor; }
    const std::optional<Game_DTreasure>& getChest() const { return myChest; }
    /// The room that a cell of this floor has.
    Game_Room roomOf(const Game_DCell& cell) const;

private:
    void setRoom(bool rndSpawn);
    std::optional<Game_DDoor> doorHere() const;
    void spawnTroop(int level);
    void checkCutscene();

    /// Where the held pointer sends the hero.
    Point walkTarget(Point pointer) const;
    void updateEnemies();
    void checkWarp();
    void checkEdges();
    void changeRoom(int dir);

    Observer& myObserver;
    int myDungeonNum;
    int myFloorNum;
    Game_Dungeon myDungeon;
    Game_DCell myCell;
    Game_DHero myHero;
    Exit myExit = EXITOK;
    bool bPointerHeld = false;

    Game_Room myRoom;
    std::vector<Game_Troop> myTroop;
    std::vector<Game_DEnemy> myEnemies;
    std::optional<Game_DDoor> myDoor;
    std::optional<Game_DTreasure> myChest;
};
