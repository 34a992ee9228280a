/*
 * Works out from the game's tables how many entries of each sort there can be, and what a hero's
 * stats, resistances, statuses and spells come to with its talents and equipment. The counts try
 * each id below ID_BOUND and stay in function statics, so a scan runs only on first use.
 * Resistances and statuses start from the hero's table entry, lose what its first equipment gave
 * and gain what is worn now. The lowest stats join a bare hero to the worst weapon and armour.
 * Names are decoded as UTF-8 and measured in characters.
 */
#include "core/saves/Save_Limits.h"

#include "core/DB_Object.h"
#include "core/saves/Save_Keys.h"
#include "enemies/DB_Enemy_Bestiary.h"
#include "minigames/cards/DB_Card_Opponent.h"
#include "minigames/fishing/DB_Fish.h"
#include "talents/DB_Talent.h"
#include "talents/Game_Talent.h"
#include "town/DB_Events.h"
#include "town/Game_Quest.h"
#include "units/DB_Armors.h"
#include "units/DB_Hero.h"
#include "units/DB_Spells.h"
#include "units/DB_StatusEffects.h"
#include "units/DB_Weapons.h"
#include "world/DB_Treasure.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace {

/// Every id that any of these tables gives lies below this.
constexpr int ID_BOUND = 10'000;

// Ids need not be contiguous, as each one is tried. A table that grew to ID_BOUND or past it would
// be undercounted until the bound is raised.
std::size_t countIds(const std::function<bool(int)>& exists) {
    std::size_t count = 0;
    for (int id = 0; id < ID_BOUND; ++id)
        count += exists(id) ? 1 : 0;
    return count;
}

/// Counted once: the tables never change while the game runs.
template <auto exists>
std::size_t countedOnce() {
    // Each `exists` makes its own instantiation and with it its own static, so the counts do not
    // mix.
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
    // Starting from zero means that a piece which only adds changes nothing, so no stat ends above
    // 0. Each stat is taken on its own: pieces of -5 HP, +3 attack and +2 HP, -4 attack give -5
    // and -4, though neither piece has both.
    Save_Limits::Stats worst{};
    for (int id = 0; id < ID_BOUND; ++id) {
        // The id must be known to exist before get() is called on it, so the order of these tests
        // matters.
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
    // Guests share one save key, so their floor is the lowest bare value of each stat among all
    // heroes in the table with ids below 100.
    if (isGuest)
        for (int other = 0; other < ID_BOUND / 100; ++other)
            if (DB_Hero::exists(other)) {
                const Save_Limits::Stats stats = Save_Limits::bare(other);
                std::ranges::transform(base, stats, base.begin(), [](int a, int b) { return std::min(a, b); });
            }
    const int kind = isGuest ? ANY_KIND : DB_Hero::getHero(heroID).getWeaponType();
    const Save_Limits::Stats weapon = worstPiece(DB_Weapons::exists, DB_Weapons::getWeapon, kind);
    // The worst armour is the same for each hero and is scanned once; the worst weapon depends on
    // the hero's kind and is scanned on each call.
    static const Save_Limits::Stats armour = worstPiece(DB_Armors::exists, DB_Armors::getArmor);
    // Every armour slot is charged with the worst piece, whether or not such a set could be worn,
    // so this is a bound and not a reachable outfit. With a weapon at -10 and armour at -5, a bare
    // 100 becomes 90 less 5 for each slot.
    for (int stat = 0; stat < Save_Limits::NUM_STATS; ++stat)
        base[stat] += weapon[stat] + Game_Hero::NUM_ARMOR_SLOTS * armour[stat];
    return base;
}

/// The table's values of a hero, without what the table has it wear, with what it wears now.
template <class Resists>
Resists guardsOf(const Game_Hero& hero, const Resists& (Game_Unit::*resists)() const,
                 const std::optional<Resists>& (Game_Equipment::*guards)() const) {
    const Game_Hero table = DB_Hero::getHero(hero.getHeroID());
    Resists total = (table.*resists)();
    // The loop runs to NUM_ARMOR_SLOTS inclusive because slot 0 comes on top of the armour slots,
    // which count from 1.
    for (int slot = 0; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot) {
        const Game_Equipment first = DB_Object::getEquip(table.getWorn(slot));
        // A table value of 30 with 20 of it from the first piece drops to 10, and a piece worn now
        // that guards 50 makes it 60. A piece without guards is skipped.
        if (const std::optional<Resists>& worn = (first.*guards)())
            std::ranges::transform(total, *worn, total.begin(), std::minus<>());
        const Game_Equipment now = DB_Object::getEquip(hero.getWorn(slot));
        if (const std::optional<Resists>& worn = (now.*guards)())
            std::ranges::transform(total, *worn, total.begin(), std::plus<>());
    }
    return total;
}

using Lent = std::vector<Game_Inventory>;

Lent lentBy(const Game_Hero& hero, const Lent& (Game_Unit::*statuses)() const,
            const Lent& (Game_Equipment::*lends)() const) {
    const Game_Hero table = DB_Hero::getHero(hero.getHeroID());
    Lent lent = (table.*statuses)();
    for (int slot = 0; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot) {
        // Taking a piece off takes away one of each of its statuses.
        const Game_Equipment first = DB_Object::getEquip(table.getWorn(slot));
        for (const Game_Inventory status : (first.*lends)())
            if (const auto found = std::ranges::find(lent, status); found != lent.end())
                lent.erase(found);
        const Game_Equipment now = DB_Object::getEquip(hero.getWorn(slot));
        std::ranges::copy((now.*lends)(), std::back_inserter(lent));
    }
    // Sorting by id and then level makes the result independent of the order in which pieces lent
    // their statuses. Repeats are kept.
    std::ranges::sort(lent, {}, [](Game_Inventory status) { return std::pair(status.id, status.level); });
    return lent;
}

/// How many bytes the character that begins with this one takes in UTF-8; none for a byte that begins none. What is no
/// UTF-8 at all, the rename box never makes.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // Bytes 0x80 to 0xbf only continue a character, and 0xc0 and 0xc1 could begin nothing but
    // overlong forms.
    if (lead < 0xc2)
        return 0;
    if (lead < 0xe0)
        return 2;
    if (lead < 0xf0)
        return 3;
    return lead < 0xf5 ? 4 : 0;
}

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

// An unknown chest counts as empty, which lets chestEntries() add up every id without a test of
// its own.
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
    // An upper bound that allows each worn piece one of every status.
    return (1 + Game_Hero::NUM_ARMOR_SLOTS) * DB_StatusEffects::NUM_STATUSES;
}

Stats statsOf(const Game_Hero& hero) {
    return {hero.getMAXHP(), hero.getMAXMP(), hero.getAttack(), hero.getMagic(), hero.getSpeed()};
}

Stats wornBy(const Game_Hero& hero) {
    Stats worn{};
    // The leading `::` picks the equipment overload from the unnamed namespace above; inside
    // Save_Limits the plain name finds the one for heroes.
    for (int slot = 0; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot)
        std::ranges::transform(worn, ::statsOf(DB_Object::getEquip(hero.getWorn(slot))), worn.begin(), std::plus<>());
    return worn;
}

// If the table's hero has 120 HP and its first equipment gives 20 of them, the bare value is 100.
Stats bare(int heroID) {
    const Game_Hero hero = DB_Hero::getHero(heroID);
    Stats stats = statsOf(hero);
    std::ranges::transform(stats, wornBy(hero), stats.begin(), std::minus<>());
    return stats;
}

DB_StatusEffects::Resists statusResists(const Game_Hero& hero) {
    return guardsOf(hero, &Game_Unit::getStatusResists, &Game_Equipment::getGuardStatus);
}

DB_Element::Resists elementResists(const Game_Hero& hero) {
    return guardsOf(hero, &Game_Unit::getElementResists, &Game_Equipment::getGuardElement);
}

std::vector<Game_Inventory> autoStatuses(const Game_Hero& hero) {
    return lentBy(hero, &Game_Unit::getAutoStatus, &Game_Equipment::getAutoStatus);
}

std::vector<Game_Inventory> critStatuses(const Game_Hero& hero) {
    return lentBy(hero, &Game_Unit::getCritStatus, &Game_Equipment::getCritStatus);
}

std::vector<int> spellsOf(const Game_Hero& hero) {
    std::vector<int> spells = DB_Hero::getHero(hero.getHeroID()).getSpells();
    const std::vector<int>& learned = hero.getTalent();
    // `learned` is one flat list with MAX_LEVEL entries to a block: were MAX_LEVEL 5, entry 7
    // would ask for block 1, level 2.
    for (int tid = 0; tid < std::ssize(learned); ++tid) {
        const std::vector<Game_Talent> nodes =
            DB_Talent::getTalents(hero.getHeroID(), tid / DB_Talent::MAX_LEVEL, tid % DB_Talent::MAX_LEVEL, 0);
        // The entry counts nodes from the front of the list. Taking the smaller of the two numbers
        // keeps too large a count from reading past the end.
        for (int node = 0; node < std::min<int>(learned[tid], std::ssize(nodes)); ++node) {
            if (nodes[node].type != DB_Talent::T_SPELL)
                continue;
            spells.push_back(nodes[node].inc);
            // Any bomb brings TBOMB along, so two bombs add it twice.
            if (DB_Spells::isBomb(nodes[node].inc))
                spells.push_back(DB_Spells::TBOMB);
        }
    }
    // unique() drops only neighbours that are equal, so the sort must come first.
    std::ranges::sort(spells);
    const auto repeated = std::ranges::unique(spells);
    spells.erase(repeated.begin(), repeated.end());
    return spells;
}

int limitOf(const Game_Hero& hero) {
    return std::max(DB_Object::getEquip(hero.getEWeapon()).getLimit(), 0);
}

// Counts slots as completeQuest() grants them, one for each finished quest that unlocks an
// accessory. A hero that starts with 1 and has two such quests behind it gets 3, or
// NUM_ARMOR_SLOTS if that is less.
int armourSlots(const Game_Hero& hero, const std::vector<int>& questsDone) {
    const auto opens = [](int quest) { return DB_Events::getQuest(quest).unlock == Game_Quest::U_ACCESSORY; };
    const auto opened = std::ranges::count_if(questsDone, opens);
    const int first = DB_Hero::getHero(hero.getHeroID()).getArmorFlag();
    return static_cast<int>(std::min<long>(first + opened, Game_Hero::NUM_ARMOR_SLOTS));
}

// Looks for an order of putting the pieces on in which none has an earlier one in its family. If
// A's family lists B but B's does not list A, then A before B works; if each lists the other, no
// order does.
bool isWornTogether(const Game_Hero& hero) {
    std::vector<int> worn;
    for (int slot = 1; slot <= Game_Hero::NUM_ARMOR_SLOTS; ++slot)
        if (hero.getEArmor(slot).id != -1)
            worn.push_back(hero.getEArmor(slot).id);
    // next_permutation() reaches every order only from the sorted one. With nothing worn the body
    // still runs once and returns true.
    std::ranges::sort(worn);
    do {
        bool stays = true;
        for (std::size_t later = 0; later < worn.size(); ++later) {
            const std::vector<int> family = DB_Object::getEquip({worn[later], 1}).getFamily();
            for (std::size_t earlier = 0; earlier < later; ++earlier)
                stays = stays && std::ranges::find(family, worn[earlier]) == family.end();
        }
        if (stays)
            return true;
    } while (std::ranges::next_permutation(worn).found);
    return false;
}

bool isTypeable(std::string_view name) {
    int characters = 0;
    for (std::size_t at = 0; at < name.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(name[at]);
        const std::size_t length = utf8Length(lead);
        if (length == 0 || at + length > name.size())
            return false;
        // The mask strips the length marker from the lead byte: for two bytes 0x7f >> 2 is 0x1f,
        // so 0xc3 gives 3, and a following 0xa9 makes it 3 << 6 | 0x29, which is 0xe9.
        char32_t character = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(name[at + next]);
            if ((byte & 0xc0) != 0x80)
                return false;
            character = character << 6 | (byte & 0x3f);
        }
        // The shortest form only, and no surrogate or character beyond the last.
        constexpr char32_t SHORTEST[] = {0, 0, 0x80, 0x800, 0x10000};
        // SHORTEST is indexed by length: the bytes 0xe0 0x80 0x80 decode to 0, which is below
        // 0x800 and fails.
        if (character < SHORTEST[length] || (character >= 0xd800 && character < 0xe000) || character > 0x10ffff)
            return false;
        // Line breaks, tabs, NUL and every other control character: those below the space, and DEL up to U+009F.
        if (character < U' ' || (character >= 0x7f && character < 0xa0))
            return false;
        at += length;
    }
    // The limit is in characters, not bytes, and an empty name passes.
    return characters <= Game_Hero::LONGEST_NAME;
}

// Keeps each hero's result after the first call, as the table scans are long. Ids must lie from 0
// to 99: at() throws for others, and a negative one becomes a huge index in the cast.
Stats lowest(int heroID) {
    static std::array<std::optional<Stats>, ID_BOUND / 100> known;
    std::optional<Stats>& found = known.at(static_cast<std::size_t>(heroID));
    if (!found)
        found = computeLowest(heroID);
    return *found;
}

} // namespace Save_Limits
