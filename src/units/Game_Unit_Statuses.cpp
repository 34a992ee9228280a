// How a unit's statuses come, work and wear off.

#include "units/Game_Unit.h"

#include <algorithm>

using namespace DB_StatusEffects;

namespace {

/// Ticks come much faster than turns, so a status that counts them lasts this many for each unit of its duration.
constexpr int TICKS_PER_DURATION = 3;
constexpr int POISON_DIVISOR = 6;
constexpr int REGEN_DIVISOR = 8;

constexpr std::pair<int, int> opposites[] = {
    {ATKUP, ATKDOWN}, {MAGUP, MAGDOWN}, {DEFUP, DEFDOWN}, {MDEFUP, MDEFDOWN}, {SPDUP, SPDDOWN},
};

/// Whether gaining one status takes away another.
bool cancels(int gained, int held) {
    // DEATH itself must lie outside this range, or addStatusEffect would erase it as soon as it
    // was gained.
    if (gained == DEATH)
        return held >= START_NERF && held < START_PASS && held != AUTOLIFE;
    return std::ranges::any_of(opposites, [&](std::pair<int, int> pair) {
        return pair == std::pair(gained, held) || pair == std::pair(held, gained);
    });
}

/// Two pieces may lend the same pair, so taking one piece off removes only one copy.
void lend(Game_Unit::Statuses& list, const Game_Unit::Statuses& lent, bool inc) {
    for (const Game_Inventory status : lent) {
        if (inc)
            list.push_back(status);
        else if (const auto found = std::ranges::find(list, status); found != list.end())
            list.erase(found);
    }
}

} // namespace

// Takes the durations as they stand: unlike addStatusEffect, it neither multiplies those counted
// in ticks nor cancels opposites. This suits a list read from getStatusEffects.
void Game_Unit::setStatusEffects(Statuses statuses) {
    statusEffects = std::move(statuses);
    checkStop();
}

int Game_Unit::getStatusEffect(int status) const {
    const auto held = std::ranges::find(statusEffects, status, &Game_Inventory::id);
    return held == statusEffects.end() ? 0 : held->level;
}

Game_Inventory* Game_Unit::grabStatusEffect(int status) {
    const auto held = std::ranges::find(statusEffects, status, &Game_Inventory::id);
    return held == statusEffects.end() ? nullptr : &*held;
}

void Game_Unit::addStatusEffect(int status, int duration) {
    // A duration of 4 becomes 12 ticks. A permanent one stays below 0 and so still never counts
    // down.
    if (isTickCounter(status))
        duration *= TICKS_PER_DURATION;
    if (Game_Inventory* held = grabStatusEffect(status))
        held->level = duration;
    else
        statusEffects.push_back({status, duration});
    std::erase_if(statusEffects, [&](Game_Inventory held) { return cancels(status, held.id); });
    // Comes last because the cancelling above may have dropped a status that stopped the turn
    // counter.
    checkStop();
}

bool Game_Unit::removeStatusEffect(int status) {
    if (std::erase_if(statusEffects, [&](Game_Inventory held) { return held.id == status; }) == 0)
        return false;
    checkStop();
    return true;
}

void Game_Unit::decreaseStatusEffect(int status) {
    if (Game_Inventory* held = grabStatusEffect(status); held && held->level > 0) {
        --held->level;
        cleanStatusEffect();
    }
}

void Game_Unit::cleanStatusEffect() {
    // Permanent statuses are below 0, so they stay.
    std::erase_if(statusEffects, [](Game_Inventory held) { return held.level == 0; });
    checkStop();
}

void Game_Unit::resetStatusEffects() {
    setStatusEffects({});
}

void Game_Unit::checkStop() {
    // The flag is a cached answer for incTurnCounter, so whatever changes the list has to end
    // here. A write through grabStatusEffect does not do so by itself.
    statusStop = hasStatus(DEATH) || hasStatus(STUN) || hasStatus(SLEEP) || hasStatus(PETRIFY);
    showStatuses();
}

void Game_Unit::runStatusTickCounter() {
    // The effects run before the countdown, so a status on its last tick still works once more.
    // REGEN is looked up after the poison, since a death may have changed the list.
    if (hasStatus(POISON))
        runPoison();
    if (hasStatus(REGEN))
        runRegen();
    countDown(isTickCounter);
}

void Game_Unit::runStatusTurnCounter() {
    countDown(isTurnCounter);
}

void Game_Unit::countDown(bool (*counts)(int status)) {
    for (Game_Inventory& held : statusEffects)
        if (held.level > 0 && counts(held.id))
            --held.level;
    // Erasing waits until the loop is over, as it would upset the iteration. The icons are redrawn
    // even if nothing ran out.
    cleanStatusEffect();
}

void Game_Unit::runPoison() {
    // Rounds down: a base of 50 gives 8 damage here and 6 healing in runRegen.
    const int damage = slipDamage / POISON_DIVISOR;
    dmgHP(damage);
    showTick(damage, Unit_View::HPLOSS, "ef_poison");
    if (!isDead())
        return;
    // addHP has already added DEATH; the empty gauge and the death animation are left to this
    // method.
    statTurn = 0;
    if (const auto view = getBattler())
        view->animDeath();
}

void Game_Unit::runRegen() {
    const int healing = slipDamage / REGEN_DIVISOR;
    addHP(healing);
    showTick(healing, Unit_View::HPGAIN, "ef_Regen");
}

void Game_Unit::showTick(int amount, Unit_View::TextKind kind, std::string_view clip) const {
    showText(std::to_string(amount), kind);
    if (const auto view = getBattler())
        view->addEffect(clip);
    showHP();
}

void Game_Unit::addAutoStatus(const Statuses& statuses, bool inc) {
    lend(statAutoStatus, statuses, inc);
}

void Game_Unit::addCritStatus(const Statuses& statuses, bool inc) {
    lend(statCritStatus, statuses, inc);
}

void Game_Unit::checkHPCrit() {
    if (hasStatus(DEATH) || !isLowOnHP())
        return;
    // Each call while HP is low restarts the full durations. If two pieces lend the same status,
    // the later entry's duration wins.
    for (const auto [status, duration] : statCritStatus)
        addStatusEffect(status, duration);
}
