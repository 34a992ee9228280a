/*
 * Holds the optional quests as a table: town posters, defense matches, rematches, optional bosses
 * and a run of thefts. Unlike the story, no row here names a successor; order comes from preq, the
 * list of quests a row depends on. Each row gives a monster, a place, a title and rewards, the
 * first of which is gold. The rematches reuse the place and poster text of the quest they repeat,
 * and depend on that quest as well as on MQ6_OP1. Ids from this table are also requirements of the
 * arena's king events, so a renamed or dropped quest affects those too.
 */
#include "town/DB_Events.h"

#include "core/ObjectIds.h"
#include "enemies/EnemyIds.h"
#include "minigames/pet/PetIds.h"
#include "town/Posters.h"
#include "units/ArmorIds.h"
#include "units/ItemIds.h"
#include "world/MapIds.h"

namespace DB_Events {

namespace {

using enum DB_Map::Id;
using DB_Object::tGOLD;

// clang-format off
const Game_Quest quests[] = {
    // Smalltown
    {.id = SQ_SMALLTOWN1, .monsterId = DB_Enemy::KINGSLIME, .nodeToId = CH1_FOREST1,
     .reward = {{tGOLD, 500}, {DB_Items::UPGRADE1, 15}, {DB_Pet::PET_UNLOCK, 1}}, .qtitle = "Double Crosser",
     .qdesc = Posters::DOUBLE_CROSSER},
    {.id = SQ_SMALLTOWN2, .preq = {MQ1_ORCISLE}, .monsterId = DB_Enemy::CRABKING, .nodeToId = CH1_RUINS1,
     .reward = {{tGOLD, 500}, {DB_Items::UPGRADE1, 15}}, .qtitle = "In a pinch", .qdesc = Posters::IN_A_PINCH},
    {.id = SQ_SMALLTOWN3, .preq = {MQ1_DARGON}, .monsterId = DB_Enemy::FROGKING, .nodeToId = CH1_RIVER1,
     .reward = {{tGOLD, 500}, {DB_Items::UPGRADE1, 15}}, .qtitle = "Press Jump", .qdesc = Posters::PRESS_JUMP},
    {.id = SQ_MATCH1, .monsterId = DB_Enemy::ZOMBIEKING, .nodeToId = MATCH1,
     .reward = {{tGOLD, 500}, {DB_Pet::HAND2, 1}}, .qtitle = "Zombie Defense", .qdesc = Posters::ZOMBIE_DEFENSE},
    {.id = SQ_MATCH2, .preq = {SQ_MATCH1}, .monsterId = DB_Enemy::ZOMBIEKING, .nodeToId = MATCH1,
     .reward = {{tGOLD, 600}, {DB_Items::STATATK, 1}}, .qtitle = "Zombie Defense II",
     .qdesc = Posters::ZOMBIE_DEFENSE},

    // Dustop
    {.id = SQ_DESERTTOWN1, .monsterId = DB_Enemy::BATKING, .nodeToId = CH1_TOWER1,
     .reward = {{tGOLD, 600}, {DB_Items::UPGRADE1, 20}}, .qtitle = "I am the night!",
     .qdesc = Posters::I_AM_THE_NIGHT},
    {.id = SQ_DESERTTOWN2, .preq = {MQ2_DESERT}, .monsterId = DB_Enemy::MUMMYKING, .nodeToId = CH2_TOMB2,
     .reward = {{tGOLD, 600}, {DB_Items::UPGRADE1, 20}}, .qtitle = "Mummy King Alive",
     .qdesc = Posters::MUMMY_KING_ALIVE},
    {.id = SQ_DESERTTOWN3, .preq = {MQ2_DESERT}, .monsterId = DB_Enemy::ZOMBIEKING, .nodeToId = CH2_CAVE1,
     .reward = {{tGOLD, 650}, {DB_Items::STATMAG, 1}}, .qtitle = "Zombie Offense",
     .qdesc = Posters::ZOMBIE_OFFENSE},
    {.id = SQ_MATCH3, .monsterId = DB_Enemy::MUMMYKING, .nodeToId = MATCH2,
     .reward = {{tGOLD, 500}, {DB_Pet::HAND4, 1}}, .qtitle = "Mummy Defense", .qdesc = Posters::MUMMY_DEFENSE},
    {.id = SQ_MATCH4, .preq = {SQ_MATCH3}, .monsterId = DB_Enemy::MUMMYKING, .nodeToId = MATCH2,
     .reward = {{tGOLD, 600}, {DB_Armors::CRIT, 1}}, .qtitle = "Mummy Defense II", .qdesc = Posters::MUMMY_DEFENSE},

    // Port Breeze
    {.id = SQ_PORTTOWN1, .monsterId = DB_Enemy::SPIDERKING, .nodeToId = CH3_SEWER1,
     .reward = {{tGOLD, 700}, {DB_Armors::LUCK, 1}}, .qtitle = "Web Swing", .qdesc = Posters::WEB_SWING},
    {.id = SQ_PORTTOWN2, .preq = {SQ_PORTTOWN1}, .monsterId = DB_Enemy::SKELETONKING, .nodeToId = CH3_RIVER1,
     .reward = {{tGOLD, 700}, {DB_Items::STATMP, 1}}, .qtitle = "Job Search", .qdesc = Posters::JOB_SEARCH},
    {.id = SQ_PORTTOWN3, .monsterId = DB_Enemy::QUEENSLIME, .nodeToId = CH3_FORT1,
     .reward = {{tGOLD, 700}, {DB_Items::UPGRADE1, 20}}, .qtitle = "Slimy", .qdesc = Posters::SLIMY},
    {.id = SQ_MATCH5, .monsterId = DB_Enemy::SKELETONKING, .nodeToId = MATCH3,
     .reward = {{tGOLD, 600}, {DB_Pet::HAND6, 1}}, .qtitle = "Skeleton Defense",
     .qdesc = Posters::SKELETON_DEFENSE},
    {.id = SQ_MATCH6, .preq = {SQ_MATCH5}, .monsterId = DB_Enemy::SKELETONKING, .nodeToId = MATCH3,
     .reward = {{tGOLD, 700}, {DB_Armors::MAGUPC, 1}}, .qtitle = "Skeleton Defense II",
     .qdesc = Posters::SKELETON_DEFENSE},

    // Vitrenne
    {.id = SQ_CASTLE1, .preq = {MQ4_VALLEY}, .monsterId = DB_Enemy::WORMKING, .nodeToId = CH4_RIVER1,
     .reward = {{tGOLD, 800}, {DB_Items::STATHP, 1}}, .qtitle = "Underground", .qdesc = Posters::UNDERGROUND},
    {.id = SQ_CASTLE2, .preq = {MQ4_TOWER1}, .monsterId = DB_Enemy::BIRDKING, .nodeToId = CH4_TOWER1,
     .reward = {{tGOLD, 800}, {DB_Items::STATATK, 1}}, .qtitle = "Unwanted Nest", .qdesc = Posters::UNWANTED_NEST},
    {.id = SQ_CASTLE3, .preq = {MQ4_CASTLERETURN2}, .monsterId = DB_Enemy::DJINNKING, .nodeToId = CH4_LAVA1,
     .reward = {{tGOLD, 800}, {DB_Items::RTS_GUARD, 1}}, .qtitle = "Volcano", .qdesc = Posters::VOLCANO},
    {.id = SQ_MATCH7, .preq = {MQ4_CASTLERETURN2}, .monsterId = DB_Enemy::EARTHGOLEM1, .nodeToId = MATCH4,
     .reward = {{tGOLD, 500}, {DB_Pet::HAND8, 1}}, .qtitle = "Golem Defense", .qdesc = Posters::GOLEM_DEFENSE},
    {.id = SQ_MATCH8, .preq = {SQ_MATCH7}, .monsterId = DB_Enemy::EARTHGOLEM1, .nodeToId = MATCH4,
     .reward = {{tGOLD, 600}, {DB_Armors::EVA, 1}}, .qtitle = "Golem Defense II", .qdesc = Posters::GOLEM_DEFENSE},

    // Warm Yeti
    {.id = SQ_SNOWTOWN1, .monsterId = DB_Enemy::YETIKING, .nodeToId = CH5_ICECAVE2,
     .reward = {{tGOLD, 900}, {DB_Items::STATHP, 1}}, .qtitle = "Lost Cat", .qdesc = Posters::LOST_CAT},
    {.id = SQ_SNOWTOWN2, .preq = {MQ5_ICEFORT1}, .monsterId = DB_Enemy::WOLFKING, .nodeToId = CH5_ICEFOREST2,
     .reward = {{tGOLD, 900}, {DB_Items::STATMP, 1}}, .qtitle = "Lost Dog", .qdesc = Posters::LOST_DOG},
    {.id = SQ_SNOWTOWN3, .preq = {MQ5_ICEFORT1}, .monsterId = DB_Enemy::SAMURAIKING, .nodeToId = CH5_SNOW1,
     .reward = {{tGOLD, 900}, {DB_Items::STATSPD, 1}, {DB_Items::RTS_HEAL, 1}}, .qtitle = "Lost Robot",
     .qdesc = Posters::LOST_ROBOT},
    {.id = SQ_MATCH9, .monsterId = DB_Enemy::YETIKING, .nodeToId = MATCH5,
     .reward = {{tGOLD, 600}, {DB_Armors::DEFUPA, 1}}, .qtitle = "Yeti Defense", .qdesc = Posters::YETI_DEFENSE},
    {.id = SQ_MATCH10, .preq = {SQ_MATCH9}, .monsterId = DB_Enemy::YETIKING, .nodeToId = MATCH5,
     .reward = {{tGOLD, 700}, {DB_Items::HMPOT4, 1}}, .qtitle = "Yeti Defense II", .qdesc = Posters::YETI_DEFENSE},

    // Rematches
    {.id = SQ_SMALLTOWN61, .preq = {MQ6_OP1, SQ_SMALLTOWN1}, .monsterId = DB_Enemy::KINGSLIMEX,
     .nodeToId = CH1_FOREST1, .reward = {{tGOLD, 1000}, {DB_Items::STATHP, 1}, {DB_Items::RTS_LIGHTNING, 1}},
     .qtitle = "Double Crosser X", .qdesc = Posters::DOUBLE_CROSSER},
    {.id = SQ_SMALLTOWN62, .preq = {MQ6_OP1, SQ_SMALLTOWN2}, .monsterId = DB_Enemy::CRABKINGX,
     .nodeToId = CH1_RUINS1, .reward = {{tGOLD, 2000}, {DB_Items::STATATK, 1}}, .qtitle = "In a pinch X",
     .qdesc = Posters::IN_A_PINCH},
    {.id = SQ_SMALLTOWN63, .preq = {MQ6_OP1, SQ_SMALLTOWN3}, .monsterId = DB_Enemy::FROGKINGX,
     .nodeToId = CH1_RIVER1, .reward = {{tGOLD, 2000}, {DB_Items::STATMP, 1}}, .qtitle = "Press Jump X",
     .qdesc = Posters::PRESS_JUMP},
    {.id = SQ_DESERTTOWN61, .preq = {MQ6_OP1, SQ_DESERTTOWN1}, .monsterId = DB_Enemy::BATKINGX,
     .nodeToId = CH1_TOWER1, .reward = {{tGOLD, 2000}, {DB_Items::STATMAG, 1}}, .qtitle = "I am the night! X",
     .qdesc = Posters::I_AM_THE_NIGHT},
    {.id = SQ_DESERTTOWN62, .preq = {MQ6_OP1, SQ_DESERTTOWN2}, .monsterId = DB_Enemy::MUMMYKINGX,
     .nodeToId = CH2_TOMB2, .reward = {{tGOLD, 4000}, {DB_Items::STATSPD, 1}}, .qtitle = "Mummy King Alive X",
     .qdesc = Posters::MUMMY_KING_ALIVE},
    {.id = SQ_DESERTTOWN63, .preq = {MQ6_OP1, SQ_DESERTTOWN3}, .monsterId = DB_Enemy::ZOMBIEKINGX,
     .nodeToId = CH2_CAVE1, .reward = {{tGOLD, 4000}, {DB_Items::STATMAG, 1}}, .qtitle = "Zombie Offense X",
     .qdesc = Posters::ZOMBIE_OFFENSE},
    {.id = SQ_PORTTOWN61, .preq = {MQ6_OP1, SQ_PORTTOWN1}, .monsterId = DB_Enemy::SPIDERKINGX,
     .nodeToId = CH3_SEWER1, .reward = {{tGOLD, 6000}, {DB_Items::STATHP, 1}}, .qtitle = "Web Swing X",
     .qdesc = Posters::WEB_SWING},
    {.id = SQ_PORTTOWN62, .preq = {MQ6_OP1, SQ_PORTTOWN2}, .monsterId = DB_Enemy::SKELETONKINGX,
     .nodeToId = CH3_RIVER1, .reward = {{tGOLD, 6000}, {DB_Items::STATATK, 1}}, .qtitle = "Job Search X",
     .qdesc = Posters::JOB_SEARCH},
    {.id = SQ_PORTTOWN63, .preq = {MQ6_OP1, SQ_PORTTOWN3}, .monsterId = DB_Enemy::QUEENSLIMEX,
     .nodeToId = CH3_FORT1, .reward = {{tGOLD, 6000}, {DB_Items::STATSPD, 1}}, .qtitle = "Slimy X",
     .qdesc = Posters::SLIMY},
    {.id = SQ_CASTLE61, .preq = {MQ6_OP1, SQ_CASTLE1}, .monsterId = DB_Enemy::WORMKINGX, .nodeToId = CH4_RIVER1,
     .reward = {{tGOLD, 8000}, {DB_Items::STATMP, 1}}, .qtitle = "Underground X", .qdesc = Posters::UNDERGROUND},
    {.id = SQ_CASTLE62, .preq = {MQ6_OP1, SQ_CASTLE2}, .monsterId = DB_Enemy::BIRDKINGX, .nodeToId = CH4_TOWER1,
     .reward = {{tGOLD, 8000}, {DB_Items::STATATK, 1}}, .qtitle = "Unwanted Nest X",
     .qdesc = Posters::UNWANTED_NEST},
    {.id = SQ_CASTLE63, .preq = {MQ6_OP1, SQ_CASTLE3}, .monsterId = DB_Enemy::DJINNKINGX, .nodeToId = CH4_LAVA1,
     .reward = {{tGOLD, 8000}, {DB_Items::STATMAG, 1}}, .qtitle = "Volcano X", .qdesc = Posters::VOLCANO},
    {.id = SQ_SNOWTOWN61, .preq = {MQ6_OP1, SQ_SNOWTOWN1}, .monsterId = DB_Enemy::YETIKINGX,
     .nodeToId = CH5_ICECAVE2, .reward = {{tGOLD, 10000}, {DB_Items::STATHP, 1}}, .qtitle = "Lost Cat X",
     .qdesc = Posters::LOST_CAT},
    {.id = SQ_SNOWTOWN62, .preq = {MQ6_OP1, SQ_SNOWTOWN2}, .monsterId = DB_Enemy::WOLFKINGX,
     .nodeToId = CH5_ICEFOREST2, .reward = {{tGOLD, 10000}, {DB_Items::STATMP, 1}}, .qtitle = "Lost Dog X",
     .qdesc = Posters::LOST_DOG},
    {.id = SQ_SNOWTOWN63, .preq = {MQ6_OP1, SQ_SNOWTOWN3}, .monsterId = DB_Enemy::SAMURAIKINGX,
     .nodeToId = CH5_SNOW1, .reward = {{tGOLD, 10000}, {DB_Items::STATSPD, 1}}, .qtitle = "Lost Robot X",
     .qdesc = Posters::LOST_ROBOT},

    // Optional bosses
    {.id = SQ_OPTION1, .preq = {MQ6_OP1}, .monsterId = DB_Enemy::CALLOC, .nodeToId = LOSTTOMB,
     .reward = {{tGOLD, 7000}, {DB_Items::COMPONENT6, 1}}, .qtitle = "Test of Might",
     .qdesc = Posters::TEST_OF_MIGHT},
    {.id = SQ_OPTION2, .preq = {MQ6_OP1}, .monsterId = DB_Enemy::MECHASLIME, .nodeToId = ANCIENTTUNNEL,
     .reward = {{tGOLD, 8000}, {DB_Items::COMPONENT3, 1}}, .qtitle = "Ancient Tech",
     .qdesc = Posters::ANCIENT_TECH},
    {.id = SQ_OPTION3, .preq = {MQ6_OP1}, .monsterId = DB_Enemy::CHIMERAGOD, .nodeToId = DARKWOOD,
     .reward = {{tGOLD, 9000}, {DB_Items::COMPONENT6, 1}}, .qtitle = "Forest Poison",
     .qdesc = Posters::FOREST_POISON},
    {.id = SQ_OPTION4, .preq = {MQ6_OP1}, .monsterId = DB_Enemy::MARINKING, .nodeToId = FLAKE,
     .reward = {{tGOLD, 10000}, {DB_Items::COMPONENT3, 1}}, .qtitle = "Marin King", .qdesc = Posters::MARIN_KING},
    {.id = SQ_OPTION5, .preq = {MQ6_OP1}, .monsterId = DB_Enemy::SERAPH, .nodeToId = ARIEA,
     .reward = {{tGOLD, 20000}, {DB_Items::COMPONENT3, 1}, {DB_Items::COMPONENT6, 1}}, .qtitle = "Seraph",
     .qdesc = Posters::SERAPH, .cAfter = "CS_EX_BONUS"},
    {.id = SQ_OPTION6, .preq = {MQ2_DESERT}, .monsterId = DB_Enemy::MUMMYKING, .nodeToId = CH5_ICEFOREST2,
     .reward = {{tGOLD, 6000}}, .qtitle = "SQ"},
    {.id = SQ_G, .monsterId = DB_Enemy::G, .nodeToId = SECRET1,
     .reward = {{tGOLD, 15000}, {DB_Items::COMPONENT3, 1}}, .qtitle = "Lake Trouble",
     .qdesc = Posters::LAKE_TROUBLE},

    // Koohii's thefts
    {.id = SQ_KOOHII1, .preq = {MQ1_ORCISLE}, .monsterId = DB_Enemy::EX_KOOHII1, .nodeToId = KOOHII1,
     .reward = {{tGOLD, 500}, {DB_Items::UPGRADE1, 20}}, .qtitle = "HAMMER", .qdesc = Posters::HAMMER,
     .qrand = true, .cBefore = "CS_EX_KOO_1_Before", .cAfter = "CS_EX_KOO_1_After"},
    {.id = SQ_KOOHII2, .preq = {SQ_KOOHII1, MQ2_TOMB}, .monsterId = DB_Enemy::EX_KOOHII2, .nodeToId = KOOHII2,
     .reward = {{tGOLD, 700}, {DB_Items::UPGRADE1, 30}}, .qtitle = "Magnet", .qdesc = Posters::MAGNET,
     .qrand = true, .cBefore = "CS_EX_KOO_2_Before", .cAfter = "CS_EX_KOO_2_After"},
    {.id = SQ_KOOHII3, .preq = {SQ_KOOHII2, MQ3_NECRO}, .monsterId = DB_Enemy::EX_KOOHII3, .nodeToId = KOOHII3,
     .reward = {{tGOLD, 900}, {DB_Items::UPGRADE1, 40}}, .qtitle = "Magic Wand", .qdesc = Posters::MAGIC_WAND,
     .qrand = true, .cBefore = "CS_EX_KOO_3_Before", .cAfter = "CS_EX_KOO_3_After"},
    {.id = SQ_KOOHII4, .preq = {SQ_KOOHII3, MQ4_TOWER}, .monsterId = DB_Enemy::EX_KOOHII4, .nodeToId = KOOHII4,
     .reward = {{tGOLD, 1000}, {DB_Items::UPGRADE1, 50}}, .qtitle = "Boat Rudder", .qdesc = Posters::BOAT_RUDDER,
     .qrand = true, .cBefore = "CS_EX_KOO_4_Before", .cAfter = "CS_EX_KOO_4_After"},
    {.id = SQ_KOOHII5, .preq = {MQ6_OP1, SQ_KOOHII4}, .monsterId = DB_Enemy::KOOHII, .nodeToId = OP4,
     .reward = {{tGOLD, 10000}, {DB_Items::UPGRADE1, 500}}, .qtitle = "Pirate Ship", .qdesc = Posters::PIRATE_SHIP,
     .qrand = true, .cBefore = "CS_EX_KOO_5_Before", .cAfter = "CS_EX_KOO_5_After"},
};
// clang-format on

} // namespace

// Chains are formed by preq alone. SQ_MATCH2 depends on SQ_MATCH1, and SQ_KOOHII2 on both
// SQ_KOOHII1 and MQ2_TOMB, so the thefts keep pace with the story; a row without preq, such as
// SQ_DESERTTOWN1, names no condition here. A reward pairs an id with an amount: SQ_SMALLTOWN1
// lists 500 gold, 15 UPGRADE1 and one PET_UNLOCK. A further rematch needs more than a row:
// isRematch() goes by the id range from SQ_SMALLTOWN61 to SQ_SNOWTOWN63, so its id has to lie
// within that range, wherever the row stands.
std::span<const Game_Quest> sideQuests() {
    // Only a view of the array is returned, so callers cannot change a quest through it, and
    // getQuest() copies the row it finds. The ids must not repeat any from the story's table,
    // because findQuest() searches that one first and a side quest with the same id would never be
    // reached.
    return quests;
}

} // namespace DB_Events
