/*
 * Turns a constant roster into new heroes, and answers questions about heroes by id. Two sources
 * are kept apart: getHero, the portraits and getLimit read the roster and know nothing of the
 * current game, while getHeroID and getHeroNameID search the heroes now held in Game_System. A new
 * hero gets its id first and then the kit from its row. Ultimates and the larger portraits are not
 * copied into the hero, but looked up again by id when they are needed.
 */
#include "units/DB_Hero.h"

#include "core/Game_System.h"
#include "core/Id_List.h"
#include "talents/TalentIds.h"
#include "units/Game_Equipment.h"
#include "units/SpellIds.h"
#include "units/WeaponIds.h"

#include <initializer_list>
#include <iterator>

namespace DB_Hero {
namespace {

using namespace DB_Spells;
using namespace DB_Weapons;
using enum Game_Equipment::WeaponType;
using enum Game_Unit::AttackType;

// Kaz and the guests have no first class. giveKit compares with this marker before it passes a
// class on to the talent calls.
constexpr int NO_CLASS = -1;

struct HeroRow {
    int id = -1;
    std::string_view name;
    bool guest = false;
    // Before the weapon's bonuses.
    int hp = 0, mp = 0, attack = 0, magic = 0, speed = 0;
    int weaponType = 0;
    int weapon = -1;
    int attackType = ATK_UNARMED;
    /// The class that comes unlocked, with its first node learned.
    int firstClass = NO_CLASS;
    std::initializer_list<int> spells;
    std::initializer_list<int> ultimates;
    std::string_view battler, gaugeIcon;
    std::string_view face, fullPortrait, largePortrait, ultPortrait;
};

// clang-format off
constexpr HeroRow roster[] = {
    {.id = HERO1, .name = "D", .hp = 150, .mp = 20, .attack = 20, .magic = 20, .speed = 20,
     .weaponType = tSWORD, .weapon = SWD_BAL1, .attackType = ATK_SWORD,
     .firstClass = DB_Talent::FIGHTER, .spells = {FLAMESTRIKE}, .ultimates = {XLASH, SLICEANDDICE, OMNISLASH},
     .battler = "mcBattlerD", .gaugeIcon = "mcATBHero1", .face = "port64D",
     .fullPortrait = "mcFullPortraitHero1", .largePortrait = "mcDPortrait", .ultPortrait = "mcUltPortraitHero1"},

    {.id = HERO2, .name = "Lina", .hp = 130, .mp = 23, .attack = 24, .magic = 15, .speed = 23,
     .weaponType = tDAGGER, .weapon = DGR_SPD1, .attackType = ATK_DAGGER,
     .firstClass = DB_Talent::THIEF, .spells = {TBOMB, TBOMB1}, .ultimates = {CURSEDDAGGER, LUCKYSTRIKE, CYCLONEDANCE},
     .battler = "mcBattlerLina", .gaugeIcon = "mcATBHero2", .face = "port64lina",
     .fullPortrait = "mcFullPortraitHero2", .largePortrait = "mcLinaPortrait", .ultPortrait = "mcUltPortraitHero2"},

    {.id = HERO3, .name = "Mari", .hp = 125, .mp = 27, .attack = 15, .magic = 26, .speed = 18,
     .weaponType = tGUN, .weapon = GUN_MAG1, .attackType = ATK_GUN,
     .firstClass = DB_Talent::MAGE, .spells = {FIRE1}, .ultimates = {SNIPE, MAGICBULLET, TRIGGERHAPPY},
     .battler = "mcBattlerMari", .gaugeIcon = "mcATBHero3", .face = "port64Mari",
     .fullPortrait = "mcFullPortraitHero3", .largePortrait = "mcMariPortrait", .ultPortrait = "mcUltPortraitHero3"},

    {.id = HERO4, .name = "Kaz", .hp = 220, .mp = 18, .attack = 25, .magic = 14, .speed = 19,
     .weaponType = tSCYTHE, .weapon = SCY_ATK1, .attackType = ATK_SCYTHE,
     .ultimates = {REND, HURRICANE, DEATHSGATE},
     .battler = "mcBattlerA", .gaugeIcon = "mcATBHero4", .face = "port64A",
     .fullPortrait = "mcFullPortraitHero4", .largePortrait = "mcAPortrait", .ultPortrait = "mcUltPortraitHero4"},

    {.id = ZOZIZU, .name = "Zozizu", .guest = true, .hp = 320, .mp = 35, .attack = 70, .magic = 75, .speed = 75,
     .weapon = G_HAMMER, .attackType = ATK_HAMMER,
     .spells = {BASH, ATKUP2, HEAL1, HEALALL1, EARTH1, EARTHALL1},
     .battler = "mcBattler03", .gaugeIcon = "mcATBZozizu", .face = "port64zozizu",
     .fullPortrait = "mcFullPortraitZozizu", .largePortrait = "mcLinaPortrait", .ultPortrait = "mcUltPortraitHero4"},

    {.id = ZOZIZU2, .name = "Zozizu", .guest = true, .hp = 1000, .mp = 75, .attack = 325, .magic = 255, .speed = 180,
     .weapon = G_HAMMER, .attackType = ATK_HAMMER,
     .spells = {BASH, ATKUP2, HEAL1, HEALALL1, EARTH2, EARTHALL1, CONCENTRATE},
     .battler = "mcBattler03", .gaugeIcon = "mcATBZozizu", .face = "port64zozizu",
     .fullPortrait = "mcFullPortraitZozizu", .largePortrait = "mcLinaPortrait"},

    {.id = DEZEDA, .name = "Dezeda", .guest = true, .hp = 1200, .mp = 90, .attack = 280, .magic = 350, .speed = 250,
     .weapon = G_SPEAR, .attackType = ATK_LANCE,
     .spells = {WATER2, WATERALL1, REGEN1, REGEN2, STEAL, IMPALE, SPDDOWN2, SPRINT},
     .battler = "mcBattler04", .gaugeIcon = "mcATBDezeda", .face = "port64Dezeda",
     .fullPortrait = "mcFullPortraitDezeda", .largePortrait = "mcLinaPortrait", .ultPortrait = "mcUltPortraitHero4"},
};
// clang-format on

HeroRow rowOf(int id) {
    // Returns a copy, with a default row for an unknown id, so the lookups below need no null
    // check and yield empty texts and lists. The copy is cheap and may be a temporary: its views
    // and lists still point into the constant roster.
    const HeroRow* row = findRow(roster, id);
    return row ? *row : HeroRow{};
}

void giveKit(Game_Hero& hero, const HeroRow& row) {
    hero.setUnitName(std::string(row.name));
    hero.setGuest(row.guest);
    // The row's numbers leave out the weapon's bonuses, so they are set as the base before
    // equipWeapon adds the weapon.
    hero.initHP(row.hp);
    hero.initMP(row.mp);
    hero.setStats(row.attack, row.magic, row.speed);
    hero.setWeaponType(row.weaponType);
    hero.equipWeapon({row.weapon, 1});
    hero.setBattlerGraphic(row.battler);
    hero.setATBGraphic(row.gaugeIcon);
    hero.setAttackType(row.attackType);

    // Three cases: D has FIGHTER unlocked and then its first node added; Kaz, with no class and
    // not a guest, gets a free unlock; Zozizu, a guest without a class, gets neither.
    if (row.firstClass != NO_CLASS) {
        hero.talentUnlock(row.firstClass, 0);
        hero.addTalentAt(row.firstClass, 0);
    } else if (!row.guest) {
        // The player gets to pick this hero's first class.
        hero.addTalentUnlock(0);
    }
    for (const int spell : row.spells)
        hero.learnSpell(spell);
}

} // namespace

bool exists(int id) {
    return findRow(roster, id) != nullptr;
}

Game_Hero getHero(int id) {
    Game_Hero hero;
    // Set before the lookup, so even a hero that is not on the roster carries the id asked for.
    hero.setHeroID(id);
    if (const HeroRow* row = findRow(roster, id))
        giveKit(hero, *row);
    return hero;
}

// The party keeps ownership, so the pointer must not be deleted, nor kept after that hero has left
// both lists.
Game_Hero* getHeroID(int id) {
    // The loop goes over the addresses of the two parties, because a braced list of the parties
    // themselves would have to copy them.
    for (const Game_System::Party* party : {&Game_System::Hero, &Game_System::Hero_Inactive})
        for (const auto& hero : *party)
            if (hero->getHeroID() == id)
                return hero.get();
    return nullptr;
}

std::string getHeroNameID(int id) {
    const Game_Hero* hero = getHeroID(id);
    return hero ? hero->getUnitName() : "";
}

std::string_view getHeroPortrait(int id) {
    return rowOf(id).face;
}

std::string_view getHeroFullPortrait(int id) {
    return rowOf(id).fullPortrait;
}

std::string_view getHeroLargePortrait(int id) {
    return rowOf(id).largePortrait;
}

std::string_view getHeroUltPortrait(int id) {
    return rowOf(id).ultPortrait;
}

int getLimit(int id, int charge) {
    // Copying the list does not copy its elements, which belong to the roster, so it stays valid
    // after the temporary row is gone.
    const std::initializer_list<int> ultimates = rowOf(id).ultimates;
    // Charges count from 1 and the list from 0: for D, charge 2 reads element 1, SLICEANDDICE.
    // Charges 0 and 4 give -1, as does any charge for a guest, whose list is empty.
    return charge >= 1 && charge <= std::ssize(ultimates) ? std::data(ultimates)[charge - 1] : -1;
}

} // namespace DB_Hero
