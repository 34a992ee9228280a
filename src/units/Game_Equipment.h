#pragma once

#include "core/Game_Inventory.h"
#include "core/Game_Object.h"
#include "units/DB_Element.h"
#include "units/DB_StatusEffects.h"
#include "units/ItemIds.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A weapon or armour piece at one upgrade level: what it gives its wearer, and how it grows from here.
///
/// A setter that takes a base and an increment works its value out at once, for the level that the record then has,
/// so setLevel comes first.
class Game_Equipment : public Game_Object {
public:
    enum WeaponType : int { tSWORD = 100, tDAGGER, tGUN, tSCYTHE };

    explicit Game_Equipment(std::string name = {}) : Game_Object(std::move(name)) {}

    // Levels and tiers.

    int getLevel() const { return statLevel; }
    int getMaxLevel() const { return statMaxLevel; }
    /// A level beyond the top becomes the top.
    void setLevel(int level, int maxLevel);
    /// The Scrap Metal that the next level takes.
    int getNumUpgrade() const { return statNumUpgrade; }
    /// The gem that turns the piece, at its top level, into getNext().
    int getComponent() const { return statComponent; }
    void setUpgrade(double base, double inc, int gem = DB_Items::COMPONENT1);
    /// The id of the next tier, or -1.
    int getNext() const { return statNext; }
    void setNext(int id) { statNext = id; }

    bool isTopLevel() const { return statLevel >= statMaxLevel; }
    bool canUpgrade() const { return !isTopLevel() || statNext != -1; }
    /// The item and quantity that an upgrade takes: Scrap Metal, or at the top level one gem.
    Game_Inventory getUpgradeCost() const;
    /// What an upgrade makes of this piece, whose own id is `id`.
    Game_Inventory getUpgraded(int id) const;

    // Stat bonuses.

    int getHP() const { return statHP; }
    int getMP() const { return statMP; }
    int getAttack() const { return statAttack; }
    int getMagic() const { return statMagic; }
    int getSpeed() const { return statSpeed; }
    void setHP(double base, double inc = 0) { statHP = static_cast<int>(grown(base, inc)); }
    void setMP(double base, double inc = 0) { statMP = static_cast<int>(grown(base, inc)); }
    void setAttack(double base, double inc = 0) { statAttack = static_cast<int>(grown(base, inc)); }
    void setMagic(double base, double inc = 0) { statMagic = static_cast<int>(grown(base, inc)); }
    void setSpeed(double base, double inc = 0) { statSpeed = static_cast<int>(grown(base, inc)); }

    // Guards, which are added to the wearer's resistances. An element guard lowers the damage taken: it is negative.

    const std::optional<DB_StatusEffects::Resists>& getGuardStatus() const { return statGuardStatus; }
    const std::optional<DB_Element::Resists>& getGuardElement() const { return statGuardElement; }
    /// These two let the stat sheet print one line for a whole group.
    bool isGuardAllStatus() const { return bGuardAllStatus; }
    bool isGuardAllElements() const { return bGuardAllElements; }
    void addGuardStatus(int status, double base, double inc = 0);
    void addGuardAllStatus(double base, double inc = 0);
    void addGuardElement(int element, double base, double inc = 0);
    /// The four magic elements.
    void addGuardAllElements(double base, double inc = 0);
    void addGuardPhysical(double base, double inc = 0) { addGuardElement(DB_Element::PHYSICAL, base, inc); }

    // Statuses cast on the wearer at the start of a battle (auto) and at low HP (crit). They last one longer for
    // every level.

    const std::vector<Game_Inventory>& getAutoStatus() const { return statAutoStatus; }
    const std::vector<Game_Inventory>& getCritStatus() const { return statCritStatus; }
    void addAutoStatus(int status, int duration);
    void addCritStatus(int status, int duration);

    /// A WeaponType; -1 for armour and for the guests' weapons.
    int getWeaponType() const { return weaponType; }
    void setWeaponType(int kind) { weaponType = kind; }
    /// The ultimate level that the piece grants when this is above 0.
    int getLimit() const { return statLimit; }
    void setLimit(int level) { statLimit = level; }

    /// The ids that have to come off when this piece is put on.
    const std::vector<int>& getFamily() const { return family; }
    void addFamily(std::initializer_list<int> ids) { family.insert(family.end(), ids); }
    /// The help line that names the pieces which this one has displaced; empty when there are none.
    std::string describeIncompatible(const std::vector<Game_Inventory>& displaced) const;

private:
    double grown(double base, double inc) const { return base + (statLevel - 1) * inc; }

    int statLevel = 1;
    int statMaxLevel = 1;
    int statComponent = DB_Items::COMPONENT1;
    int statNumUpgrade = 0;
    int statNext = -1;
    std::optional<DB_StatusEffects::Resists> statGuardStatus;
    std::optional<DB_Element::Resists> statGuardElement;
    bool bGuardAllStatus = false;
    bool bGuardAllElements = false;
    std::vector<Game_Inventory> statAutoStatus;
    std::vector<Game_Inventory> statCritStatus;
    int statHP = 0;
    int statMP = 0;
    int statAttack = 0;
    int statMagic = 0;
    int statSpeed = 0;
    int weaponType = -1;
    int statLimit = -1;
    std::vector<int> family;
};
