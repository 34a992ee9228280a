#include "core/saves/Save_Limits.h"

#include "core/DB_Object.h"
#include "core/saves/Save_Keys.h"
#include "enemies/DB_Enemy_Bestiary.h"
#include "minigames/cards/DB_Card_Opponent.h"
#include "minigames/fishing/DB_Fish.h"
#include "town/DB_Events.h"
#include "units/DB_Armors.h"
#include "units/DB_Hero.h"
#include "units/DB_Spells.h"
#include "units/DB_StatusEffects.h"
#include "units/DB_Weapons.h"
#include "world/DB_Treasure.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

/// Every id that any of these tables gives lies below this.
constexpr int ID_BOUND = 10'000;

std::size_t countIds(const std::function<bool(int)>& exists) {
    std::size_t count = 0;
    for (int id = 0; id < ID_BOUND; ++id)
        count += exists(id) ? 1 : 0;
    return count;
}

/// Counted once: the tables never change while the game runs.
template <auto exists>
std::size_t countedOnce() {
    static const std::size_t count = countIds(exists);
    return count;
}

Save_Limits::Stats statsOf(const Game_Equipment& piece) {
    return {piece.getHP(), piece.getMP(), piece.getAttack(), piece.getMagic(), piece.getSpeed()};
}

/// Any weapon kind at all.
constexpr int ANY_KIND = -1;

/// The most that one piece of a kind takes away from each stat, at any level it can have.
Save_Limits::Stats worstPiece(bool (*exists)(int), Game_Equipment (*get)(int, int), int weaponKind = ANY_KIND) {
    Save_Limits::Stats worst{};
    for (int id = 0; id < ID_BOUND; ++id) {
        if (!exists(id) || (weaponKind != ANY_KIND && get(id, 1).getWeaponType() != weaponKind))
            continue;
        const int top = get(id, 1).getMaxLevel();
        for (int level = 0; level <= top; ++level) {
            const Save_Limits::Stats stats = statsOf(get(id, level));
            std::ranges::transform(worst, stats, worst.begin(), [](int a, int b) { return std::min(a, b); });
        }
    }
    return worst;
}

Save_Limits::Stats computeLowest(int heroID) {
    Save_Limits::Stats base = Save_Limits::bare(heroID);
    const bool isGuest = Save_Keys::isGuest(heroID);
    if (isGuest)
        for (int other = 0; other < ID_BOUND / 100; ++other)
            if (DB_Hero::exists(other)) {
                const Save_Limits::Stats stats = Save_Limits::bare(other);
                std::ranges::transform(base, stats, base.begin(), [](int a, int b) { return std::min(a, b); });
            }
    const int kind = isGuest ? ANY_KIND : DB_Hero::getHero(heroID).getWeaponType();
    const Save_Limits::Stats weapon = worstPiece(DB_Weapons::exists, DB_Weapons::getWeapon, kind);
    static const Save_Limits::Stats armour = worstPiece(DB_Armors::exists, DB_Armors::getArmor);
    for (int stat = 0; stat < Save_Limits::NUM_STATS; ++stat)
        base[stat] += weapon[stat] + Game_Hero::NUM_ARMOR_SLOTS * armour[stat];
    return base;
}

/// What the pieces of a kind add to each of a hero's resistances or guards, at the least and at the most, at any level
/// they can have; none adds nothing.
template <class Resists>
std::pair<Resists, Resists> guardSpan(bool (*exists)(int), Game_Equipment (*get)(int, int),
                                      const std::optional<Resists>& (Game_Equipment::*guards)() const) {
    std::pair<Resists, Resists> span{};
    for (int id = 0; id < ID_BOUND; ++id) {
        if (!exists(id))
            continue;
        const int top = get(id, 1).getMaxLevel();
        for (int level = 0; level <= top; ++level) {
            const Game_Equipment piece = get(id, level);
            if (const std::optional<Resists>& guard = (piece.*guards)())
                for (std::size_t i = 0; i < guard->size(); ++i) {
                    span.first[i] = std::min(span.first[i], (*guard)[i]);
                    span.second[i] = std::max(span.second[i], (*guard)[i]);
                }
        }
    }
    return span;
}

/// A hero's resistances or guards from the table, without its weapon's, give or take what a weapon and three armour
/// pieces can add.
template <class Resists>
std::pair<Resists, Resists> resistSpan(int heroID, const Resists& (Game_Unit::*resists)() const,
                                       const std::optional<Resists>& (Game_Equipment::*guards)() const) {
    const Game_Hero hero = DB_Hero::getHero(heroID);
    Resists bare = (hero.*resists)();
    for (int slot = 0; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot) {
        const Game_Equipment piece = DB_Object::getEquip(hero.getWorn(slot));
        if (const std::optional<Resists>& worn = (piece.*guards)())
            for (std::size_t i = 0; i < bare.size(); ++i)
                bare[i] -= (*worn)[i];
    }
    const auto weapon = guardSpan<Resists>(DB_Weapons::exists, DB_Weapons::getWeapon, guards);
    const auto armour = guardSpan<Resists>(DB_Armors::exists, DB_Armors::getArmor, guards);
    std::pair<Resists, Resists> span = {bare, bare};
    for (std::size_t i = 0; i < bare.size(); ++i) {
        span.first[i] += weapon.first[i] + Game_Hero::NUM_ARMOR_SLOTS * armour.first[i];
        span.second[i] += weapon.second[i] + Game_Hero::NUM_ARMOR_SLOTS * armour.second[i];
    }
    return span;
}

using Lent = std::vector<Game_Inventory>;

/// Every status, with its duration, that some piece of a kind lends in one of the two ways, at any level it can have.
void addLent(Lent& lent, bool (*exists)(int), Game_Equipment (*get)(int, int),
             const Lent& (Game_Equipment::*statuses)() const) {
    for (int id = 0; id < ID_BOUND; ++id) {
        if (!exists(id))
            continue;
        const int top = get(id, 1).getMaxLevel();
        for (int level = 0; level <= top; ++level) {
            const Game_Equipment piece = get(id, level);
            for (const Game_Inventory status : (piece.*statuses)())
                if (std::ranges::find(lent, status) == lent.end())
                    lent.push_back(status);
        }
    }
}

Lent allLent(const Lent& (Game_Equipment::*statuses)() const) {
    Lent lent;
    addLent(lent, DB_Weapons::exists, DB_Weapons::getWeapon, statuses);
    addLent(lent, DB_Armors::exists, DB_Armors::getArmor, statuses);
    return lent;
}

template <class Resists>
using Spans = std::array<std::optional<std::pair<Resists, Resists>>, ID_BOUND / 100>;

} // namespace

namespace Save_Limits {

std::size_t heroes() {
    return countedOnce<DB_Hero::exists>();
}

std::size_t spells() {
    return countedOnce<DB_Spells::exists>();
}

std::size_t quests() {
    return countedOnce<DB_Events::isQuest>();
}

std::size_t chests() {
    return countedOnce<DB_Treasure::exists>();
}

std::size_t chestEntries() {
    static const std::size_t count = [] {
        std::size_t entries = 0;
        for (int id = 0; id < ID_BOUND; ++id)
            entries += chestContents(id);
        return entries;
    }();
    return count;
}

std::size_t chestContents(int chestID) {
    return DB_Treasure::exists(chestID) ? DB_Treasure::getTreasure(chestID).arrItems.size() : 0;
}

int topLevel(int pieceID) {
    return DB_Object::isEquipment(pieceID) ? DB_Object::getEquip({pieceID, 1}).getMaxLevel() : 0;
}

std::size_t bestiary() {
    return countedOnce<DB_Enemy::isRecordable>();
}

std::size_t fish() {
    return countedOnce<DB_Fish::isRare>();
}

std::size_t opponents() {
    static const std::size_t count = DB_Card_Opponent::allOpponents().size();
    return count;
}

std::size_t lentStatuses() {
    return (1 + Game_Hero::NUM_ARMOR_SLOTS) * DB_StatusEffects::NUM_STATUSES;
}

bool isLentAtStart(Game_Inventory status) {
    static const Lent lent = allLent(&Game_Equipment::getAutoStatus);
    return std::ranges::find(lent, status) != lent.end();
}

bool isLentAtLowHP(Game_Inventory status) {
    static const Lent lent = allLent(&Game_Equipment::getCritStatus);
    return std::ranges::find(lent, status) != lent.end();
}

Stats statsOf(const Game_Hero& hero) {
    return {hero.getMAXHP(), hero.getMAXMP(), hero.getAttack(), hero.getMagic(), hero.getSpeed()};
}

Stats wornBy(const Game_Hero& hero) {
    Stats worn{};
    for (int slot = 0; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot)
        std::ranges::transform(worn, ::statsOf(DB_Object::getEquip(hero.getWorn(slot))), worn.begin(), std::plus<>());
    return worn;
}

Stats bare(int heroID) {
    const Game_Hero hero = DB_Hero::getHero(heroID);
    Stats stats = statsOf(hero);
    std::ranges::transform(stats, wornBy(hero), stats.begin(), std::minus<>());
    return stats;
}

std::pair<DB_StatusEffects::Resists, DB_StatusEffects::Resists> statusResists(int heroID) {
    static Spans<DB_StatusEffects::Resists> known;
    auto& found = known.at(static_cast<std::size_t>(heroID));
    if (!found)
        found = resistSpan(heroID, &Game_Unit::getStatusResists, &Game_Equipment::getGuardStatus);
    return *found;
}

std::pair<DB_Element::Resists, DB_Element::Resists> elementResists(int heroID) {
    static Spans<DB_Element::Resists> known;
    auto& found = known.at(static_cast<std::size_t>(heroID));
    if (!found)
        found = resistSpan(heroID, &Game_Unit::getElementResists, &Game_Equipment::getGuardElement);
    return *found;
}

Stats lowest(int heroID) {
    static std::array<std::optional<Stats>, ID_BOUND / 100> known;
    std::optional<Stats>& found = known.at(static_cast<std::size_t>(heroID));
    if (!found)
        found = computeLowest(heroID);
    return *found;
}

} // namespace Save_Limits
