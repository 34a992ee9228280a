/*
 * Holds the stats, moves, statuses and spoils of the lair's enemies as constant rows, from which
 * Enemy_Table::getEnemy builds a Game_Enemy. A boss with two forms has a row for each, joined by
 * `.next`, as CHIMERAGOD is to CHIMERAGOD2, and the later form brings its own stats and moves. The
 * first CHIMERAGOD row names no boss loot or steal, while both SERAPH rows do. No row has a
 * family, so whatever one leaves out stays at the defaults of EnemyRow: MARIN and MEDIMARIN are of
 * the normal kind, with no SP or gold in their stats, yet take the boss resistances.
 */
#include "enemies/tables/Vocabulary.h"

namespace {

using namespace Vocabulary;

// The lair bosses.
// clang-format off
constexpr EnemyRow rows[] = {
    {.id = CALLOC, .name = "Calloc", .clip = "mcBattlerCalloc", .kind = BOSS, .key = 64,
     .stats = Stats{85, 2.5, 2.5, 1.6, 40, 40}, .bossResists = 1,
     .holds = {Status::GUARDPLUS, Status::BUFFPLUS, Status::REGEN},
     .moves = {{GUARD, 100, 1, 5}, {M_FLAMEEATER, 100, 0, 5}, {DEFUP1, 4, 0, 4}, {FIRE1, 4, 0, 4},
               {FLAMESTRIKE, 4, 0, 4}, {M_BOMB1, 4, 0, 4}, {M_BOMB2, 4, 0, 4}}, .bossLoot = Bonus{4},
     .bossSteal = Bonus{4}},
    {.id = MECHASLIME, .name = "Mechaslime", .clip = "mcBattlerMechaslime", .kind = BOSS, .key = 66,
     .stats = Stats{90, 2.25, 2.25, 1.5, 40, 40}, .bossResists = 1,
     .moves = {{M_BOMB2, 100, 0, 5}, {ENRAGE, 100, 1, 5}, {CONCENTRATE, 100, 3, 5}, {LIGHTNINGSTRIKE, 10}, {WIND1, 10},
               {BLIND2, 10}, {POISON2, 10}, {SPDDOWN2, 10}}, .bossLoot = Bonus{6}, .bossSteal = Bonus{6}},
    {.id = CHIMERAGOD, .name = "Chimera Prime", .clip = "mcBattlerChimeragod", .kind = BOSS, .key = 68,
     .stats = Stats{40, 2.25, 2.25, 1.75, 40, 40}, .bossResists = 1, .attack = ATK_CLAW,
     .moves = {{M_DARGONCLAW, 100, 0, 5}, {WIND1, 10}, {EARTH1, 10}, {FIRE1, 10}, {WATER1, 10}, {FLAMESTRIKE, 10},
               {LIGHTNINGSTRIKE, 10}, {FROSTSTRIKE, 10}, {EARTHSTRIKE, 10}}, .next = CHIMERAGOD2},
    {.id = CHIMERAGOD2, .name = "Chimera Prime", .clip = "mcBattlerChimeragod2", .kind = BOSS, .key = 68,
     .stats = Stats{50, 2.25, 2.25, 1.75, 40, 40}, .bossResists = 1, .attack = ATK_CLAW,
     .moves = {{M_DARGONCLAW, 100, 1, 5}, {ENRAGE, 100, 0, 5}, {WINDALL1, 10, 0, 8}, {EARTHALL1, 10, 0, 8},
               {FIREALL1, 10, 0, 8}, {WATERALL1, 10, 0, 8}, {BLIND2, 10, 0, 8}, {POISON2, 10, 0, 8},
               {CONFUSE2, 10, 0, 8}, {SILENCE2, 10, 0, 8}, {PETRIFY, 10}}, .bossLoot = Bonus{8}, .bossSteal = Bonus{8}},
    {.id = MARINKING, .name = "Foxer", .clip = "mcBattlerMarinking", .kind = BOSS, .key = 68,
     .stats = Stats{60, 3, 3, 1, 40, 40}, .bossResists = 1,
     .moves = {{SPDUP2, 100, 0, 5}, {M_CHARM, 100, 1, 5}, {M_DEBUFF, 100, 2, 5}, {M_REND, 100, 3, 5}, {M_BLINK, 10},
               {M_NOVA, 10}, {REFLEX, 10}, {POISON2, 10}}, .bossLoot = Bonus{10}, .bossSteal = Bonus{10}},
    {.id = MARIN, .name = "Marin", .clip = "mcBattlerMarin", .key = 68, .stats = Stats{40, 4, 4, 1.5}, .bossResists = 1,
     .attack = ATK_GUN, .moves = {{M_BOMB1, 5, 0, 3}}},
    {.id = MEDIMARIN, .name = "Medi-Marin", .clip = "mcBattlerMedimarin", .key = 68, .stats = Stats{35, 4, 3, 1},
     .bossResists = 1, .attack = ATK_GUN,
     .moves = {{ATKUP2, 5, 0, 5}, {MAGUP2, 5, 0, 5}, {DEFUP2, 5, 0, 5}, {MDEFUP2, 5, 0, 5}, {REGEN2, 5, 0, 5},
               {HEALALL1, 5, 0, 5}}},
    {.id = SERAPH, .name = "Seraph", .clip = "mcBattlerSeraph", .kind = BOSS, .key = 70,
     .stats = Stats{80, 2.25, 2.25, 1.5, 40, 40}, .bossResists = 1,
     .moves = {{M_DEBUFF, 100, 2, 5}, {M_SWEEP, 5}, {M_TALON, 5}, {M_CHARM, 5}, {M_NOVA, 5}, {M_FLAMEEATER, 5}},
     .next = SERAPH2, .bossLoot = Bonus{15}, .bossSteal = Bonus{15}},
    {.id = SERAPH2, .name = "Seraph", .clip = "mcBattlerSeraph2", .kind = BOSS, .key = 70,
     .stats = Stats{90, 2, 2, 1.7, 40, 40}, .bossResists = 1,
     .moves = {{ENRAGE, 100, 1, 5}, {M_DEBUFF, 100, 2, 5}, {M_SWEEP, 5}, {M_NOVA, 5}, {M_FLAMEEATER, 5},
               {M_JUDGEMENT, 100, 0, 5}, {M_DARGONCLAW, 100, 4, 5}}, .bossLoot = Bonus{15}, .bossSteal = Bonus{15}},
};
// clang-format on

} // namespace

// Only the rows are given, so `key` stays 0 and a row's key is the whole stat-rank key: Calloc's
// is 0 + 64 = 64. As `hardKey` is empty, getEnemy never switches to hard mode for these rows, and
// their loot follows the default chapter, POST_GAME. The extern declaration that arrives through
// Vocabulary.h gives this constant external linkage; without it, a constexpr at namespace scope
// would be private to this file.
constexpr Enemy_Table DB_Enemy_CH7{.rows = rows};
