/*
 * Records each beaten enemy once and hands out what a first victory brings. A new id takes its
 * companions along, then counts toward its trophy, if it has one, and toward ACH_BESTIARY if
 * DB_Enemy lists it. An id already recorded returns at once, so beating it again counts nothing.
 */
#include "core/party/Party_Bestiary.h"

#include "core/AchievementIds.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "enemies/DB_Enemy_Bestiary.h"
#include "enemies/EnemyIds.h"

namespace {

using enum DB_Enemy::Id;
using enum DB_Achievements::Id;

/// Recording an enemy records its companion too, which is mostly a later form of it.
struct Companion {
    int id;
    int companion;
};

// An id may stand in several rows: DARGON_01 brings in both DARGON_02 and DARGON_03. Companions of
// companions are not followed, so a longer chain needs a row for each member under the first id.
constexpr Companion companions[] = {
    {EX_BOSS_Z2, EX_BOSS_Z2_2},
    {KINGSLIME, KINGSLIME_2},
    {KINGSLIMEX, KINGSLIMEX_2},
    {ROCK01, ROCK01_2},
    {WEAKDARGON, WEAKDARGON_2},
    {FROGKING, FROGKING_2},
    {CRABKING, CRABKING_2},
    {FROGKINGX, FROGKINGX_2},
    {CRABKINGX, CRABKINGX_2},
    {BOP01, BOP01_2},
    {BATKING, BATKING_2},
    {MUMMYKING, MUMMYKING_2},
    {ZOMBIEKING, ZOMBIEKING_2},
    {BATKINGX, BATKINGX_2},
    {MUMMYKINGX, MUMMYKINGX_2},
    {ZOMBIEKINGX, ZOMBIEKINGX_2},
    {LOTUSKING, LOTUSKING_2},
    {QUEENSLIME, QUEENSLIME_2},
    {SPIDERKING, SPIDERKING_2},
    {SKELETONKING, SKELETONKING_2},
    {QUEENSLIMEX, QUEENSLIMEX_2},
    {SPIDERKINGX, SPIDERKINGX_2},
    {SKELETONKINGX, SKELETONKINGX_2},
    {ROCK02, ROCK02_2},
    {ROCK03, ROCK03_2},
    {BOP02, BOP02_2},
    {BIRDKING, BIRDKING_2},
    {SAMURAIKING, SAMURAIKING_2},
    {WOLFKING, WOLFKING_2},
    {BIRDKINGX, BIRDKINGX_2},
    {SAMURAIKINGX, SAMURAIKINGX_2},
    {WOLFKINGX, WOLFKINGX_2},
    {KOOHII, KOOHII_2},
    {G, G_2},
    {BEHEMOTH2, EARTHGOLEM2},
    {DARGON_01, DARGON_02},
    {DARGON_01, DARGON_03},
    {FINAL_01, FINAL_02},
    {FINAL_01, FINAL_03},
    {FINAL_01, FINAL_04},
    {CHIMERAGOD, CHIMERAGOD2},
    {SERAPH, SERAPH2},
};

// findRow() matches on the member `id` and stops at the first hit, so a second row for the same
// enemy would never count.
struct Trophy {
    int id;
    int achievement;
};

// An arena challenge is known by its first enemy.
constexpr Trophy trophies[] = {
    {NORM1_1, ACH_ARENA1},  {NORM2_1, ACH_ARENA2},   {NORM3_1, ACH_ARENA3},   {NORM4_1, ACH_ARENA4},
    {NORM5_1, ACH_ARENA5},  {NORMX1_1, ACH_ARENA6},  {NORMX2_1, ACH_ARENA7},  {NORMX3_1, ACH_ARENA8},
    {NORMX4_1, ACH_ARENA9}, {NORMX5_1, ACH_ARENA10}, {BOSS1_1, ACH_ARENA11},  {BOSS4_1, ACH_ARENA12},
    {BOSS7_1, ACH_ARENA13}, {BOSS10_1, ACH_ARENA14}, {BOSS13_1, ACH_ARENA15}, {FURY, ACH_CH61},
    {BUNCH, ACH_CH62},      {BAHUMOT, ACH_CH63},     {KOOHII, ACH_CH64},      {CALLOC, ACH_CH71},
    {MECHASLIME, ACH_CH72}, {CHIMERAGOD, ACH_CH73},  {MARINKING, ACH_CH74},   {SERAPH, ACH_CH75},
};

} // namespace

void Party_Bestiary::addBestiary(int id) {
    if (!addIdOnce(myBestiary, id))
        return;
    // Companions go straight into the list, not through addBestiary(). They count toward no
    // achievement here, nor when beaten later, as their ids are then already known.
    for (const Companion& row : companions)
        if (row.id == id)
            addIdOnce(myBestiary, row.companion);
    if (const Trophy* trophy = findRow(trophies, id))
        Game_System::addAchievement(trophy->achievement);
    if (hasId(DB_Enemy::getAchBestiary(), id))
        Game_System::addAchievement(ACH_BESTIARY);
}
