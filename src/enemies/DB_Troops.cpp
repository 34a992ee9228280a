/*
 * Decides who waits in a dungeon room. getTroops takes the arena's fighters from the party's arena
 * event; for other dungeons it finds the row for dungeon and floor, and a boss room gets the row's
 * boss or, failing that, the one a quest names. Where no boss stands, generateTroop buys random
 * members from the row's three tiers with a budget set by the level. Quests, hard mode and the
 * arena event are read from the party on each call, so the same room can differ through them as
 * well as through Random.
 */
#include "enemies/DB_Troops.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "enemies/EnemyIds.h"
#include "runtime/Random.h"
#include "town/DB_Events.h"
#include "town/Game_Arena_Event.h"
#include "world/MapIds.h"

#include <algorithm>
#include <optional>

namespace DB_Troops {
namespace {

using enum DB_Enemy::Id;
using Ids = std::initializer_list<int>;

// Must match what a quest's monsterId holds when it names nobody, because questBoss passes that
// value on and getTroops compares it with this one.
constexpr int NOBODY = -1;
// Higher levels count as 4, which caps the budget at 12.
constexpr int HIGHEST_LEVEL = 4;
// Levels 1 to 4 give 3, 6, 9 and 12 to spend, at 2, 3 or 4 a member. So level 1 buys one member
// whatever its tier, and level 4 between three, all of tier 3, and six, all of tier 1.
constexpr int BUDGET_PER_LEVEL = 3;
/// Each higher tier costs one more.
constexpr int TIER1_COST = 2;

// What can stand in a dungeon. A row with all three tiers empty, like CH3_FORT1, has no random
// monsters, though its boss room can still get a boss from a quest.
struct DungeonRow {
    int id;
    /// Such a row goes before the one for the dungeon's other floors.
    std::optional<int> onlyFloor{};
    /// Stands in the boss room on every visit. Without one, the quests decide.
    int boss = NOBODY;
    // Takes the place of `boss` in hard mode. Where it is left out, as for OP1, the ordinary boss
    // stands in both modes.
    int hardBoss = NOBODY;
    // They join a boss from a quest too: EX_2 and EX_4 name companions but no boss. Without a boss
    // they stay away. An id may be repeated to bring it twice.
    Ids companions{};
    /// Without a boss, nobody else moves into its room.
    bool bossRoomEmpties = false;
    // The list a monster stands in sets its price. CH1_FOREST1 has SLIME1 under tier 3, so each
    // one costs 4, and levels 1 to 4 meet 1, 2, 2 and 3 of them.
    Ids tier1{};
    Ids tier2{};
    Ids tier3{};
};

// clang-format off
// The first row also serves every dungeon that has none.
constexpr DungeonRow dungeons[] = {
    {.id = DB_Map::CH1_FOREST1, .tier3 = {SLIME1}},
    {.id = DB_Map::CH1_FOREST2, .tier1 = {SLIME1}, .tier2 = {GOBLIN1, ENT1}},
    {.id = DB_Map::CH1_BEACH1, .tier1 = {CRAB1}, .tier2 = {FROG1, SMALLBIRD1}, .tier3 = {ORC1, TURTLE1}},
    {.id = DB_Map::CH1_CAVE1, .tier1 = {WISP1, BAT1}, .tier2 = {ZOMBIE1}, .tier3 = {SKELETONARMOR1}},
    {.id = DB_Map::CH1_RIVER1, .boss = FROGKING, .hardBoss = FROGKINGX, .tier1 = {ENT1, CRAB1},
     .tier2 = {FROG1, PLANT1, BUTTERFLY1}, .tier3 = {TURTLE1}},
    {.id = DB_Map::CH1_RUINS1, .boss = CRABKING, .hardBoss = CRABKINGX, .tier1 = {WISP1, CRAB1},
     .tier2 = {FROG1, ZOMBIE1}, .tier3 = {TURTLE1, SKELETONARMOR1}},
    {.id = DB_Map::CH1_BRIDGE1, .tier1 = {DOG1}, .tier2 = {CAT1}},
    {.id = DB_Map::CH1_PLAINS1, .bossRoomEmpties = true, .tier1 = {GOBLIN1, DOG1}, .tier2 = {CAT1, BUTTERFLY1, PLANT1},
     .tier3 = {BEHEMOTH1, EARTHGOLEM1}},
    {.id = DB_Map::CH1_TOWER1, .boss = BATKING, .hardBoss = BATKINGX, .tier1 = {BAT2, WISP2},
     .tier2 = {SNAKE1, STALKER1, SKELETON1, SKELETONARCHER1}, .tier3 = {SKELETONARMOR2}},
    {.id = DB_Map::CH2_VALLEY1, .tier1 = {HYENA1, SLIME2}, .tier2 = {CTHIEF1, SCORPION1, STALKER1}},
    {.id = DB_Map::CH2_MINE1, .onlyFloor = 1, .tier1 = {BAT2, WISP2}, .tier2 = {STALKER1, CTHIEF1},
     .tier3 = {SKELETON1, SKELETONARCHER1}},
    {.id = DB_Map::CH2_MINE1, .tier1 = {BAT2, WISP2, CTHIEF1}, .tier2 = {STALKER1, SKELETON1, SKELETONARCHER1},
     .tier3 = {SKELETONARMOR2}},
    {.id = DB_Map::CH2_DESERT1, .tier1 = {HYENA1, SCORPION1, VULTURE1}, .tier2 = {SKELETON1, SKELETONARCHER1},
     .tier3 = {GIANTWORM1, SPHYNX1}},
    {.id = DB_Map::CH2_TOMB1, .tier1 = {WISP2, BAT2}, .tier2 = {ZOMBIE2, MUMMY1, SNAKE1, SKELETON1, SKELETONARCHER1},
     .tier3 = {SKELETONARMOR2, SPHYNX1, DJINN1}},
    {.id = DB_Map::CH2_TOMB2, .boss = MUMMYKING, .hardBoss = MUMMYKINGX, .tier1 = {WISP2, BAT2},
     .tier2 = {ZOMBIE2, MUMMY1, SNAKE1, SKELETON1, SKELETONARCHER1}, .tier3 = {SKELETONARMOR2, SPHYNX1, DJINN1}},
    {.id = DB_Map::CH2_CAVE1, .boss = ZOMBIEKING, .hardBoss = ZOMBIEKINGX, .tier1 = {BAT2, WISP2},
     .tier2 = {ZOMBIE2, MUMMY1, SNAKE1}, .tier3 = {GIANTWORM1}},
    {.id = DB_Map::CH2_TUNNEL1, .tier1 = {BAT2, WISP2}, .tier2 = {SNAKE1}, .tier3 = {GIANTWORM1}},
    {.id = DB_Map::CH3_FORT1},
    {.id = DB_Map::CH3_CAVE1, .tier1 = {SMALLSPIDER1}, .tier2 = {SPIDER1, BUTTERFLY2}},
    {.id = DB_Map::CH3_BARRENS1, .tier1 = {SMALLSPIDER1, GOBLIN2, ENT2}, .tier2 = {SPIDER1, BUTTERFLY2},
     .tier3 = {TURTLE2, ORC2, WAREWOLF1}},
    {.id = DB_Map::CH3_SWAMP1, .tier1 = {GOBLIN2, CRAB2, FROG2}, .tier2 = {LOTUS1},
     .tier3 = {TURTLE2, ORC2, WAREWOLF1}},
    {.id = DB_Map::CH3_DEADFOREST1, .tier1 = {ENT2, IMP1}, .tier2 = {DOG2, LOTUS1, SPIDER1, BUTTERFLY2},
     .tier3 = {ORC2, WAREWOLF1}},
    {.id = DB_Map::CH3_SWAMP2, .tier1 = {IMP1}, .tier2 = {SNAKE2, SKELETON2, SKELETONARCHER2, SUCUBUS}},
    {.id = DB_Map::CH3_NECRO1, .tier1 = {IMP1}, .tier2 = {DOG2, SNAKE2, SKELETON2, SKELETONARCHER2, SUCUBUS},
     .tier3 = {SKELETONARMOR3, DEMON1}},
    {.id = DB_Map::CH3_SWAMP3, .tier1 = {IMP1}, .tier2 = {SNAKE2, SKELETON2, SKELETONARCHER2, SUCUBUS}},
    {.id = DB_Map::CH3_SEWER1, .boss = SPIDERKING, .hardBoss = SPIDERKINGX, .tier1 = {IMP1, CRAB2, FROG2},
     .tier2 = {SPIDER1}, .tier3 = {TURTLE2, WAREWOLF1}},
    {.id = DB_Map::CH3_RIVER1, .boss = SKELETONKING, .hardBoss = SKELETONKINGX, .tier1 = {GOBLIN2, CRAB2, FROG2},
     .tier2 = {LOTUS1}, .tier3 = {TURTLE2, ORC2}},
    {.id = DB_Map::CH3_BRIDGE1, .tier1 = {CRAB2, FROG2}, .tier2 = {SMALLBIRD2}, .tier3 = {TURTLE2, CTHIEF2}},
    {.id = DB_Map::CH4_TOWER1, .tier1 = {GNOLL1, SMALLBIRD2, SLIME3}, .tier2 = {CTHIEF2}},
    {.id = DB_Map::CH4_FOREST1, .tier1 = {GNOLL1}, .tier2 = {PLANT2, BUTTERFLY3, RAPTOR1},
     .tier3 = {CHIMERA1, SAMURAI1}},
    {.id = DB_Map::CH4_VALLEY1, .tier1 = {GNOLL1, SMALLBIRD2}, .tier2 = {PLANT2, HARPY1},
     .tier3 = {CHIMERA1, SAMURAI1, SASQUASH1}},
    {.id = DB_Map::CH4_MOUNTAIN1, .tier1 = {SLIME3, SMALLBIRD2}, .tier2 = {SCORPION2, HARPY1, BIRD2},
     .tier3 = {CHIMERA1, SASQUASH1, GIANTWORM2}},
    {.id = DB_Map::CH4_RIVER1, .boss = WORMKING, .hardBoss = WORMKINGX, .tier1 = {GNOLL1, BUTTERFLY3, SMALLBIRD2},
     .tier2 = {PLANT2, RAPTOR1}, .tier3 = {CHIMERA1}},
    {.id = DB_Map::CH4_CLIFF1, .tier1 = {SLIME3}, .tier2 = {SCORPION2, SMALLBIRD2, HARPY1, CTHIEF2, VULTURE2, BIRD2},
     .tier3 = {CHIMERA1, SASQUASH1, GIANTWORM2, WINDGOLEM1}},
    {.id = DB_Map::CH4_FOREST2, .tier1 = {SLIME3, SMALLBIRD2}, .tier2 = {HARPY1, CTHIEF2, BIRD2},
     .tier3 = {SASQUASH1, SAMURAI1, WAREWOLF2}},
    {.id = DB_Map::CH4_TOWER2, .tier1 = {CTHIEF2, HARPY1, VULTURE2}, .tier2 = {BIRD2, CHIMERA1, SAMURAI1},
     .tier3 = {WAREWOLF2, MINOTOR1, WINDGOLEM1}},
    {.id = DB_Map::CH4_LAVA1, .boss = DJINNKING, .hardBoss = DJINNKINGX, .tier1 = {WISP3, IMP2},
     .tier2 = {CERB2, SUCUBUS2, SCORPION2}, .tier3 = {FIREGOLEM1, MINOTOR1}},
    {.id = DB_Map::CH5_ICECAVE1, .tier1 = {SLIME4, BAT3}, .tier2 = {GNOLL2, HARPY2}},
    {.id = DB_Map::CH5_SNOW1, .tier1 = {SLIME4}, .tier2 = {GNOLL2, GOBLIN3, HARPY2}, .tier3 = {CHIMERA2}},
    {.id = DB_Map::CH5_ICECAVE2, .boss = YETIKING, .hardBoss = YETIKINGX, .tier1 = {SMALLSPIDER2},
     .tier2 = {GNOLL2, SPIDER2, RAPTOR2}, .tier3 = {CHIMERA2, SASQUASH2}},
    {.id = DB_Map::CH5_ICEFOREST1, .tier1 = {SMALLSPIDER2, GOBLIN3}, .tier2 = {SPIDER2, HARPY2},
     .tier3 = {CHIMERA2, BIRD4, SASQUASH2}},
    {.id = DB_Map::CH5_ICEFORT1, .tier1 = {SLIME4, SMALLSPIDER2, GOBLIN3}, .tier2 = {SPIDER2, RAPTOR2},
     .tier3 = {WAREWOLF3, SAMURAI2, MINOTOR2, WATERELEM}},
    {.id = DB_Map::CH5_ICEFOREST2, .boss = WOLFKING, .hardBoss = WOLFKINGX, .tier1 = {SLIME4, GNOLL2, GOBLIN3},
     .tier2 = {RAPTOR2, BIRD4}, .tier3 = {CHIMERA2, SASQUASH2}},
    {.id = DB_Map::CH5_SNOW2},
    {.id = DB_Map::CH5_FLYING1, .tier1 = {SMALLBIRD3, HARPY2}, .tier2 = {BIRD4, SPHYNX2, WINDGOLEM2}},
    {.id = DB_Map::CH4_PLAINS1, .tier1 = {GNOLL1, SMALLBIRD2, PLANT2, BUTTERFLY3},
     .tier2 = {CTHIEF2, RAPTOR1, BIRD2, CHIMERA1}, .tier3 = {BEHEMOTH2, EARTHGOLEM2}},
    {.id = DB_Map::CH5_ABYSS1, .tier1 = {BIRD4}, .tier2 = {SPHYNX2, WINDGOLEM2, WAREWOLF3},
     .tier3 = {SAMURAI2, MINOTOR2, WATERELEM, CHIMERA2}},
    {.id = DB_Map::OP1, .boss = FURY, .tier1 = {CRAB6, SMALLSPIDER6}, .tier2 = {SKELETON6, SPIDER6},
     .tier3 = {TURTLE6, ORC6}},
    {.id = DB_Map::OP2, .boss = BUNCH, .tier1 = {FROG6}, .tier2 = {SNAKE6, STALKER6, THIEF6},
     .tier3 = {ICEGOLEM6, SAMURAI6}},
    {.id = DB_Map::OP3, .boss = BAHUMOT, .tier1 = {ENT6, GNOLL6}, .tier2 = {HARPY6, SCORPION6},
     .tier3 = {BEHEMOTH6, BIRD6}},
    {.id = DB_Map::OP4, .boss = KOOHII, .tier1 = {WISP6, IMP6}, .tier2 = {SUCCUBUS6, CERB6, STALKER62},
     .tier3 = {SAMURAI62, MINOTOR6}},
    {.id = DB_Map::SECRET1},
    {.id = DB_Map::ARIEA, .boss = SERAPH, .tier1 = {WISP6, IMP6}, .tier2 = {SUCCUBUS6, CERB6, STALKER62},
     .tier3 = {SAMURAI62, MINOTOR6}},
    {.id = DB_Map::DARKWOOD, .boss = CHIMERAGOD, .tier1 = {ENT6, GNOLL6}, .tier2 = {HARPY6, SCORPION6},
     .tier3 = {BEHEMOTH6, BIRD6}},
    {.id = DB_Map::LOSTTOMB, .boss = CALLOC, .tier1 = {CRAB6, SMALLSPIDER6}, .tier2 = {SKELETON6, SPIDER6},
     .tier3 = {TURTLE6, ORC6}},
    {.id = DB_Map::ANCIENTTUNNEL, .boss = MECHASLIME, .tier1 = {FROG6}, .tier2 = {SNAKE6, STALKER6, THIEF6},
     .tier3 = {ICEGOLEM6, SAMURAI6}},
    {.id = DB_Map::FLAKE, .boss = MARINKING, .companions = {MARIN, MEDIMARIN}, .tier1 = {WISP6, IMP6},
     .tier2 = {SUCCUBUS6, CERB6, STALKER62}, .tier3 = {SAMURAI62, MINOTOR6}},
    {.id = DB_Map::EX_1, .tier1 = {CRAB6, EX_BAT}, .tier2 = {SKELETON6}, .tier3 = {TURTLE6, EX_ORC}},
    {.id = DB_Map::EX_2, .companions = {EX_BOSS_ORCMINION, EX_BOSS_ORCMINION}, .tier1 = {EX_BAT},
     .tier2 = {SKELETON6, EX_BIRD, EX_VULTURE}, .tier3 = {EX_ORC}},
    {.id = DB_Map::EX_3, .tier1 = {EX_DOG, THIEF6}, .tier2 = {SNAKE6, EX_BOAR}, .tier3 = {EX_SASQUASH}},
    {.id = DB_Map::EX_4, .companions = {EX_BOSS_RITA}, .tier1 = {EX_DOG, STALKER6}, .tier2 = {SNAKE6, EX_BOAR},
     .tier3 = {EX_SKELETONARMOR, SAMURAI6}},
    {.id = DB_Map::EX_5},
};
// clang-format on

const DungeonRow& rowOf(int dungeon, int floor) {
    // The first match wins. A row without onlyFloor compares the floor with itself and so fits any
    // floor, which is why the CH2_MINE1 row for floor 1 must come first; behind the general row it
    // would never be reached.
    for (const DungeonRow& row : dungeons)
        if (row.id == dungeon && row.onlyFloor.value_or(floor) == floor)
            return row;
    return dungeons[0];
}

/// When both quests lead here, the main quest decides, even if it names nobody.
int questBoss(int dungeon) {
    for (const int id : {party().getMainQuest(), party().getSideQuest()})
        if (const Game_Quest quest = DB_Events::getQuest(id); quest.nodeToId == dungeon)
            return quest.monsterId;
    return NOBODY;
}

// Tries the hard boss, the ordinary boss and the quests in that order. The quests are asked only
// when the row has no boss, so they can't replace a dungeon's own one.
int bossOf(const DungeonRow& row, int dungeon) {
    if (row.hardBoss != NOBODY && party().isHardMode())
        return row.hardBoss;
    return row.boss != NOBODY ? row.boss : questBoss(dungeon);
}

/// Spends the level's budget on members of random tiers. The last one may overspend.
std::vector<Game_Troop> generateTroop(const DungeonRow& row, int level) {
    std::vector<Game_Troop> troop;
    // Without this test a row with no species would loop for ever, since an empty tier is drawn
    // again without spending anything.
    if (std::empty(row.tier1) && std::empty(row.tier2) && std::empty(row.tier3))
        return troop;
    // The copied lists refer to the same elements as the row's. The position in this array is the
    // extra cost, 0 to 2.
    const Ids tiers[] = {row.tier1, row.tier2, row.tier3};
    // Ends when not even a tier 1 member can be paid. With 3 left, a tier 3 member is still taken
    // and leaves -1. A level of 0 or less buys nobody.
    for (int budget = std::min(level, HIGHEST_LEVEL) * BUDGET_PER_LEVEL; budget >= TIER1_COST;) {
        const int tier = Random::below(std::ssize(tiers));
        // Drawing again makes the tiers that have species equally likely, however many species
        // each holds.
        if (std::empty(tiers[tier]))
            continue;
        troop.emplace_back(Random::pick(tiers[tier]));
        budget -= TIER1_COST + tier;
    }
    return troop;
}

} // namespace

std::vector<Game_Troop> getTroops(int dungeonNum, int floorNum, int enemyLvl) {
    // enemyLvl doubles as the kind of room: the value ROOM_BOSS marks the boss room.
    const bool bossRoom = enemyLvl == Party_Floor::ROOM_BOSS;
    if (dungeonNum == DB_Map::ARENA) {
        // Fighters wait only in the arena's boss room and only while there is an event, which is
        // tested before it is followed; otherwise the room stays empty.
        const auto& event = party().getArenaEvent();
        return bossRoom && event ? event->getTroop() : std::vector<Game_Troop>{};
    }

    const DungeonRow& row = rowOf(dungeonNum, floorNum);
    // bossOf runs for boss rooms only; elsewhere NOBODY leads straight to the random troop.
    if (const int boss = bossRoom ? bossOf(row, dungeonNum) : NOBODY; boss != NOBODY) {
        // The boss goes in first as sSTATIC, and the companions follow as sHIDDEN. FLAKE gives
        // MARINKING, MARIN and MEDIMARIN, in that order.
        std::vector troop{Game_Troop(boss, Game_Troop::sSTATIC)};
        for (const int companion : row.companions)
            troop.emplace_back(companion, Game_Troop::sHIDDEN);
        return troop;
    }
    // Level 0 gives a budget of 0 and thus an empty room, as in CH1_PLAINS1 without a boss. Any
    // other boss room without a boss passes ROOM_BOSS itself as the level, and the cap of
    // HIGHEST_LEVEL applies to it as well.
    return generateTroop(row, bossRoom && row.bossRoomEmpties ? 0 : enemyLvl);
}

} // namespace DB_Troops
