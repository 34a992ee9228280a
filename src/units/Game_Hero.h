#pragma once

#include "core/Arithmetic.h"
#include "core/Game_Inventory.h"
#include "units/Game_Unit.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

/// A member of the party: a unit with spells, equipment, an ultimate and talents.
class Game_Hero : public Game_Unit {
public:
    static constexpr int NUM_ARMOR_SLOTS = 3;
    /// Enemies and items give lasting gains without end, so a stat of the hero's own, without what it wears, stops
    /// here: far beyond any that play reaches, and small enough that the battle's formulas cannot overflow.
    static constexpr int MOST_OWN_STAT = 1'000'000;
    /// The most characters that the player can type for a name.
    static constexpr int LONGEST_NAME = 8;
    /// Max HP, max MP, attack, magic and speed.
    using Stats = std::array<int, 5>;

    /// The numbers of a hero that a save keeps, in the order in which it keeps them.
    struct SaveStats {
        std::string name;
        int sp = 0;
        int maxHP = 0;
        int hp = 0;
        int maxMP = 0;
        int mp = 0;
        int attack = 0;
        int magic = 0;
        int speed = 0;
        int armorFlag = 1;
        int limit = 0;

        friend bool operator==(const SaveStats&, const SaveStats&) = default;
    };

    Game_Hero();

    int getHeroID() const { return myHeroID; }
    void setHeroID(int id) { myHeroID = id; }
    bool isGuest() const { return bGuest; }
    void setGuest(bool guest) { bGuest = guest; }
    /// A Game_Equipment::WeaponType; 0 for a guest.
    int getWeaponType() const { return weaponType; }
    void setWeaponType(int kind) { weaponType = kind; }

    /// A lasting gain to max HP, max MP, attack, magic and speed, from a talent or an item. Each stops where the hero's
    /// own stat reaches MOST_OWN_STAT, and the gain that was made is answered.
    Stats gainStats(const Stats& gains);
    /// The lasting gains that an item gives when it is used.
    void addStatItemData(const Game_Item& item);
    /// What the weapon and the armour worn add to the same five.
    Stats wornStats() const;

    /// Revives the hero and fills HP and MP. Other statuses stay.
    void healAll();

    // Spells, in the order in which the player has arranged them.

    const std::vector<int>& getSpells() const { return mySpells; }
    void setSpells(std::vector<int> spells) { mySpells = std::move(spells); }
    bool haveSpell(int id) const;
    void learnSpell(int id);
    void swapSpells(int i, int j) { std::swap(mySpells.at(i), mySpells.at(j)); }
    /// By Game_Hero_Data's SORT_CAT, SORT_AZ or SORT_MP.
    void sortSpells(int mode);
    /// Forgets every spell.
    void resetAP() { mySpells.clear(); }

    // The ultimate. The weapon sets its level, and charging during a battle builds up to that level.

    int getLimit() const { return myLimit; }
    void setLimit(int level) { myLimit = tempLimit = level; }
    /// An ultimate comes once a battle: this sets the level aside until restoreLimit.
    void disableLimit() { tempLimit = std::exchange(myLimit, 0); }
    void restoreLimit() { myLimit = tempLimit; }
    int getCharge() const { return myCharge; }
    void setCharge(int charge);
    void addCharge(int charge) { setCharge(myCharge + charge); }

    // Equipment. Equipping takes off what the slot held, without returning it to the bag; an empty pair clears the
    // slot. Armour slots count from 1.

    const Game_Inventory& getEWeapon() const { return eWeapon; }
    const Game_Inventory& getEArmor(int slot) const { return eArmor.at(slot - 1); }
    const Game_Inventory& getEArmor1() const { return getEArmor(1); }
    const Game_Inventory& getEArmor2() const { return getEArmor(2); }
    const Game_Inventory& getEArmor3() const { return getEArmor(3); }
    void equipWeapon(Game_Inventory piece) { equip(eWeapon, piece); }
    void equipArmor(int slot, Game_Inventory piece) { equip(eArmor.at(slot - 1), piece); }
    void equipArmor1(Game_Inventory piece) { equipArmor(1, piece); }
    void equipArmor2(Game_Inventory piece) { equipArmor(2, piece); }
    void equipArmor3(Game_Inventory piece) { equipArmor(3, piece); }
    /// Any slot by number, the weapon's being 0.
    const Game_Inventory& getWorn(int slot) const { return slot == 0 ? eWeapon : getEArmor(slot); }
    void wear(int slot, Game_Inventory piece) { slot == 0 ? equipWeapon(piece) : equipArmor(slot, piece); }
    /// Takes off whatever belongs to the family of the piece in `slot`, and hands it over for the bag.
    std::vector<Game_Inventory> takeOffIncompatible(int slot);
    /// The number of open armour slots.
    int getArmorFlag() const { return armorFlag; }
    void addArmorFlag(int slots);

    // Talents, by class and level.

    void talentUnlock(int talentClass, int level);
    /// The nodes learned there, or DB_Talent::TALENT_LOCKED.
    int getTalentAt(int talentClass, int level) const;
    /// Answers the new count.
    int addTalentAt(int talentClass, int level, int nodes = 1);
    /// How many class levels were unlocked before this one; -1 while it is locked.
    int getTalentSequenceAt(int talentClass, int level) const;
    const std::vector<int>& getTalentSequence() const { return tSequence; }
    void setTalentSequence(std::vector<int> sequence) { tSequence = std::move(sequence); }
    /// One entry for each of the DB_Talent::NUM_TALENTS class levels.
    const std::vector<int>& getTalent() const { return talent; }
    void setTalent(std::vector<int> learned) { talent = std::move(learned); }
    /// For each of the DB_Talent::MAX_LEVEL levels, how many more classes the hero may unlock at it.
    const std::vector<int>& getTalentUnlock() const { return tUnlock; }
    void setTalentUnlock(std::vector<int> tokens) { tUnlock = std::move(tokens); }
    void addTalentUnlock(int level) { tUnlock.at(level) = addCapped(tUnlock.at(level), 1); }
    void removeTalentUnlock(int level) { --tUnlock.at(level); }

    // The flat forms that a save keeps.

    SaveStats getSaveStats() const;
    void setSaveStats(const SaveStats& stats);
    /// The id and level of the weapon, then of each armour slot.
    std::vector<int> getEquipData() const;
    /// Saved stats already include equipment, so this fills the slots without applying anything.
    void setEquipData(const std::vector<int>& row);
    std::vector<int> getAutoData() const { return flattenPairs(getAutoStatus()); }
    void setAutoData(const std::vector<int>& row) { setAutoStatus(unflattenPairs(row)); }
    std::vector<int> getCritData() const { return flattenPairs(getCritStatus()); }
    void setCritData(const std::vector<int>& row) { setCritStatus(unflattenPairs(row)); }

private:
    void equip(Game_Inventory& slot, Game_Inventory piece);
    void applyEquipment(Game_Inventory piece, bool putOn);

    int myHeroID = 0;
    bool bGuest = false;
    std::vector<int> mySpells;
    int myLimit = 0;
    int myCharge = 0;
    int tempLimit = 0;
    Game_Inventory eWeapon;
    std::array<Game_Inventory, NUM_ARMOR_SLOTS> eArmor;
    int armorFlag = 1;
    std::vector<int> tSequence;
    std::vector<int> talent;
    std::vector<int> tUnlock;
    int weaponType = 0;
};
