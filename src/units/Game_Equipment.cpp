/*
 * Fills in the numbers of an equipment record for its level. Most setters store what grown() gives
 * at that moment, so a later setLevel changes no amount already stored. At the top level the
 * upgrade methods switch from metal and a higher level to one gem and the next tier.
 */
#include "units/Game_Equipment.h"

#include <algorithm>

using namespace DB_StatusEffects;

void Game_Equipment::setLevel(int level, int maxLevel) {
    statLevel = std::min(level, maxLevel);
    statMaxLevel = maxLevel;
}

void Game_Equipment::setUpgrade(double base, double inc, int gem) {
    // The cast drops the fraction: base 2 and increment 1.5 at level 4 give 2 + 3 * 1.5 = 6.5,
    // stored as 6.
    statNumUpgrade = static_cast<int>(grown(base, inc));
    statComponent = gem;
}

Game_Inventory Game_Equipment::getUpgradeCost() const {
    return isTopLevel() ? Game_Inventory{statComponent, 1} : Game_Inventory{DB_Items::UPGRADE1, statNumUpgrade};
}

Game_Inventory Game_Equipment::getUpgraded(int id) const {
    // Ask canUpgrade first: at the top level without a next tier, the id answered is -1.
    return isTopLevel() ? Game_Inventory{statNext, 1} : Game_Inventory{id, statLevel + 1};
}

void Game_Equipment::addGuardStatus(int status, double base, double inc) {
    if (!statGuardStatus)
        statGuardStatus.emplace();
    // Indices count from START_NERF, so at() throws for a status below it.
    statGuardStatus->at(status - START_NERF) = grown(base, inc);
}

void Game_Equipment::addGuardAllStatus(double base, double inc) {
    // emplace() builds a new table, so this replaces any single guards added before.
    statGuardStatus.emplace().fill(grown(base, inc));
    bGuardAllStatus = true;
}

void Game_Equipment::addGuardElement(int element, double base, double inc) {
    if (!statGuardElement)
        statGuardElement.emplace();
    statGuardElement->at(element) = -grown(base, inc);
}

void Game_Equipment::addGuardAllElements(double base, double inc) {
    for (const int element : {DB_Element::FIRE, DB_Element::WATER, DB_Element::EARTH, DB_Element::WIND})
        addGuardElement(element, base, inc);
    bGuardAllElements = true;
}

void Game_Equipment::addAutoStatus(int status, int duration) {
    // PERMANENT is a marker, not a length, so the level must not be added to it. A duration of 2
    // at level 3 becomes 5.
    statAutoStatus.push_back({status, duration == PERMANENT ? PERMANENT : duration + statLevel});
}

void Game_Equipment::addCritStatus(int status, int duration) {
    statCritStatus.push_back({status, duration + statLevel});
}

std::string Game_Equipment::describeIncompatible(const std::vector<Game_Inventory>& displaced) const {
    std::string line;
    for (const Game_Inventory piece : displaced)
        line += (line.empty() ? getName() + " incompatible with " : " and ") + piece.invName();
    return line.empty() ? line : line + ".";
}
