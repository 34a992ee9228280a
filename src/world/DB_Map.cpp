/*
 * Holds the world map as a constant table and hands out copies of it, whole or one node at a time.
 * Each row carries an id, a label, a kind, a position and its neighbours up, down, left and right.
 * The neighbours are ids too, so a caller follows a link by looking up the id that it finds there.
 * Lookups go by a row's place in the table and not by its id column, so the rows must stand in the
 * order of the ids. The table is never written to, so calls may come in any order.
 */
#include "world/DB_Map.h"

#include <iterator>

namespace DB_Map {

namespace {

using enum Game_Map_Node::Type;
// Marks a side without a neighbour. Each row states its own four sides, and the way back need not
// be the opposite side: up from SMALLTOWN leads to CH1_FOREST2, whose down is NONE and whose left
// leads back. A new link therefore takes an edit in both rows, or the table holds it one way only.
// In positions y grows downward: CH1_FOREST2 at y 704 lies above SMALLTOWN at 768.
constexpr int NONE = NO_NODE;

// clang-format off
constexpr Game_Map_Node nodes[NUM_NODES] = {
    // id             name                 kind      position      up, down, left, right
    {SMALLTOWN,       "Smalltown",         TOWN,     { 256,  768}, CH1_FOREST2, CH1_BRIDGE1, CH1_CAVE1, CH1_BEACH1},
    {CH1_FOREST1,     "Small Forest",      DUNGEON,  { 416,  672}, NONE, FISH1, CH1_FOREST2, NONE},
    {CH1_FOREST2,     "Medium Forest",     DUNGEON,  { 320,  704}, KOOHII1, NONE, SMALLTOWN, CH1_FOREST1},
    {CH1_BEACH1,      "Orc Isle",          DUNGEON,  { 384,  800}, NONE, CH1_RUINS1, SMALLTOWN, FISH1},
    {CH1_CAVE1,       "Evil Cave",         DUNGEON,  { 160,  736}, MATCH1, CH1_RIVER1, NONE, SMALLTOWN},
    {CH1_RIVER1,      "Small River",       DUNGEON,  { 160,  864}, CH1_CAVE1, NONE, NONE, CH1_BRIDGE1},
    {CH1_RUINS1,      "Water Ruins",       DUNGEON,  { 384,  864}, CH1_BEACH1, NONE, NONE, NONE},
    {CH1_BRIDGE1,     "Small Bridge",      DUNGEON,  { 256,  928}, SMALLTOWN, CH1_PLAINS1, CH1_RIVER1, NONE},
    {CH1_PLAINS1,     "Green Plains",      DUNGEON,  { 256, 1056}, CH1_BRIDGE1, ARENA, CH1_TOWER1, CH2_VALLEY1},
    {CH1_TOWER1,      "Watch Tower",       DUNGEON,  {  96, 1152}, NONE, NONE, NONE, CH1_PLAINS1},
    {CH2_VALLEY1,     "Orange Pass",       DUNGEON,  { 512, 1120}, FISH2, DESERTTOWN, CH1_PLAINS1, CH2_TUNNEL1},
    {DESERTTOWN,      "Dustop",            TOWN,     { 576, 1216}, CH2_VALLEY1, CH2_DESERT1, CH2_MINE1, CH2_CAVE1},
    {CH2_MINE1,       "Mine",              DUNGEON,  { 448, 1216}, NONE, NONE, KOOHII2, DESERTTOWN},
    {CH2_DESERT1,     "Desert",            DUNGEON,  { 512, 1344}, DESERTTOWN, CH2_TOMB1, CH2_TOMB2, LOSTTOMB},
    {CH2_TOMB1,       "Great Tomb",        DUNGEON,  { 480, 1440}, CH2_DESERT1, NONE, NONE, MATCH2},
    {CH2_TOMB2,       "Okay Tomb",         DUNGEON,  { 352, 1408}, NONE, NONE, NONE, CH2_DESERT1},
    {CH2_CAVE1,       "Zombie Cave",       DUNGEON,  { 704, 1184}, NONE, NONE, DESERTTOWN, NONE},
    {CH2_TUNNEL1,     "Tunnel",            DUNGEON,  { 608, 1056}, NONE, NONE, CH2_VALLEY1, CH3_FORT1},
    {CH3_FORT1,       "Fork",              DUNGEON,  { 768, 1056}, PORTTOWN, NONE, CH2_TUNNEL1, CH3_CAVE1},
    {PORTTOWN,        "Port Breeze",       TOWN,     { 832,  928}, CH3_BRIDGE1, CH3_FORT1, OP1, CH3_SEWER1},
    {CH3_CAVE1,       "Spider Cave",       DUNGEON,  { 896, 1120}, NONE, CH3_BARRENS1, CH3_FORT1, KOOHII3},
    {CH3_BARRENS1,    "Barrens",           DUNGEON,  { 960, 1280}, CH3_CAVE1, CH3_SWAMP1, ANCIENTTUNNEL, FISH3},
    {CH3_SWAMP1,      "Swamp",             DUNGEON,  {1088, 1408}, CH3_BARRENS1, NONE, NONE, CH3_DEADFOREST1},
    {CH3_DEADFOREST1, "Dead Forest",       DUNGEON,  {1280, 1408}, CH3_SWAMP2, NONE, CH3_SWAMP1, NONE},
    {CH3_SWAMP2,      "Bog",               DUNGEON,  {1376, 1280}, CH3_NECRO1, CH3_DEADFOREST1, CH3_SWAMP3, NONE},
    {CH3_NECRO1,      "Necropolis",        DUNGEON,  {1376, 1152}, MATCH3, CH3_SWAMP2, NONE, NONE},
    {CH3_SWAMP3,      "Earth Shrine",      DUNGEON,  {1248, 1248}, NONE, NONE, NONE, CH3_SWAMP2},
    {CH3_SEWER1,      "Abandoned Sewer",   DUNGEON,  {1024,  960}, NONE, KOOHII3, PORTTOWN, CH3_RIVER1},
    {CH3_RIVER1,      "Fork River",        DUNGEON,  {1152,  992}, NONE, NONE, CH3_SEWER1, NONE},
    {CH3_BRIDGE1,     "Crystal Bridge",    DUNGEON,  { 864,  832}, CASTLE, PORTTOWN, NONE, NONE},
    {CASTLE,          "Vitrenne",          TOWN,     { 992,  704}, CH4_PLAINS1, CH3_BRIDGE1, CH4_TOWER1, CH4_FOREST1},
    {CH4_TOWER1,      "Light Tower",       DUNGEON,  { 896,  672}, KOOHII4, NONE, FISH5, CASTLE},
    {CH4_FOREST1,     "Lakeside",          DUNGEON,  {1120,  864}, FISH4, NONE, CASTLE, CH4_VALLEY1},
    {CH4_VALLEY1,     "Green Pass",        DUNGEON,  {1248,  864}, NONE, NONE, CH4_FOREST1, CH4_MOUNTAIN1},
    {CH4_MOUNTAIN1,   "Mountain Cave",     DUNGEON,  {1344,  800}, CH4_CLIFF1, NONE, CH4_VALLEY1, CH4_RIVER1},
    {CH4_RIVER1,      "Hidden Cavern",     DUNGEON,  {1472,  864}, NONE, NONE, CH4_MOUNTAIN1, NONE},
    {CH4_CLIFF1,      "Cliffside",         DUNGEON,  {1376,  672}, CH4_FOREST2, CH4_MOUNTAIN1, NONE, NONE},
    {CH4_FOREST2,     "Highlands",         DUNGEON,  {1408,  544}, CH4_TOWER2, CH4_CLIFF1, NONE, DARKWOOD},
    {CH4_TOWER2,      "Wind Tower",        DUNGEON,  {1408,  416}, NONE, CH4_FOREST2, NONE, NONE},
    {CH4_LAVA1,       "Volcano",           DUNGEON,  {1216,  608}, MATCH4, NONE, CH4_PLAINS1, NONE},
    {RACE,            "Mercenary Defense", MINIGAME, { 960,  448}, CH5_ICECAVE1, CH4_PLAINS1, EX_5, SECRET1},
    {CH5_ICECAVE1,    "Icy Pass",          DUNGEON,  { 864,  256}, CH5_SNOW1, RACE, EX_1, NONE},
    {CH5_SNOW1,       "Snow",              DUNGEON,  { 992,  160}, NONE, NONE, CH5_ICECAVE1, SNOWTOWN},
    {SNOWTOWN,        "Warm Yeti",         TOWN,     {1120,  160}, SKI, NONE, CH5_SNOW1, CH5_ICEFOREST1},
    {CH5_ICECAVE2,    "Icy Cave",          DUNGEON,  {1216,  224}, CH5_ICEFOREST1, NONE, NONE, NONE},
    {CH5_ICEFOREST1,  "Icy Forest",        DUNGEON,  {1216,  128}, NONE, CH5_ICECAVE2, SNOWTOWN, CH5_ICEFORT1},
    {CH5_ICEFORT1,    "Frost Fort",        DUNGEON,  {1440,  128}, NONE, MATCH5, CH5_ICEFOREST1, CH5_ICEFOREST2},
    {CH5_ICEFOREST2,  "Harpy Forest",      DUNGEON,  {1536,  160}, NONE, NONE, CH5_ICEFORT1, NONE},
    {SKI,             "Snowboard",         MINIGAME, {1120,   64}, NONE, SNOWTOWN, CH5_SNOW2, NONE},
    {CH5_SNOW2,       "Landing",           DUNGEON,  { 576,   64}, NONE, FLAKE, CH5_FLYING1, SKI},
    {CH5_FLYING1,     "Aurora Island",     DUNGEON,  { 288,   96}, NONE, ARIEA, CH5_ABYSS1, CH5_SNOW2},
    {CH4_PLAINS1,     "Great Plains",      DUNGEON,  {1024,  608}, RACE, CASTLE, KOOHII4, CH4_LAVA1},
    {FISH1,           "Fish",              MINIGAME, { 480,  768}, CH1_FOREST1, NONE, CH1_BEACH1, OP3},
    {FISH2,           "Fish",              MINIGAME, { 512,  992}, NONE, CH2_VALLEY1, NONE, NONE},
    {FISH3,           "Fish",              MINIGAME, {1120, 1216}, NONE, NONE, CH3_BARRENS1, NONE},
    {FISH4,           "Fish",              MINIGAME, {1152,  768}, NONE, CH4_FOREST1, NONE, NONE},
    {CH5_ABYSS1,      "Abyss",             DUNGEON,  { 192,  128}, NONE, NONE, NONE, CH5_FLYING1},
    {MATCH1,          "Zombie Defense",    MINIGAME, { 160,  672}, NONE, CH1_CAVE1, NONE, NONE},
    {MATCH2,          "Mummy Defense",     MINIGAME, { 576, 1472}, NONE, NONE, CH2_TOMB1, NONE},
    {MATCH3,          "Skeleton Defense",  MINIGAME, {1408, 1056}, NONE, CH3_NECRO1, NONE, NONE},
    {MATCH4,          "Golem Defense",     MINIGAME, {1248,  512}, NONE, CH4_LAVA1, NONE, NONE},
    {MATCH5,          "Yeti Defense",      MINIGAME, {1440,  224}, CH5_ICEFORT1, NONE, NONE, NONE},
    {OP1,             "Sunken Ruins",      DUNGEON,  { 640,  832}, NONE, PORTTOWN, OP3, OP2},
    {OP2,             "Lao Prison",        DUNGEON,  { 704,  768}, OP4, OP1, OP3, FISH5},
    {OP3,             "Giant Land",        DUNGEON,  { 608,  736}, OP4, OP1, FISH1, OP2},
    {OP4,             "Doom Lair",         DUNGEON,  { 672,  640}, EX_4, NONE, OP3, OP2},
    {FISH5,           "Fish",              MINIGAME, { 800,  704}, NONE, NONE, OP2, CH4_TOWER1},
    {SECRET1,         "Lake",              DUNGEON,  {1120,  384}, NONE, NONE, RACE, NONE},
    {ARIEA,           "Ariea",             DUNGEON,  { 288,  224}, CH5_FLYING1, NONE, NONE, EX_2},
    {DARKWOOD,        "Darkwood",          DUNGEON,  {1504,  512}, NONE, NONE, CH4_FOREST2, NONE},
    {LOSTTOMB,        "Hidden Shrine",     DUNGEON,  { 672, 1376}, NONE, NONE, CH2_DESERT1, NONE},
    {ANCIENTTUNNEL,   "Ancient Tunnel",    DUNGEON,  { 832, 1280}, NONE, NONE, NONE, CH3_BARRENS1},
    {FLAKE,           "Flake",             DUNGEON,  { 672,  160}, CH5_SNOW2, NONE, NONE, NONE},
    {ARENA,           "Arena",             DUNGEON,  { 256, 1184}, CH1_PLAINS1, NONE, NONE, NONE},
    {EX_1,            "Coral Skull",       DUNGEON,  { 640,  256}, NONE, EX_2, NONE, CH5_ICECAVE1},
    {EX_2,            "Orc Tower",         DUNGEON,  { 576,  320}, EX_1, EX_3, ARIEA, NONE},
    {EX_3,            "Desolate",          DUNGEON,  { 512,  416}, EX_2, NONE, NONE, EX_4},
    {EX_4,            "Sepulcher",         DUNGEON,  { 640,  416}, NONE, OP4, EX_3, EX_5},
    {EX_5,            "Rift",              DUNGEON,  { 768,  448}, NONE, NONE, EX_4, RACE},
    {KOOHII1,         "Beach",             DUNGEON,  { 288,  608}, NONE, CH1_FOREST2, NONE, NONE},
    {KOOHII2,         "West Mine",         DUNGEON,  { 352, 1248}, NONE, NONE, NONE, CH2_MINE1},
    {KOOHII3,         "Edge Forest",       DUNGEON,  {1024, 1088}, CH3_SEWER1, NONE, CH3_CAVE1, NONE},
    {KOOHII4,         "Shoreline",         DUNGEON,  { 896,  576}, NONE, CH4_TOWER1, NONE, CH4_PLAINS1},
};
// clang-format on

} // namespace

// Copies the rows into a new vector on each call, so a caller may change its nodes without
// touching the table or another caller's copy. The vector holds NUM_NODES elements in table order,
// so an id indexes it just as it indexes the table.
std::vector<Game_Map_Node> createNodes() {
    // The braces pick the vector's range constructor, because a pointer to a node cannot be an
    // element. NUM_NODES fixes the array's size: a surplus row does not compile, while a shortfall
    // leaves blank rows at the end, which are copied too.
    return {std::begin(nodes), std::end(nodes)};
}

// Answers by value, so the result is independent of the table. The first row answers id 0 and the
// last place answers NUM_NODES - 1. A negative id or NUM_NODES itself gives the blank node, so a
// caller who must tell a real node from a blank one asks isNode first.
Game_Map_Node getNode(int id) {
    // The check must come before the index, since nodes[id] has no bounds check of its own. The
    // index is the row's place: nodes[1] is the second row, CH1_FOREST1, whatever its id column
    // says. A row inserted in the middle without the same change to the ids would make later ids
    // answer with the wrong node.
    return isNode(id) ? nodes[id] : Game_Map_Node{};
}

// Goes through getNode, so an id out of range gives the label of a blank node. Labels do not
// identify a node: FISH1 to FISH5 all share "Fish".
std::string_view getNodeName(int id) {
    // The node is a temporary that is gone once this returns, so the label must refer to text that
    // outlives it, as the string literals in the table do.
    return getNode(id).label;
}

} // namespace DB_Map
