/*
 * Keeps a hero's spells, equipment, ultimate and talents, and turns them into the flat rows of a
 * save. The bonuses of worn pieces are added straight into the unit's stats, so a piece must go on
 * and come off through equip(), which undoes the old one before it applies the new. Only
 * wornStats() can tell the hero's own share apart again, and gainStats() relies on it for its cap.
 * Loading goes around equip(), because the saved totals already hold the bonuses.
 */
#include "units/Game_Hero.h"

#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "talents/TalentIds.h"
#include "units/DB_Spells.h"
#include "units/Game_Equipment.h"
#include "units/Game_Item.h"

#include <algorithm>
#include <functional>
#include <optional>

using DB_Talent::convertCL;
using DB_Talent::TALENT_LOCKED;

namespace {

/// Sorts by a key of each spell's record. An id without a row has no key, and comes first.
template <class Key>
void sortByRecord(std::vector<int>& ids, Key key) {
    // Some records are partly random, so each is built only once.
    std::vector<std::pair<std::optional<std::invoke_result_t<Key, Game_Spell>>, int>> keyed;
    for (const int id : ids) {
        const std::optional<Game_Spell> spell = DB_Spells::getSpell(id);
        keyed.emplace_back(spell ? std::optional(key(*spell)) : std::nullopt, id);
    }
    // Pairs compare by key and then by id, so spells with equal keys end up in rising order of id.
    // An empty optional sorts before any value.
    std::ranges::sort(keyed);
    std::ranges::transform(keyed, ids.begin(), [](const auto& entry) { return entry.second; });
}

} // namespace

Game_Hero::Game_Hero() : talent(DB_Talent::NUM_TALENTS, TALENT_LOCKED), tUnlock(DB_Talent::MAX_LEVEL, 0) {
    if constexpr (Game_System::SYS_ISDEBUG) {
        // Developers get all that comes before the enemies' moves. Charge has a button of its own.
        for (int id = DB_Spells::BASH; id < DB_Spells::M_ATTACK; ++id)
            if (DB_Spells::exists(id) && id != DB_Spells::CHARGE)
                learnSpell(id);
    }
}

void Game_Hero::healAll() {
    removeStatusEffect(DB_StatusEffects::DEATH);
    setHP(getMAXHP());
    setMP(getMAXMP());
}

bool Game_Hero::haveSpell(int id) const {
    return std::ranges::find(mySpells, id) != mySpells.end();
}

void Game_Hero::learnSpell(int id) {
    if (!haveSpell(id))
        mySpells.push_back(id);
}

void Game_Hero::sortSpells(int mode) {
    if (mode == Game_Hero_Data::SORT_CAT)
        std::ranges::sort(mySpells);
    else if (mode == Game_Hero_Data::SORT_AZ)
        sortByRecord(mySpells, [](const Game_Spell& spell) { return spell.getName(); });
    else if (mode == Game_Hero_Data::SORT_MP)
        sortByRecord(mySpells, [](const Game_Spell& spell) { return -spell.getMPCost(); });
}

void Game_Hero::setCharge(int charge) {
    // While disableLimit has the level at 0, any charge above 0 set here becomes 0.
    myCharge = std::min(charge, myLimit);
}

void Game_Hero::equip(Game_Inventory& slot, Game_Inventory piece) {
    // The old piece must come off while the slot still names it. The order matters for the
    // ultimate too: taking off a piece that grants one sets the level to 0, which would wipe out
    // the new piece's level if it came second.
    applyEquipment(slot, false);
    slot = piece;
    applyEquipment(slot, true);
}

void Game_Hero::applyEquipment(Game_Inventory piece, bool putOn) {
    // An id of -1 is an empty slot, which has no bonuses to add or take back.
    if (piece.id == -1)
        return;
    const Game_Equipment record = DB_Object::getEquip(piece);
    const int sign = putOn ? 1 : -1;
    addMAXHP(sign * record.getHP());
    addMAXMP(sign * record.getMP());
    addAttack(sign * record.getAttack());
    addMagic(sign * record.getMagic());
    addSpeed(sign * record.getSpeed());
    // A piece without an ultimate leaves the level alone, so changing armour does not cancel what
    // the weapon grants.
    if (record.getLimit() > 0)
        setLimit(putOn ? record.getLimit() : 0);
    if (const auto& guards = record.getGuardElement())
        addEquipElementResist(*guards, putOn);
    if (const auto& guards = record.getGuardStatus())
        addEquipStatusResist(*guards, putOn);
    addAutoStatus(record.getAutoStatus(), putOn);
    addCritStatus(record.getCritStatus(), putOn);
}

Game_Hero::Stats Game_Hero::wornStats() const {
    Stats worn{};
    // Slot 0 is the weapon and the armour slots count from 1, hence the <= in the condition.
    for (int slot = 0; slot <= NUM_ARMOR_SLOTS; ++slot) {
        const Game_Equipment piece = DB_Object::getEquip(getWorn(slot));
        const Stats stats = {piece.getHP(), piece.getMP(), piece.getAttack(), piece.getMagic(), piece.getSpeed()};
        std::ranges::transform(worn, stats, worn.begin(), std::plus<>());
    }
    return worn;
}

Game_Hero::Stats Game_Hero::gainStats(const Stats& gains) {
    const Stats worn = wornStats();
    const Stats now = {getMAXHP(), getMAXMP(), getAttack(), getMagic(), getSpeed()};
    Stats made{};
    for (std::size_t stat = 0; stat < made.size(); ++stat) {
        // The cap looks at the hero's own stat, without equipment. With an attack of 1,000,050, of
        // which 100 is worn, the own part is 999,950, so a gain of 80 is cut to 50.
        const long own = long{now[stat]} - worn[stat];
        // The room left is never below 0, so a hero already past the cap gains nothing but loses
        // nothing either. A negative gain passes through whole.
        made[stat] = static_cast<int>(std::min(long{gains[stat]}, std::max(MOST_OWN_STAT - own, 0L)));
    }
    addMAXHP(made[0]);
    addMAXMP(made[1]);
    addAttack(made[2]);
    addMagic(made[3]);
    addSpeed(made[4]);
    return made;
}

void Game_Hero::addStatItemData(const Game_Item& item) {
    gainStats({item.getStatHP(), item.getStatMP(), item.getStatAtk(), item.getStatMag(), item.getStatSpd()});
}

std::vector<Game_Inventory> Game_Hero::takeOffIncompatible(int slot) {
    std::vector<Game_Inventory> displaced;
    // The family is read from the piece now in the slot, so the new piece has to be equipped
    // before this is called.
    const Game_Equipment worn = DB_Object::getEquip(getEArmor(slot));
    for (const int id : worn.getFamily()) {
        for (int other = 1; other <= NUM_ARMOR_SLOTS; ++other) {
            // The slot itself is skipped, so a family may list its own piece's id without the
            // piece taking itself off.
            if (other != slot && getEArmor(other).id == id) {
                // The pair is copied out before equipArmor empties the slot that getEArmor refers
                // to.
                displaced.push_back(getEArmor(other));
                equipArmor(other, {});
            }
        }
    }
    return displaced;
}

void Game_Hero::addArmorFlag(int slots) {
    armorFlag = std::min(armorFlag + slots, NUM_ARMOR_SLOTS);
}

void Game_Hero::talentUnlock(int talentClass, int level) {
    const int id = convertCL(talentClass, level);
    // An entry that is already open is left as it is. Otherwise a second unlock would put its
    // learned nodes back to 0 and list it twice in the sequence.
    if (id == -1 || talent.at(id) != TALENT_LOCKED)
        return;
    talent.at(id) = 0;
    tSequence.push_back(id);
}

int Game_Hero::getTalentAt(int talentClass, int level) const {
    const int id = convertCL(talentClass, level);
    return id == -1 ? TALENT_LOCKED : talent.at(id);
}

int Game_Hero::addTalentAt(int talentClass, int level, int nodes) {
    const int id = convertCL(talentClass, level);
    // The nodes are added to the entry as it stands, so the class level has to be unlocked first.
    return id == -1 ? TALENT_LOCKED : talent.at(id) += nodes;
}

int Game_Hero::getTalentSequenceAt(int talentClass, int level) const {
    const auto found = std::ranges::find(tSequence, convertCL(talentClass, level));
    // The position in the list is the number of earlier unlocks: the third one unlocked answers 2.
    return found == tSequence.end() ? -1 : static_cast<int>(found - tSequence.begin());
}

Game_Hero::SaveStats Game_Hero::getSaveStats() const {
    return {.name = getUnitName(),
            .sp = getEXP(),
            .maxHP = getMAXHP(),
            .hp = getHP(),
            .maxMP = getMAXMP(),
            .mp = getMP(),
            .attack = getAttack(),
            .magic = getMagic(),
            .speed = getSpeed(),
            .armorFlag = armorFlag,
            .limit = myLimit};
}

void Game_Hero::setSaveStats(const SaveStats& stats) {
    setUnitName(stats.name);
    // This row has both maxima before the current HP and MP, while SaveStats pairs each maximum
    // with its current value. The order here must not be copied from there.
    setStatData({stats.sp, stats.maxHP, stats.maxMP, stats.hp, stats.mp, stats.attack, stats.magic, stats.speed});
    armorFlag = stats.armorFlag;
    // setLimit also sets the level that restoreLimit brings back, so a restore after loading keeps
    // the loaded one.
    setLimit(stats.limit);
}

std::vector<int> Game_Hero::getEquipData() const {
    // setEquipData reads these four pairs by position, so the order must stay the same in both.
    return flattenPairs({eWeapon, getEArmor1(), getEArmor2(), getEArmor3()});
}

void Game_Hero::setEquipData(const std::vector<int>& row) {
    const std::vector<Game_Inventory> pieces = unflattenPairs(row);
    // at() throws if the row holds fewer than four pairs.
    eWeapon = pieces.at(0);
    eArmor = {pieces.at(1), pieces.at(2), pieces.at(3)};
}
