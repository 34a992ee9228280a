/*
 * Looks up a town's tavern characters in one constant table. getNPC copies out the rows of the
 * town asked for and leaves story progress aside; each row carries the quests that
 * Game_Town_NPC::isPresent tests. A character whose talk changes with the story has more than one
 * row, and the quest that ends one row starts the next, so the two don't overlap.
 */
#include "town/DB_NPC.h"

#include "world/MapIds.h"

namespace {

using enum DB_Events::Id;
using enum DB_Map::Id;

// The first Duzeraz row leaves once MQ1_DARGON is complete, just as the second arrives, and that
// one leaves with MQ1_MARI. Without preqQ a character is there from the start, without delQ for
// good, as CS_C3_PT_Robo_NPC2 is after MQ3_BRIDGE. The Bengal rows give neither and so are present
// throughout.
struct Regular {
    int town;
    // Fields left out of a row keep the NO_QUEST default, which isPresent reads as no limit at
    // that end.
    Game_Town_NPC who;
};

// clang-format off
constexpr Regular regulars[] = {
    {SMALLTOWN, {.npc = "CS_C1_ST_Duzeraz_NPC", .icn = "port64duzeraz", .delQ = MQ1_DARGON}},
    {SMALLTOWN, {.npc = "CS_C1_ST_Duzeraz_NPC2", .icn = "port64duzeraz", .preqQ = MQ1_DARGON, .delQ = MQ1_MARI}},
    {SMALLTOWN, {.npc = "CS_C1_ST_Lina_NPC", .icn = "port64lina", .delQ = MQ1_PLAINS}},
    {SMALLTOWN, {.npc = "CS_C1_ST_Zozizu_NPC", .icn = "port64zozizu", .preqQ = MQ1_DARGON, .delQ = MQ1_MARI}},
    {SMALLTOWN, {.npc = "CS_C1_ST_Bengal_NPC", .icn = "port64Bengal"}},

    {DESERTTOWN, {.npc = "CS_C2_DT_Sheriff_NPC", .icn = "port64Sher", .preqQ = MQ2_DESERTTOWN, .delQ = MQ2_DESERTRETURN1}},
    {DESERTTOWN, {.npc = "CS_C2_DT_Sheriff_NPC2", .icn = "port64Sher", .preqQ = MQ2_DESERTRETURN1, .delQ = MQ2_TOMB}},
    {DESERTTOWN, {.npc = "CS_C2_DT_Lina_NPC", .icn = "port64lina", .preqQ = MQ2_DESERTTOWN, .delQ = MQ2_DESERTRETURN1}},
    {DESERTTOWN, {.npc = "CS_C2_DT_Lina_NPC2", .icn = "port64lina", .preqQ = MQ2_DESERTRETURN1, .delQ = MQ2_TOMB}},
    {DESERTTOWN, {.npc = "CS_C2_DT_Mari_NPC", .icn = "port64Mari", .preqQ = MQ2_DESERTTOWN, .delQ = MQ2_DESERTRETURN1}},
    {DESERTTOWN, {.npc = "CS_C2_DT_Mari_NPC2", .icn = "port64Mari", .preqQ = MQ2_DESERTRETURN1, .delQ = MQ2_TOMB}},
    {DESERTTOWN, {.npc = "CS_C2_DT_Kaz_NPC", .icn = "port64A", .preqQ = MQ2_DESERTRETURN1, .delQ = MQ2_TOMB}},
    {DESERTTOWN, {.npc = "CS_C2_DT_Bengal_NPC", .icn = "port64Bengal"}},

    {PORTTOWN, {.npc = "CS_C3_PT_Lina_NPC", .icn = "port64lina", .preqQ = MQ3_PORTTOWN, .delQ = MQ3_SWAMP3}},
    {PORTTOWN, {.npc = "CS_C3_PT_Mari_NPC", .icn = "port64Mari", .preqQ = MQ3_PORTTOWN, .delQ = MQ3_SWAMP3}},
    {PORTTOWN, {.npc = "CS_C3_PT_Kaz_NPC", .icn = "port64A", .preqQ = MQ3_PORTTOWN, .delQ = MQ3_SWAMP3}},
    {PORTTOWN, {.npc = "CS_C3_PT_Robo_NPC", .icn = "port64robo", .preqQ = MQ3_PORTTOWN, .delQ = MQ3_BRIDGE}},
    {PORTTOWN, {.npc = "CS_C3_PT_Robo_NPC2", .icn = "port64robo", .preqQ = MQ3_BRIDGE}},
    {PORTTOWN, {.npc = "CS_C3_PT_Bengal_NPC", .icn = "port64Bengal"}},

    {CASTLE, {.npc = "CS_C4_CT_Prin_NPC", .icn = "port64prin", .preqQ = MQ4_CASTLERETURN1, .delQ = MQ4_CASTLERETURN2}},
    {CASTLE, {.npc = "CS_C4_CT_King_NPC", .icn = "port64king", .preqQ = MQ4_CASTLERETURN1, .delQ = MQ4_CASTLERETURN2}},
    {CASTLE, {.npc = "CS_C4_CT_Bengal_NPC", .icn = "port64Bengal"}},

    {SNOWTOWN, {.npc = "CS_C5_YT_Lina_NPC", .icn = "port64lina", .preqQ = MQ5_SNOWTOWN1, .delQ = MQ5_ICEFORT1}},
    {SNOWTOWN, {.npc = "CS_C5_YT_Mari_NPC", .icn = "port64Mari", .preqQ = MQ5_SNOWTOWN1, .delQ = MQ5_ICEFORT1}},
    {SNOWTOWN, {.npc = "CS_C5_YT_Kaz_NPC", .icn = "port64A", .preqQ = MQ5_SNOWTOWN1, .delQ = MQ5_ICEFORT1}},
    {SNOWTOWN, {.npc = "CS_C5_YT_Lina_NPC2", .icn = "port64lina", .preqQ = MQ5_ICEFORT1, .delQ = MQ5_FLYING1}},
    {SNOWTOWN, {.npc = "CS_C5_YT_Mari_NPC2", .icn = "port64Mari", .preqQ = MQ5_ICEFORT1, .delQ = MQ5_FLYING1}},
    {SNOWTOWN, {.npc = "CS_C5_YT_Kaz_NPC2", .icn = "port64A", .preqQ = MQ5_ICEFORT1, .delQ = MQ5_FLYING1}},
    {SNOWTOWN, {.npc = "CS_C5_YT_Dodir_NPC", .icn = "port64Dodir", .preqQ = MQ5_ICEFORT1, .delQ = MQ5_FLYING1}},
    {SNOWTOWN, {.npc = "CS_C5_YT_Bengal_NPC", .icn = "port64Bengal"}},
};
// clang-format on

} // namespace

std::vector<Game_Town_NPC> DB_NPC::getNPC(int town) {
    std::vector<Game_Town_NPC> npcs;
    // Scans the whole table and keeps its order, so a town's rows need not stand together; a node
    // with no rows gives an empty list.
    for (const Regular& regular : regulars)
        if (regular.town == town)
            npcs.push_back(regular.who);
    return npcs;
}
