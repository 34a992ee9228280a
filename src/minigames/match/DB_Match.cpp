/*
 * Holds the fixed tables of the gem-match stages and the few rules that read them, and ties the
 * stages to the party's side quest. A level picks a LevelRow, its tier picks an enemy id, and that
 * id picks an EnemyRow from which the enemy is built. Lookups that find nothing fall back to a
 * harmless row instead of failing. Only claimRewards() changes anything, namely the party; the
 * rest just answers.
 */
#include "minigames/match/DB_Match.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "minigames/match/Game_DefEnemy.h"
#include "town/DB_Events.h"

#include <cmath>

namespace DB_Match {
namespace {

// The kings give no speed, so it stays 0 and they never leave the head of the lane. The first row
// also serves as the fallback of createEnemy().
constexpr EnemyRow enemyRows[] = {
    {.id = EN_ZOMBIE01, .hp = 2, .speed = 0.4, .clip = "mcDefZombie01"},
    {.id = EN_ZOMBIE02, .hp = 5, .speed = 0.6, .clip = "mcDefZombie02"},
    {.id = EN_ZOMBIE03, .hp = 5, .speed = 0.8, .clip = "mcDefZombie03"},
    {.id = EN_ZOMBIE04, .hp = 2, .speed = 0.5, .clip = "mcDefZombie04"},
    {.id = EN_ZOMBIE05, .hp = 6, .speed = 0.75, .clip = "mcDefZombie05"},
    {.id = EN_ZOMBIE06, .hp = 5, .speed = 1, .clip = "mcDefZombie06"},
    {.id = EN_ZOMBIE07, .hp = 3, .speed = 0.6, .clip = "mcDefZombie07"},
    {.id = EN_ZOMBIE08, .hp = 8, .speed = 0.8, .clip = "mcDefZombie08"},
    {.id = EN_ZOMBIE09, .hp = 8, .speed = 1, .clip = "mcDefZombie09"},
    {.id = EN_ZOMBIE10, .hp = 4, .speed = 0.6, .clip = "mcDefZombie10"},
    {.id = EN_ZOMBIE11, .hp = 9, .speed = 0.8, .clip = "mcDefZombie11"},
    {.id = EN_ZOMBIE12, .hp = 9, .speed = 1, .clip = "mcDefZombie12"},
    {.id = EN_ZOMBIE13, .hp = 3, .speed = 0.7, .clip = "mcDefZombie13"},
    {.id = EN_ZOMBIE14, .hp = 8, .speed = 0.9, .clip = "mcDefZombie14"},
    {.id = EN_ZOMBIE15, .hp = 8, .speed = 1.25, .clip = "mcDefZombie15"},
    {.id = EN_ZOMBIEKING, .hp = 50, .boss = true, .clip = "mcDefZombieKing"},
    {.id = EN_MUMMYKING, .hp = 75, .boss = true, .clip = "mcDefMummyKing"},
    {.id = EN_SKELETONKING, .hp = 100, .boss = true, .clip = "mcDefSkeletonKing"},
    {.id = EN_GOLEMKING, .hp = 100, .boss = true, .clip = "mcDefGolemKing"},
    {.id = EN_YETIKING, .hp = 100, .boss = true, .clip = "mcDefYetiKing"},
};

// One stage. `tiers` is indexed by tier - 1, with the boss in the last place, so its length
// follows BOSS_TIER.
struct LevelRow {
    int id;
    std::string_view name;
    std::string_view lane;
    std::string_view place;
    int tiers[BOSS_TIER];
    std::string_view closed;
};

// clang-format off
constexpr LevelRow levels[NUM_LEVELS] = {
    {.id = 1, .name = "ZOMBIE DEFENSE", .lane = "bgDefCave", .place = "mcBattleBGCave",
     .tiers = {EN_ZOMBIE01, EN_ZOMBIE02, EN_ZOMBIE03, EN_ZOMBIEKING},
     .closed = "Sorry there are no ZOMBIES available at this time.\nPlease check back later."},
    {.id = 2, .name = "MUMMY DEFENSE", .lane = "bgDefTomb", .place = "mcBattleTomb",
     .tiers = {EN_ZOMBIE04, EN_ZOMBIE05, EN_ZOMBIE06, EN_MUMMYKING},
     .closed = "Sorry there are no MUMMIES alive at this time.\nPlease check back later."},
    {.id = 3, .name = "SKELETON DEFENSE", .lane = "bgDefNecro", .place = "mcBattleNecro",
     .tiers = {EN_ZOMBIE07, EN_ZOMBIE08, EN_ZOMBIE09, EN_SKELETONKING},
     .closed = "Sorry there are no SKELETONS regenerating at this time.\nPlease check back later."},
    {.id = 4, .name = "GOLEM DEFENSE", .lane = "bgDefLava", .place = "mcBattleLava",
     .tiers = {EN_ZOMBIE10, EN_ZOMBIE11, EN_ZOMBIE12, EN_GOLEMKING},
     .closed = "Sorry there are no GOLEMS stomping at this time.\nPlease check back later."},
    {.id = 5, .name = "YETI DEFENSE", .lane = "bgDefIcecave", .place = "mcBattleIceCave",
     .tiers = {EN_ZOMBIE13, EN_ZOMBIE14, EN_ZOMBIE15, EN_YETIKING},
     .closed = "Sorry there are no YETIS partying at this time.\nPlease check back later."},
};
// clang-format on

constexpr LevelRow noLevel = {.id = 0,
                              .name = "ERROR DEFENSE",
                              .lane = levels[0].lane,
                              .place = levels[0].place,
                              .tiers = {EN_ZOMBIE01, EN_ZOMBIE01, EN_ZOMBIE01, EN_ZOMBIE01},
                              .closed = "ERROR DEFENSE"};

/// By Difficulty.
constexpr int spawnPeriods[] = {2000, 1500, 1000, 800};

// Never fails: an unknown level gets `noLevel`, whose tiers are all EN_ZOMBIE01 and whose pictures
// are those of level 1.
const LevelRow& rowOf(int level) {
    const LevelRow* row = findRow(levels, level);
    return row ? *row : noLevel;
}

// Looked up afresh on each call, so the answer changes as soon as the party's quest moves on.
Game_Quest sideQuest() {
    return DB_Events::getQuest(party().getSideQuest());
}

} // namespace

std::span<const EnemyRow> enemies() {
    return enemyRows;
}

// The enemy keeps a pointer to its row, which stays valid because the table lives as long as the
// program.
Game_DefEnemy createEnemy(int id) {
    const EnemyRow* row = findRow(enemyRows, id);
    return Game_DefEnemy(row ? *row : enemyRows[0]);
}

// Tiers count from 1: level 2 with tier 3 reads tiers[2], which is EN_ZOMBIE06. The range is
// checked before the array is touched, so tier 0 or 5 gives EN_ZOMBIE01.
int getLevelTier(int level, int tier) {
    return tier >= 1 && tier <= BOSS_TIER ? rowOf(level).tiers[tier - 1] : EN_ZOMBIE01;
}

std::string_view getName(int level) {
    return rowOf(level).name;
}

std::string_view getClosedMessage(int level) {
    return rowOf(level).closed;
}

std::string_view getBackground(int level) {
    return rowOf(level).lane;
}

std::string_view getPlace(int level) {
    return rowOf(level).place;
}

// The first three match quests are easy and the last three listed are hard. Any other id, even one
// that is no match quest, counts as normal, and D_EXPERT is never answered here.
Difficulty getDifficulty(int sideQuest) {
    using namespace DB_Events;
    switch (sideQuest) {
    case SQ_MATCH1:
    case SQ_MATCH2:
    case SQ_MATCH3: return D_EASY;
    case SQ_MATCH8:
    case SQ_MATCH9:
    case SQ_MATCH10: return D_HARD;
    default: return D_NORMAL;
    }
}

// The value is used as an index without a check, so the table needs an entry for each Difficulty,
// in the order of the enum. D_HARD gives 1000.
int getSpawnPeriod(Difficulty difficulty) {
    return spawnPeriods[difficulty];
}

// Grows faster than the number of gems, so one big removal beats several small ones: 3 gems give 5
// (5.19 cut down), 4 give 8 and 6 give 14, against 10 for two removals of 3. Zero gives 0; the
// count must not be negative, as it goes into a square root.
int getPoints(int gems) {
    return static_cast<int>(gems * std::sqrt(gems));
}

bool isOpen(int node) {
    return sideQuest().nodeToId == node;
}

// A node that the quest does not lead to pays nothing and changes nothing. After a payment the
// party is on the next quest, so a repeated call pays again only if that one leads to the same
// node.
std::vector<Game_Inventory> claimRewards(int node) {
    if (!isOpen(node))
        return {};
    // Kept in a local, because sideQuest() would answer the next quest once progressSideQuest()
    // has run, and the rewards are still read after that.
    const Game_Quest quest = sideQuest();
    for (const Game_Inventory reward : quest.getRewards())
        party().addInventory(reward);
    party().progressSideQuest(quest.id, quest.nextId);
    return quest.getRewards();
}

} // namespace DB_Match
