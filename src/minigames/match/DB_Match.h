#pragma once

#include "core/Game_Inventory.h"

#include <span>
#include <string_view>
#include <vector>

class Game_DefEnemy;

/// The gem-match stages, from level 1 to 5: their enemies, their texts and the jobs that open them.
namespace DB_Match {

enum Mode : int {
    MODE_CLASSIC, ///< runs go as soon as they are made
    MODE_TRIGGER, ///< they wait for a button
    MODE_TIMER,   ///< they go every few seconds
};
enum Difficulty : int { D_EASY, D_NORMAL, D_HARD, D_EXPERT };

// clang-format off
enum EnemyId : int {
    EN_ZOMBIE01, EN_ZOMBIE02, EN_ZOMBIE03, EN_ZOMBIE04, EN_ZOMBIE05, EN_ZOMBIE06, EN_ZOMBIE07, EN_ZOMBIE08,
    EN_ZOMBIE09, EN_ZOMBIE10, EN_ZOMBIE11, EN_ZOMBIE12, EN_ZOMBIE13, EN_ZOMBIE14, EN_ZOMBIE15,
    EN_ZOMBIEKING = 50, EN_MUMMYKING, EN_SKELETONKING, EN_GOLEMKING, EN_YETIKING,
};
// clang-format on

constexpr int NUM_LEVELS = 5;
constexpr int BOSS_TIER = 4;

struct EnemyRow {
    int id;
    int hp;
    /// In pixels a step.
    double speed = 0;
    bool boss = false;
    std::string_view clip;
};

std::span<const EnemyRow> enemies();
/// An id without a row gives the weakest zombie, as does a level or a tier that there is not.
Game_DefEnemy createEnemy(int id);
int getLevelTier(int level, int tier);

std::string_view getName(int level);
std::string_view getClosedMessage(int level);
/// The picture of the lane.
std::string_view getBackground(int level);
/// The picture behind the stage's menu.
std::string_view getPlace(int level);

Difficulty getDifficulty(int sideQuest);
/// The milliseconds between two beats of the lane's rhythm.
int getSpawnPeriod(Difficulty difficulty);
/// What removing so many gems at once is worth.
int getPoints(int gems);

/// Whether the party's side quest leads to this node.
bool isOpen(int node);
/// Pays and completes that quest, and answers its rewards.
std::vector<Game_Inventory> claimRewards(int node);

} // namespace DB_Match
