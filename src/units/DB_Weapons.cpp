/*
 * Builds a weapon record from its id by arithmetic instead of storing a row per weapon. A hero
 * weapon's id encodes a kind, a tier and a variant; heroWeapon splits it and combines one entry
 * from each of the three tables, with the variant's curve supplying the stats for the tier. Guest
 * weapons have ids outside that scheme and come from a small table of their own. The order of the
 * table rows is therefore part of the id scheme: moving a row changes what existing ids mean.
 */
#include "units/DB_Weapons.h"

#include "core/Id_List.h"
#include "core/ObjectIds.h"
#include "units/Growth.h"

#include <iterator>
#include <optional>
#include <string>

namespace DB_Weapons {
namespace {

namespace Status = DB_StatusEffects;
using enum Game_Equipment::WeaponType;

constexpr int NUM_KINDS = 4;
constexpr int NUM_TIERS = 4;

struct Kind {
    int weaponType;
    std::string_view icons[NUM_TIERS];
};

// The row order must match both the id blocks and the columns of Variant::names, since the same
// index selects from all of them.
constexpr Kind kinds[NUM_KINDS] = {
    {tSWORD, {"iconSword1", "iconSword2", "iconSword3", "iconSword4"}},
    {tDAGGER, {"iconDagger1", "iconDagger2", "iconDagger3", "iconDagger4"}},
    {tGUN, {"iconGun1", "iconGun2", "iconGun3", "iconGun4"}},
    {tSCYTHE, {"iconScythe1", "iconScythe2", "iconScythe3", "iconScythe4"}},
};

// What the tier decides by itself, whatever the kind or variant of the weapon.
struct Tier {
    std::string_view numeral;
    int top;
    Growth scrap;
    // The fourth tier names no gem and so falls back to this one.
    int gem = DB_Items::COMPONENT1;
    int price;
    // Handed to setLimit, and rises by one with each tier from 0 to 3.
    int ultimate;
};

constexpr Tier tiers[NUM_TIERS] = {
    {.numeral = "I", .top = 11, .scrap = {3, 1}, .gem = DB_Items::COMPONENT1, .price = 2000, .ultimate = 0},
    {.numeral = "II", .top = 11, .scrap = {15, 2}, .gem = DB_Items::COMPONENT2, .price = 5000, .ultimate = 1},
    {.numeral = "III", .top = 11, .scrap = {100, 5}, .gem = DB_Items::COMPONENT3, .price = 10000, .ultimate = 2},
    {.numeral = "IV", .top = 99, .scrap = {200, 10}, .price = 50000, .ultimate = 3},
};

// A curve names just the stats it grows; giveStats still writes the others, from an empty Growth.
struct Stats {
    Growth hp, attack, magic, speed;
    /// Against physical damage and the four magic elements alike.
    int guard = 0;
};

/// How a weapon grows through the four tiers.
using Curve = Stats[NUM_TIERS];

// Each base continues from the tier before, ten increments on: 20 + 10 * 5 = 70, then 70 + 10 * 5
// = 120, then 120 + 10 * 6 = 180. Changing an increment without the next base would break that
// step.
constexpr Curve balanced = {
    {.attack = {20, 5}, .magic = {20, 5}, .speed = {20, 5}},
    {.attack = {70, 5}, .magic = {70, 5}, .speed = {70, 5}},
    {.attack = {120, 6}, .magic = {120, 6}, .speed = {120, 6}},
    {.attack = {180, 7}, .magic = {180, 7}, .speed = {180, 7}},
};
constexpr Curve heavy = {
    {.attack = {30, 6}, .magic = {15, 3}, .speed = {15, 3}},
    {.attack = {90, 8}, .magic = {45, 3}, .speed = {45, 3}},
    {.attack = {170, 9}, .magic = {75, 3}, .speed = {75, 4}},
    {.attack = {260, 10}, .magic = {105, 3}, .speed = {115, 5}},
};
// The heavy curve with attack and magic swapped.
constexpr Curve arcane = {
    {.attack = {15, 3}, .magic = {30, 6}, .speed = {15, 3}},
    {.attack = {45, 3}, .magic = {90, 8}, .speed = {45, 3}},
    {.attack = {75, 3}, .magic = {170, 9}, .speed = {75, 4}},
    {.attack = {105, 3}, .magic = {260, 10}, .speed = {115, 5}},
};
constexpr Curve swift = {
    {.attack = {15, 3}, .magic = {15, 3}, .speed = {25, 6}},
    {.attack = {45, 3}, .magic = {45, 3}, .speed = {85, 7}},
    {.attack = {75, 4}, .magic = {75, 4}, .speed = {155, 8}},
    {.attack = {115, 5}, .magic = {115, 5}, .speed = {235, 9}},
};
constexpr Curve modest = {
    {.attack = {15, 4}, .magic = {15, 4}, .speed = {15, 4}},
    {.attack = {55, 4}, .magic = {55, 4}, .speed = {55, 4}},
    {.attack = {95, 5}, .magic = {95, 5}, .speed = {95, 5}},
    {.attack = {145, 5}, .magic = {145, 5}, .speed = {145, 5}},
};
constexpr Curve subtle = {
    {.attack = {15, 4}, .magic = {15, 5}, .speed = {15, 5}},
    {.attack = {55, 4}, .magic = {65, 5}, .speed = {65, 5}},
    {.attack = {95, 4}, .magic = {110, 5}, .speed = {110, 5}},
    {.attack = {145, 5}, .magic = {160, 6}, .speed = {160, 6}},
};
// The one curve with guard; it rises far more slowly than the other stats, from 10 to 15 over the
// four tiers.
constexpr Curve desperate = {
    {.attack = {15, 4}, .magic = {15, 4}, .speed = {15, 4}, .guard = 10},
    {.attack = {55, 4}, .magic = {55, 4}, .speed = {55, 4}, .guard = 12},
    {.attack = {95, 5}, .magic = {95, 5}, .speed = {95, 5}, .guard = 14},
    {.attack = {145, 6}, .magic = {145, 6}, .speed = {145, 5}, .guard = 15},
};
constexpr Curve sturdy = {
    {.hp = {25, 2}, .attack = {10, 3}, .magic = {10, 2}, .speed = {15, 4}},
    {.hp = {50, 5}, .attack = {40, 3}, .magic = {30, 2}, .speed = {55, 4}},
    {.hp = {100, 10}, .attack = {70, 4}, .magic = {50, 3}, .speed = {95, 5}},
    {.hp = {200, 15}, .attack = {110, 5}, .magic = {80, 4}, .speed = {145, 5}},
};
constexpr Curve gentle = {
    {.attack = {10, 2}, .magic = {15, 5}, .speed = {15, 4}},
    {.attack = {30, 2}, .magic = {65, 6}, .speed = {55, 4}},
    {.attack = {50, 3}, .magic = {125, 7}, .speed = {95, 5}},
    {.attack = {80, 4}, .magic = {195, 9}, .speed = {145, 5}},
};

struct Variant {
    /// As a sword, a dagger, a gun and a scythe.
    std::string_view names[NUM_KINDS];
    // Points at the first of a curve's four Stats, so it may be indexed by tier from 0 to 3.
    const Stats* curve;
    // Empty for the first four variants, which differ in their stats alone.
    std::optional<int> passive;
    std::string_view help;
};

// In the order of their ids. The last is never handed out.
// clang-format off
constexpr Variant variants[NUM_WEP_TYPES] = {
    {.names = {"Evoblade", "Balisong", "Twin Trigger", "Judgement"}, .curve = balanced,
     .help = "A weapon with balanced stats."},
    {.names = {"Heatblade", "Bisu", "Giant Cannon", "Deathscythe"}, .curve = heavy,
     .help = "A weapon with a high attack power."},
    {.names = {"Runeblade", "Kalis", "Rune Shifter", "Doomslayer"}, .curve = arcane,
     .help = "A weapon that increases magic."},
    {.names = {"Thunderwing", "Light", "Wind Pistol", "Hurricane"}, .curve = swift, .help = "A fast weapon."},
    {.names = {"Materialauncher", "Kris", "Pocket Pistol", "Demonchaser"}, .curve = modest,
     .passive = Status::ITEMPLUS, .help = "A weapon that decreases item use delay and improves potions."},
    {.names = {"Charmblade", "Chance", "Hyper Blaster", "Dragonscythe"}, .curve = modest,
     .passive = Status::RANDOMBUFF, .help = "A weapon that occasionally buffs a player."},
    {.names = {"Voidcaller", "Hazard", "Spinning Roulette", "Imphowl"}, .curve = modest, .passive = Status::RANDOMNERF,
     .help = "A weapon that occasionally nerfs an enemy."},
    {.names = {"Souleater", "Life", "Life Zapper", "Bloodscythe"}, .curve = modest, .passive = Status::VAMPIRIC,
     .help = "A weapon that steals the enemy's life"},
    {.names = {"Cursedblade", "Dirk", "Shot Piercer", "Shadowscythe"}, .curve = subtle, .passive = Status::NERFPLUS,
     .help = "A weapon that increases casted nerf duration."},
    {.names = {"Blessedblade", "Moon", "Happy Tinker", "Airhacker"}, .curve = subtle, .passive = Status::BUFFPLUS,
     .help = "A weapon that increases casted buff duration."},
    {.names = {"Rainstopper", "Sun", "Warp Breaker", "Demoncutter"}, .curve = subtle, .passive = Status::NERFMINUS,
     .help = "A weapon that reduces nerf duration."},
    {.names = {"Laststand", "Vengence", "Auto Aim", "Hollow's Bane"}, .curve = desperate, .passive = Status::LOWHP,
     .help = "A weapon that empowers the owner when HP is low."},
    {.names = {"Frostblade", "Fan", "Smart Defender", "Protector"}, .curve = sturdy, .passive = Status::GUARDPLUS,
     .help = "A weapon that improves GUARD skill."},
    {.names = {"Holylight", "Calm", "Repair Pistol", "Angel Wing"}, .curve = gentle, .passive = Status::HEALPLUS,
     .help = "A weapon that improves Healing spells."},
    {.names = {"PLACEHOLDER", "PLACEHOLDER", "PLACEHOLDER", "PLACEHOLDER"}, .curve = modest,
     .passive = Status::MPMINUS, .help = "PLACEHOLDER"},
};
// clang-format on

/// A guest's weapon is only for show.
struct GuestWeapon {
    int id;
    std::string_view name;
    std::string_view icon;
};

// These rows carry no stats, price or level, so getWeapon ignores the requested level for them.
constexpr GuestWeapon guestWeapons[] = {
    {.id = G_HAMMER, .name = "Zozizu's Hammer", .icon = "iconMace04"},
    {.id = G_SPEAR, .name = "Dezeda's Spear", .icon = "iconSpear04"},
};

// A plain range test, which relies on the hero ids running without gaps from the first sword to
// the last scythe. It also accepts the placeholder variant, so exists is true for that one as
// well.
bool isHeroWeapon(int id) {
    return id >= SWD_BAL1 && id <= SCY_MPMINUS4;
}

void giveStats(Game_Equipment& weapon, const Stats& stats) {
    weapon.setHP(stats.hp.base, stats.hp.inc);
    weapon.setAttack(stats.attack.base, stats.attack.inc);
    weapon.setMagic(stats.magic.base, stats.magic.inc);
    weapon.setSpeed(stats.speed.base, stats.speed.inc);
    // Zero guard adds no entry. Otherwise the same amount goes to physical and elemental defence,
    // such as 12 to each for the second desperate tier.
    if (stats.guard > 0) {
        weapon.addGuardPhysical(stats.guard);
        weapon.addGuardAllElements(stats.guard);
    }
}

// Expects an id that isHeroWeapon accepts; any other would index outside the tables.
Game_Equipment heroWeapon(int id, int level) {
    // Variants change fastest, then tiers, then kinds. With the 15 variants listed, index 76 gives
    // kind 76 / 60 = 1, step 76 / 15 % 4 = 1 and variant 76 % 15 = 1: the dagger "Bisu II".
    const int index = id - SWD_BAL1;
    const int kind = index / (NUM_TIERS * NUM_WEP_TYPES);
    const int step = index / NUM_WEP_TYPES % NUM_TIERS;
    const Tier& tier = tiers[step];
    const Variant& variant = variants[index % NUM_WEP_TYPES];

    Game_Equipment weapon(std::string(variant.names[kind]).append(" ").append(tier.numeral));
    weapon.setType(DB_Object::tWEAPON);
    weapon.setDescription(std::string(variant.help));
    weapon.setObjIcon(kinds[kind].icons[step]);
    weapon.setWeaponType(kinds[kind].weaponType);
    weapon.setLevel(level, tier.top);
    weapon.setUpgrade(tier.scrap.base, tier.scrap.inc, tier.gem);
    // One block of variants further on lies the same weapon a tier higher. The last tier must be
    // left out, because there the sum lands in the next kind: index 46, a fourth-tier sword, plus
    // 15 is 61, a first-tier dagger.
    if (step + 1 < NUM_TIERS)
        weapon.setNext(id + NUM_WEP_TYPES);
    weapon.setPrice(tier.price);
    weapon.setLimit(tier.ultimate);
    giveStats(weapon, variant.curve[step]);
    if (variant.passive)
        weapon.addAutoStatus(*variant.passive, Status::PERMANENT);
    return weapon;
}

} // namespace

bool exists(int id) {
    return isHeroWeapon(id) || findRow(guestWeapons, id) != nullptr;
}

Game_Equipment getWeapon(int id, int level) {
    if (isHeroWeapon(id))
        return heroWeapon(id, level);
    // Stays as constructed, without even the weapon type, when neither table knows the id.
    Game_Equipment weapon;
    if (const GuestWeapon* row = findRow(guestWeapons, id)) {
        weapon.setName(std::string(row->name));
        weapon.setObjIcon(row->icon);
        weapon.setType(DB_Object::tWEAPON);
    }
    return weapon;
}

} // namespace DB_Weapons
