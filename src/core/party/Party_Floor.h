#pragma once

#include "world/TreasureIds.h"

#include <vector>

class Game_Dungeon;

/// The dungeon floor that the party is on: what waits in each room, and which rooms it has seen. None of it is saved.
class Party_Floor {
public:
    /// What a room holds: nothing, an enemy group of tier 1 to 4, the boss, or from ROOM_CHEST on a chest's id.
    static constexpr int ROOM_EMPTY = 0;
    static constexpr int ROOM_BOSS = 5;
    static constexpr int ROOM_CHEST = DB_Treasure::TREASURE;

    /// The seed of every maze and of the chests' places.
    int getRandomSeed() const { return randomSeed; }
    void setRandomSeed(int seed) { randomSeed = seed; }

    /// Fills the floor anew. The chests lie where the seed says; e1 to e4 groups of each tier fall by chance, as far
    /// as the room budget goes, and with `e5` the boss takes the end room.
    void generateDungeonEnemyData(const Game_Dungeon& floor, int e1, int e2, int e3, int e4, int e5,
                                  const std::vector<int>& treasures = {});
    /// By column, then row.
    const std::vector<std::vector<int>>& getDungeonEnemyData() const { return dungeonEnemyData; }
    int getDungeonEnemyDataOn(int x, int y) const { return dungeonEnemyData.at(x).at(y); }
    void killDungeonEnemyDataOn(int x, int y);

    /// Starts the floor with no room visited.
    void generateDungeonMapData(const Game_Dungeon& floor);
    bool getDungeonMapDataOn(int x, int y) const { return dungeonMapData.at(x).at(y); }
    void setDungeonMapDataOn(int x, int y, bool visited) { dungeonMapData.at(x).at(y) = visited; }
    int getRoomExplored() const;

    /// No floor is ever remembered as explored, so the minimap shows only the rooms visited.
    static bool isExplored(int /*dungeon*/, int /*floor*/) { return false; }
    static void setExplored(int /*dungeon*/, int /*floor*/, bool /*explored*/) {}

private:
    template <class Draw>
    void place(const Game_Dungeon& floor, int content, Draw drawBelow);
    bool isFree(const Game_Dungeon& floor, int x, int y) const;
    bool hasFreeRoom(const Game_Dungeon& floor) const;

    int randomSeed = 0;
    std::vector<std::vector<int>> dungeonEnemyData;
    std::vector<std::vector<bool>> dungeonMapData;
};
