/*
 * Keeps a unit's stats, resistances, loot and turn counter, and shows changes on its battler while
 * it has one. An action comes in through runSpellDamage, which hands both units to a Game_Hit.
 * Damage that empties HP in addHP turns into the DEATH status, and from there the statuses govern
 * the unit: checkStop derives statusStop from them, and incTurnCounter does nothing while it is
 * set. Equipment guards are added to the resistance totals and later subtracted, so the totals
 * hold no record of their sources.
 */
#include "units/Game_Unit.h"

#include "core/Arithmetic.h"
#include "core/DB_Data.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "core/ObjectIds.h"
#include "units/Game_Hit.h"
#include "units/Game_Item.h"

#include <algorithm>
#include <tuple>

using namespace DB_StatusEffects;

namespace {

/// A unit of the party's mean speed fills its bar in about this many frames.
constexpr double FRAMES_PER_TURN = 64;
/// However slow a unit is, it moves at no less than the party's mean speed over this.
constexpr int SLOWEST_DIVISOR = 3;
constexpr double SPDUP_MULT = 1.33;
constexpr double SPDDOWN_MULT = 0.66;

struct AttackRow {
    int id;
    std::string_view effect;
    bool ranged = false;
};

// A type without a row still works: it shows ef_nothing and counts as melee.
constexpr AttackRow attacks[] = {
    {.id = Game_Unit::ATK_UNARMED, .effect = "ef_unarmed"},
    {.id = Game_Unit::ATK_SWORD, .effect = "ef_player_sword"},
    {.id = Game_Unit::ATK_DAGGER, .effect = "ef_player_dagger"},
    {.id = Game_Unit::ATK_GUN, .effect = "ef_player_gun", .ranged = true},
    {.id = Game_Unit::ATK_SCYTHE, .effect = "ef_player_scythe"},
    {.id = Game_Unit::ATK_HAMMER, .effect = "ef_hammer"},
    {.id = Game_Unit::ATK_LANCE, .effect = "ef_lance"},
    {.id = Game_Unit::ATK_BITE, .effect = "ef_bite"},
    {.id = Game_Unit::ATK_CLAW, .effect = "ef_claw"},
    {.id = Game_Unit::ATK_LASH, .effect = "ef_lash"},
    {.id = Game_Unit::ATK_BOW, .effect = "ef_bow", .ranged = true},
    {.id = Game_Unit::ATK_ENSWORD, .effect = "ef_ensword"},
    {.id = Game_Unit::ATK_FINAL2, .effect = "ef_final2atk", .ranged = true},
    {.id = Game_Unit::ATK_AXE, .effect = "ef_axe"},
};

// Points on top of those the unit already has. A draw of 1 to 100 must exceed the total, so the
// 100 for CONFUSE shuts it out unless the unit's own points are below 0.
constexpr std::pair<int, double> bossResists[] = {
    {SILENCE, 80}, {CONFUSE, 100}, {SLEEP, 80},   {STUN, 80},     {BLIND, 80},
    {ATKDOWN, 50}, {MAGDOWN, 50},  {DEFDOWN, 60}, {MDEFDOWN, 60}, {SPDDOWN, 50},
};

// A maximum of 0, as for a unit without MP, gives a share of 0 instead of a division by zero.
double shareOf(int value, int maximum) {
    return maximum == 0 ? 0 : static_cast<double>(value) / maximum;
}

template <std::size_t N>
void addGuards(std::array<double, N>& resists, const std::array<double, N>& guards, bool inc) {
    for (std::size_t i = 0; i < N; ++i)
        resists[i] += inc ? guards[i] : -guards[i];
}

} // namespace

Game_Unit::Game_Unit() {
    statStatusResist.fill(DB_Data::D_RESIST);
    normalizeElementResists();
}

int Game_Unit::runSpellDamage(Game_Unit& attacker, const Game_Spell& spell) {
    return Game_Hit(attacker, *this, spell).resolve();
}

void Game_Unit::addEXP(int points) {
    // A saved game may hold any number of points.
    statEXP = addCapped(statEXP, points > 0 && hasStatus(EXP) ? static_cast<int>(points * DB_Data::EXP_BONUS) : points);
}

void Game_Unit::addHP(int change) {
    if (change == 0)
        return;
    // Keeps what really changed, not what was asked for: at 30 of 100 HP, a change of -50 counts
    // as -30 and one of 90 as 70.
    lastDamageTaken = change > 0 ? std::min(change, statMAXHP - statHP) : std::max(change, -statHP);
    statHP += lastDamageTaken;
    if (change < 0 && statHP == 0)
        addStatusEffect(DEATH, PERMANENT);
}

void Game_Unit::addMP(int change) {
    if (change > 0)
        statMP = std::min(statMP + change, statMAXMP);
    else if (change < 0)
        statMP = std::max(statMP + change, 0);
}

void Game_Unit::addMAXHP(int change) {
    statMAXHP += change;
    statHP = std::min(statHP, statMAXHP);
}

void Game_Unit::addMAXMP(int change) {
    statMAXMP += change;
    statMP = std::min(statMP, statMAXMP);
}

// Rounds down, so a unit alive with 1 of 200 HP reads 0 percent.
int Game_Unit::getHPPercent() const {
    return static_cast<int>(shareOf(statHP, statMAXHP) * 100);
}

int Game_Unit::getMPPercent() const {
    return static_cast<int>(shareOf(statMP, statMAXMP) * 100);
}

double Game_Unit::getLastDamageTaken() {
    return shareOf(std::exchange(lastDamageTaken, 0), statMAXHP);
}

// Only a DEATH held as PERMANENT counts, which is how addHP gives it; hasStatus would accept any
// duration but 0.
bool Game_Unit::isDead() const {
    return getStatusEffect(DEATH) == PERMANENT;
}

bool Game_Unit::isLowOnHP() const {
    return statHP <= statMAXHP * DB_Data::HPCRIT;
}

void Game_Unit::setStats(int attack, int magic, int speed) {
    statAttack = attack;
    statMagic = magic;
    statSpeed = speed;
}

std::array<int, 8> Game_Unit::getStatData() const {
    return {statEXP, statMAXHP, statMAXMP, statHP, statMP, statAttack, statMagic, statSpeed};
}

void Game_Unit::setStatData(const std::array<int, 8>& row) {
    // The order must match getStatData. tuple_cat turns the array into a tuple, which std::tie can
    // be assigned from.
    std::tie(statEXP, statMAXHP, statMAXMP, statHP, statMP, statAttack, statMagic, statSpeed) = std::tuple_cat(row);
}

void Game_Unit::addEquipElementResist(const DB_Element::Resists& guards, bool inc) {
    addGuards(statElementalResist, guards, inc);
}

void Game_Unit::addEquipStatusResist(const DB_StatusEffects::Resists& guards, bool inc) {
    addGuards(statStatusResist, guards, inc);
}

void Game_Unit::setBossResist() {
    for (const auto& [nerf, points] : bossResists)
        addStatusResist(nerf, points);
}

void Game_Unit::incTurnCounter(int normal, int average) {
    if (statusStop)
        return;
    // The growth is divided by this below, so it must not be 0.
    normal = std::max(normal, 1);
    // Meeting the battle's average halfway keeps a fast unit from taking every turn.
    const int pace = static_cast<int>((getTurnSpeed() + average) * DB_Data::SPEEDMOD / 2);
    // A party whose mean speed is below three leaves no floor at all, and nobody's counter would fill: it moves on
    // at least by a step of one.
    const int step = std::max({pace, normal / SLOWEST_DIVISOR, 1});
    // A step equal to normal grows the counter by 1023 a frame, which fills it in 65 frames. At
    // the floor, with normal 30 and step 10, it grows by 341 and needs 193.
    int growth = static_cast<int>(step * (TURN / FRAMES_PER_TURN) / normal);
    // A permanent SPDUP or SPDDOWN changes nothing here. From 1023, a timed one makes 1360 or 675,
    // rounded down.
    if (hasTimedStatus(SPDUP))
        growth = static_cast<int>(growth * SPDUP_MULT);
    if (hasTimedStatus(SPDDOWN))
        growth = static_cast<int>(growth * SPDDOWN_MULT);
    // The counter can pass TURN: 64 frames of 1023 reach 65472 and the next makes 66495.
    statTurn += growth;
}

void Game_Unit::addSteal(int objectID, int count, double percent) {
    if (objectID == DB_Object::tINVALID)
        return;
    // Steal chances are whole percentages.
    mySteal.push_back({objectID, count, static_cast<double>(static_cast<int>(percent))});
    sortSteal();
}

void Game_Unit::sortSteal() {
    std::ranges::stable_sort(mySteal, {}, &Game_Enemy_Loot::ratio);
}

void Game_Unit::steal(std::size_t index) {
    // A copy, because the entry is erased before its contents reach the party. Entries behind it
    // move down by one index.
    const Game_Enemy_Loot loot = mySteal.at(index);
    mySteal.erase(mySteal.begin() + static_cast<std::ptrdiff_t>(index));
    party().addInventory({loot.objectID, loot.objectLevel});
}

std::string_view Game_Unit::getAttackEffect() const {
    const AttackRow* row = findRow(attacks, myAtkType);
    return row ? row->effect : "ef_nothing";
}

bool Game_Unit::isMelee() const {
    const AttackRow* row = findRow(attacks, myAtkType);
    return !row || !row->ranged;
}

void Game_Unit::showText(const std::string& text, Unit_View::TextKind kind, int y) const {
    if (const auto view = getBattler())
        view->addCombatText(text, kind, 0, y);
}

void Game_Unit::showStatuses() const {
    if (const auto view = getBattler())
        view->showStatusEffects(statusEffects);
}

void Game_Unit::showHP() const {
    if (const auto view = getBattler(); view && view->isShowingHP())
        view->updateHP(getHPPercent(), statHP);
}
