/*
 * Builds a new Game_Enemy from a table row whenever one is asked for. getEnemy finds the row,
 * settles the chapter and the stat rank, and then applies the family's preset before the row
 * itself, both through applyFighting and applySpoils. That order lets the row's own stats, rates
 * and attack replace the preset's, while moves, loot and steals add up.
 */
#include "enemies/tables/Enemy_Table.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "enemies/EnemyIds.h"

using namespace DB_Enemy_Common;

namespace {

/// The wisps of the first chapter do not yet strike first.
constexpr int FIRST_QUICK_WISP_CHAPTER = 2;

// Touches just what the row names, because it runs twice for an enemy with a family: a row without
// stats or attack must keep those of the preset.
void applyFighting(Game_Enemy& enemy, const EnemyRow& row, const Stat_Rank& strength) {
    if (const auto& stats = row.stats)
        enemy.setEnStats(strength, stats->hp, stats->attackDivisor, stats->magicDivisor, stats->speed, stats->sp,
                         stats->gold);
    for (const auto [element, percent] : row.elements)
        enemy.addElementResist(element, percent);
    // Comes before `resists`, so that a rate named there has the last word over the boss
    // resistances.
    for (int i = 0; i < row.bossResists; ++i)
        enemy.setBossResist();
    for (const auto [status, percent] : row.resists)
        enemy.setStatusResist(status, percent);
    for (const int status : row.holds)
        enemy.addStatusEffect(status, DB_StatusEffects::PERMANENT);
    if (row.attack)
        enemy.setAttackType(*row.attack);
    for (const EnemyRow::Move& move : row.moves)
        enemy.addMove(move.spell, move.weight, move.firstRest, move.rest);
}

void applySpoils(Game_Enemy& enemy, const EnemyRow& row, int ch) {
    getCommonLoot(enemy, ch, row.commonLoot.tier, row.commonLoot.mp, row.commonLoot.remedy);
    for (const EnemyRow::Spoil& drop : row.loot)
        enemy.addLoot(drop.object.in(ch), drop.count, drop.percent.in(ch));
    if (row.bossLoot)
        getBossLoot(enemy, ch, row.bossLoot->percent);
    if (row.card)
        enemy.addLoot(*row.card, 1, CARDRATIO);

    for (const EnemyRow::Spoil& steal : row.steals)
        enemy.addSteal(steal.object.in(ch), steal.count, steal.percent.in(ch));
    for (const EnemyRow::RareSteal& steal : row.rareSteals)
        addRareSteal(enemy, steal.object.in(ch), steal.tier, steal.rarity);
    if (row.bossSteal)
        getBossSteal(enemy, ch, row.bossSteal->percent);
}

/// Applies the preset of a family.
void getStats(Game_Enemy& enemy, int family, const Stat_Rank& strength, int ch) {
    // Fish and frogs share a preset.
    if (const EnemyRow* preset = findRow(DB_Enemy_Families, family == DB_Enemy::GENFISH ? DB_Enemy::GENFROG : family)) {
        applyFighting(enemy, *preset, strength);
        applySpoils(enemy, *preset, ch);
    }
    if (family == DB_Enemy::GENWISP && ch >= FIRST_QUICK_WISP_CHAPTER)
        enemy.addStatusEffect(DB_StatusEffects::FIRST, DB_StatusEffects::PERMANENT);
}

} // namespace

Game_Enemy Enemy_Table::getEnemy(int id) const {
    Game_Enemy enemy;
    const EnemyRow* row = findRow(rows, id);
    if (!row)
        return enemy;

    // Cards are named after enemies, and a save is checked before there is any party.
    const bool hard = hardKey && Game_System::Hero_Data && party().isHardMode();
    const int ch = hard ? POST_GAME : chapter;
    // A row's key counts from the table's key in either mode. With a `key` of 10 and a `hardKey`
    // of 50, say, a row key of 3 asks for rank 13 or, in hard mode, rank 53.
    const Stat_Rank strength = rank((hard ? *hardKey : key) + row->key).value();

    enemy.setUnitName(std::string(row->name));
    enemy.setBattlerGraphic(row->clip);
    enemy.setBoss(row->kind);
    enemy.setNextForm(row->next);
    // This is the hero id of the voice, not the `id` that was asked for, and it is -1 where the
    // row names none.
    enemy.id = row->voice;
    if (row->family)
        getStats(enemy, *row->family, strength, ch);
    applyFighting(enemy, *row, strength);
    // A row's `lootChapter` outranks even the POST_GAME of hard mode, but the preset's spoils
    // above still go by `ch`.
    applySpoils(enemy, *row, row->lootChapter.value_or(ch));
    return enemy;
}
