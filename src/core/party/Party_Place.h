#pragma once

#include "core/DB_Data.h"

#include <memory>
#include <utility>

class Game_Arena_Event;

/// Where the party is, and on what terms it went in. Only the map node is saved.
class Party_Place {
public:
    int getCurrMap() const { return myCurrMap; }
    void setCurrMap(int node) { myCurrMap = node; }

    /// The dungeon and the floor whose visited rooms are held; -1 before the first.
    int getCurrDungeon() const { return myCurrDungeon; }
    void setCurrDungeon(int node) { myCurrDungeon = node; }
    int getCurrFloor() const { return myCurrFloor; }
    void setCurrFloor(int floor) { myCurrFloor = floor; }

    bool isHardMode() const { return myHardMode; }
    void setHardMode(bool hard) { myHardMode = hard; }

    /// The arena challenge last chosen, or null.
    const std::shared_ptr<const Game_Arena_Event>& getArenaEvent() const { return arenaEvent; }
    void setArenaEvent(std::shared_ptr<const Game_Arena_Event> event) { arenaEvent = std::move(event); }

    /// Where the dungeon's tune resumes after a battle, in milliseconds.
    double getDungeonMusicTime() const { return dMusicTime; }
    /// Remembers how far the tune has played.
    void setDungeonMusicTime();
    void resetDungeonMusicTime() { dMusicTime = 0; }

private:
    int myCurrMap = DB_Data::STARTING_MAP;
    int myCurrDungeon = -1;
    int myCurrFloor = -1;
    bool myHardMode = false;
    std::shared_ptr<const Game_Arena_Event> arenaEvent;
    double dMusicTime = 0;
};
