#pragma once

#include "minigames/defence/Rts_Grid.h"

#include <deque>
#include <span>
#include <string_view>

/// One entry of a level's queue.
struct Game_Rts_Spawn {
    int distance = 0; ///< ticks after the entry before it
    int type = -1;    ///< an enemy, or what its row code asks for
    int yPos = 0;     ///< a row, a row code, or the amount of a gift of GOLD
};

/// One attempt at a level: its ground, its purse and the queue of what is still to come.
class Game_Rts_Level {
public:
    enum GameType : int { TYPE_NORMAL, TYPE_BARREL };
    enum RowCode : int { CUTSCENE = -1, TUTORIAL = -2, BARREL = -3 };
    enum NumSpawn : int { NUM_NONE = -1, NUM_INFINITE = -2 };

    std::string_view sName;
    std::string_view sDescription;
    GameType gameType = TYPE_NORMAL;
    Rts_Grid::Cells arrGrid{};
    int startGold = 100;
    int winGold = 3;
    std::vector<int> arrTowers;   ///< lent to the player for this level
    std::vector<int> arrUpgrades; ///< likewise
    std::vector<int> arrLevels;   ///< the levels that follow it
    int numSpawn = NUM_NONE;      ///< how many waves of barrels follow the first
    std::deque<Game_Rts_Spawn> arrSpawn;

    /// Closes a row to random draws. One has to stay open.
    void turnOffSpawnArea(int row) { myClosedRows.at(row) = true; }

    void spawn(int distance, int type, int row) { arrSpawn.push_back({distance, type, row}); }
    void spawnRandom(int distance, int type, int count = 1);
    /// A quickening stream of the first kind, in which every third of a kind brings one of the next along.
    void spawnGeneric(std::span<const int> kinds, int distance, int minDistance, int steps);
    /// Queues the next wave of a barrel level, if one is due.
    void initSpawn();

private:
    std::array<bool, Rts_Grid::GRID_HEIGHT> myClosedRows{};
    int ctrSpawn = 0;
};
