/*
 * Holds the main story as a table of quests linked by id. Each quest names its successor in
 * nextId, so the story runs from MQ1_INTRO through five chapters to MQEX_6, which has no successor
 * and ends the chain. The links decide what follows; moving a row does not change the story, but a
 * new quest has to be linked from the one before it. Fields that a row leaves out keep their
 * defaults, and those it sets must follow the order in which Game_Quest declares them, or the row
 * will not compile.
 */
#include "town/DB_Events.h"

#include "enemies/EnemyIds.h"
#include "world/MapIds.h"

namespace DB_Events {

namespace {

using enum DB_Map::Id;

// clang-format off
const Game_Quest quests[] = {
    // Chapter 1
    {.id = MQ1_INTRO, .nextId = MQ1_FOREST1, .cIntro = "CS_C1_INTRO"},
    {.id = MQ1_FOREST1, .nextId = MQ1_THIEF, .monsterId = DB_Enemy::BEHEMOTHKING, .nodeToId = CH1_FOREST1,
     .cIntro = "CS_C1_HELPDUNGEON", .cAfter = "CS_C1_HELPAP"},
    {.id = MQ1_THIEF, .nextId = MQ1_SMALLTOWN, .monsterId = DB_Enemy::ROCK01, .nodeToId = CH1_FOREST2,
     .cIntro = "CS_C1_Lina", .cBefore = "CS_C1_Rock", .cAfter = "CS_C1_Rock2"},
    {.id = MQ1_SMALLTOWN, .nextId = MQ1_DARGON, .nodeToId = SMALLTOWN, .cIntro = "CS_C1_Smalltown"},
    {.id = MQ1_DARGON, .nextId = MQ1_DODIR, .monsterId = DB_Enemy::WEAKDARGON, .nodeToId = CH1_CAVE1,
     .cIntro = "CS_C1_ECave1", .cBefore = "CS_C1_ECave2", .cAfter = "CS_C1_ECave3"},
    {.id = MQ1_DODIR, .nextId = MQ1_ORCISLE, .nodeToId = SMALLTOWN, .cIntro = "CS_C1_Smalltown2"},
    {.id = MQ1_ORCISLE, .nextId = MQ1_MARI, .monsterId = DB_Enemy::ORCKING, .nodeToId = CH1_BEACH1,
     .nodeOpen = {FISH1}, .cIntro = "CS_C1_Orc1", .cBefore = "CS_C1_Orc2", .cAfter = "CS_C1_Orc3"},
    {.id = MQ1_MARI, .nextId = MQ1_BRIDGE, .nodeToId = SMALLTOWN, .cIntro = "CS_C1_Mari"},
    {.id = MQ1_BRIDGE, .nextId = MQ1_PLAINS, .monsterId = DB_Enemy::BOP01, .nodeToId = CH1_BRIDGE1,
     .cBefore = "CS_C1_Bop", .cAfter = "CS_C1_Bop2"},
    {.id = MQ1_PLAINS, .nextId = MQ2_VALLEY, .nodeToId = CH1_PLAINS1},

    // Chapter 2
    {.id = MQ2_VALLEY, .nextId = MQ2_DESERTTOWN, .monsterId = DB_Enemy::CHAR_A, .nodeToId = CH2_VALLEY1,
     .nodeOpen = {FISH2}, .cBefore = "CS_C2_AINTRO", .cAfter = "CS_C2_AOUTRO"},
    {.id = MQ2_DESERTTOWN, .nextId = MQ2_MINE, .nodeToId = DESERTTOWN, .cIntro = "CS_C2_SHERIFF"},
    {.id = MQ2_MINE, .nextId = MQ2_DESERTRETURN1, .monsterId = DB_Enemy::THIEFKING, .nodeToId = CH2_MINE1,
     .cIntro = "CS_C2_BANDIT1", .cBefore = "CS_C2_BANDIT2", .cAfter = "CS_C2_BANDIT3"},
    {.id = MQ2_DESERTRETURN1, .nextId = MQ2_DESERT, .nodeToId = DESERTTOWN, .cIntro = "CS_C2_SHERIFF2"},
    {.id = MQ2_DESERT, .nextId = MQ2_TOMB, .nodeToId = CH2_DESERT1},
    {.id = MQ2_TOMB, .nextId = MQ2_TUNNEL, .monsterId = DB_Enemy::MALLOC, .nodeToId = CH2_TOMB1,
     .unlock = Game_Quest::U_ACCESSORY, .cIntro = "CS_C2_TOMB1", .cBefore = "CS_C2_TOMB2", .cAfter = "CS_C2_TOMB3"},
    {.id = MQ2_TUNNEL, .nextId = MQ3_PORTTOWN, .nodeToId = CH2_TUNNEL1, .nodeOpen = {CH3_FORT1, PORTTOWN}},

    // Chapter 3
    {.id = MQ3_PORTTOWN, .nextId = MQ3_CAVE, .nodeToId = PORTTOWN, .cIntro = "CS_C3_PORT"},
    {.id = MQ3_CAVE, .nextId = MQ3_BARRENS, .nodeToId = CH3_CAVE1},
    {.id = MQ3_BARRENS, .nextId = MQ3_SWAMP1, .nodeToId = CH3_BARRENS1, .nodeOpen = {FISH3}},
    {.id = MQ3_SWAMP1, .nextId = MQ3_FOREST, .nodeToId = CH3_SWAMP1},
    {.id = MQ3_FOREST, .nextId = MQ3_SWAMP2, .monsterId = DB_Enemy::LOTUSKING, .nodeToId = CH3_DEADFOREST1,
     .cIntro = "CS_C3_FOREST"},
    {.id = MQ3_SWAMP2, .nextId = MQ3_NECRO, .nodeToId = CH3_SWAMP2},
    {.id = MQ3_NECRO, .nextId = MQ3_SWAMP3, .monsterId = DB_Enemy::SNAKEQUEEN, .nodeToId = CH3_NECRO1,
     .cIntro = "CS_C3_NECRO1", .cBefore = "CS_C3_NECRO2", .cAfter = "CS_C3_NECRO3"},
    {.id = MQ3_SWAMP3, .nextId = MQ3_BRIDGE, .nodeToId = CH3_SWAMP3, .cBefore = "CS_C3_EARTH1"},
    {.id = MQ3_BRIDGE, .nextId = MQ4_CASTLE, .nodeToId = CH3_BRIDGE1, .cIntro = "CS_C4_Bridge"},

    // Chapter 4
    {.id = MQ4_CASTLE, .nextId = MQ4_TOWER1, .nodeToId = CASTLE, .cIntro = "CS_C4_Vitrenne1"},
    {.id = MQ4_TOWER1, .nextId = MQ4_CASTLERETURN1, .monsterId = DB_Enemy::ROCK02, .nodeToId = CH4_TOWER1,
     .cBefore = "CS_C4_WTOWER1", .cAfter = "CS_C4_WTOWER2"},
    {.id = MQ4_CASTLERETURN1, .nextId = MQ4_FOREST1, .nodeToId = CASTLE, .cIntro = "CS_C4_Vitrenne2"},
    {.id = MQ4_FOREST1, .nextId = MQ4_VALLEY, .monsterId = DB_Enemy::ENEMYDEZEDA, .nodeToId = CH4_FOREST1,
     .nodeOpen = {FISH4}, .cBefore = "CS_C4_Forest1", .cAfter = "CS_C4_Forest2"},
    {.id = MQ4_VALLEY, .nextId = MQ4_MOUNTAIN, .nodeToId = CH4_VALLEY1, .cIntro = "CS_C4_Valley"},
    {.id = MQ4_MOUNTAIN, .nextId = MQ4_CLIFF, .nodeToId = CH4_MOUNTAIN1},
    {.id = MQ4_CLIFF, .nextId = MQ4_FOREST2, .monsterId = DB_Enemy::BOP02, .nodeToId = CH4_CLIFF1,
     .cBefore = "CS_C4_Cliff1", .cAfter = "CS_C4_Cliff2"},
    {.id = MQ4_FOREST2, .nextId = MQ4_TOWER, .nodeToId = CH4_FOREST2},
    {.id = MQ4_TOWER, .nextId = MQ4_CASTLERETURN2, .monsterId = DB_Enemy::RITA, .nodeToId = CH4_TOWER2,
     .unlock = Game_Quest::U_ACCESSORY, .cIntro = "CS_C4_Tower1", .cBefore = "CS_C4_Tower2",
     .cAfter = "CS_C4_Tower3"},
    {.id = MQ4_CASTLERETURN2, .nextId = MQ4_PLAINS, .nodeToId = CASTLE, .cIntro = "CS_C4_Vitrenne3"},
    {.id = MQ4_PLAINS, .nextId = MQ5_ICECAVE1, .nodeToId = CH4_PLAINS1, .nodeOpen = {RACE}},

    // Chapter 5
    {.id = MQ5_ICECAVE1, .nextId = MQ5_SNOW1, .nodeToId = CH5_ICECAVE1},
    {.id = MQ5_SNOW1, .nextId = MQ5_SNOWTOWN1, .nodeToId = CH5_SNOW1, .cIntro = "CS_C5_Snow1"},
    {.id = MQ5_SNOWTOWN1, .nextId = MQ5_ICEFOREST1, .nodeToId = SNOWTOWN, .cIntro = "CS_C5_SnowTown1"},
    {.id = MQ5_ICEFOREST1, .nextId = MQ5_ICEFORT1, .nodeToId = CH5_ICEFOREST1},
    {.id = MQ5_ICEFORT1, .nextId = MQ5_SKI, .monsterId = DB_Enemy::WATERTITAN, .nodeToId = CH5_ICEFORT1,
     .cIntro = "CS_C5_Fort1", .cBefore = "CS_C5_Fort2", .cAfter = "CS_C5_Fort3"},
    {.id = MQ5_SKI, .nextId = MQ5_SNOW2, .nodeToId = SKI},
    {.id = MQ5_SNOW2, .nextId = MQ5_FLYING1, .nodeToId = CH5_SNOW2, .cIntro = "CS_C5_Chain1"},
    {.id = MQ5_FLYING1, .nextId = MQ5_ABYSS1, .monsterId = DB_Enemy::RITA2, .nodeToId = CH5_FLYING1,
     .cBefore = "CS_C5_Flying1", .cAfter = "CS_C5_Flying2"},
    {.id = MQ5_ABYSS1, .nextId = MQ6_OP1, .monsterId = DB_Enemy::FINAL_01, .nodeToId = CH5_ABYSS1,
     .cBefore = "CS_C5_Abyss1", .cAfter = "CS_C5_Abyss2"},

    // After the ending
    {.id = MQ6_OP1, .nextId = MQEX_1, .nodeToId = PORTTOWN, .nodeOpen = {FISH5, OP1, OP2, OP3}},
    {.id = MQEX_1, .nextId = MQEX_2, .nodeToId = CASTLE, .cIntro = "CS_EX_1_Vitrenne"},
    {.id = MQEX_2, .nextId = MQEX_3, .monsterId = DB_Enemy::EX_BOSS_ORC1, .nodeToId = EX_1,
     .cIntro = "CS_EX_2_Intro", .cBefore = "CS_EX_2_Before", .cAfter = "CS_EX_2_After"},
    {.id = MQEX_3, .nextId = MQEX_4, .monsterId = DB_Enemy::EX_BOSS_ORC2, .nodeToId = EX_2,
     .cIntro = "CS_EX_3_Intro", .cBefore = "CS_EX_3_Before", .cAfter = "CS_EX_3_After"},
    {.id = MQEX_4, .nextId = MQEX_5, .monsterId = DB_Enemy::EX_BOSS_HYBRID, .nodeToId = EX_3,
     .cIntro = "CS_EX_4_Intro"},
    {.id = MQEX_5, .nextId = MQEX_6, .monsterId = DB_Enemy::EX_BOSS_Z, .nodeToId = EX_4,
     .cBefore = "CS_EX_5_Before", .cAfter = "CS_EX_5_After"},
    {.id = MQEX_6, .monsterId = DB_Enemy::EX_BOSS_Z2, .nodeToId = EX_5, .cAfter = "CS_EX_6_After"},

    // No quest leads to these any more
    {.id = MQ2_DESERTRETURN2, .nextId = MQ2_TUNNEL, .nodeToId = DESERTTOWN},
    {.id = MQ3_PORTRETURN, .nextId = MQ3_BRIDGE, .nodeToId = PORTTOWN},
    {.id = MQ6_FINAL, .monsterId = DB_Enemy::KOOHII, .nodeToId = OP4, .cAfter = "CS_SECRET01"},
};
// clang-format on

} // namespace

// Gives out the whole table, including the three rows at its end that no nextId names. Two of
// these lead back into the story: MQ2_DESERTRETURN2 goes on to MQ2_TUNNEL, and MQ3_PORTRETURN to
// MQ3_BRIDGE. To insert a quest between MQ2_DESERT and MQ2_TOMB, point the nextId of MQ2_DESERT at
// the new row and that row's nextId at MQ2_TOMB. A nextId without a row makes getQuest() return a
// blank quest, which breaks the chain there. Other tables name these ids too: the arena waits for
// MQ1_PLAINS, and the rematches for MQ6_OP1.
std::span<const Game_Quest> mainQuests() {
    // The span takes its length from the array, so a new row needs no count to be updated. It
    // copies nothing, and stays valid because the array lives as long as the program. The array
    // shares its name with the one behind sideQuests(); the unnamed namespace keeps the two apart,
    // so this function can only mean the story's.
    return quests;
}

} // namespace DB_Events
