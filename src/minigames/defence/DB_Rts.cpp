/*
 * Keeps the stats of towers, enemies and minions in constant tables and builds units from them.
 * getTower, getEnemy and getSummon find a row by id, copy the common part through build and return
 * a new unit, and getTower then applies the coupons that the caller passes in. An id without a row
 * makes these three throw, whereas the lookups for text, icons and coupons fall back to a default.
 * Towers, their descriptions and their coupons are tied together by familyOf, which depends on how
 * the ids are numbered.
 */
#include "minigames/defence/DB_Rts.h"

#include "core/DB_Data.h"
#include "core/Id_List.h"
#include "minigames/defence/units/Game_Rts_Projectile.h"

#include <stdexcept>

namespace DB_Rts {
namespace {

using enum Game_Rts_Spell::Type;
using Rts_Grid::GRID_SIZE;

// The numbers that all kinds of unit share. build copies wait into attackSpeed, so a higher
// attackSpeed means a slower unit, and quicken has to divide it.
struct Stats {
    int hp;
    int attack;
    int wait;
    double move;
    int gold;
};

// One tier of a tower. Its name, clip, stats and spell belong to this tier alone, while the
// description, icon and coupons are found through the family.
struct TowerRow {
    int id;
    std::string_view name;
    std::string_view clip;
    Stats stats;
    Game_Rts_Spell spell;
    // The id of the next tier. A row that leaves it out ends its chain, as T_WAR03 does after
    // T_WAR01 and T_WAR02.
    int upgrade = NONE;
};

// Used for families that name no icon of their own, and by getTowerIcon for an id that has no
// family row.
constexpr std::string_view DEFAULT_ICON = "iconRtsTWar01";

// What the tiers of a tower have in common, stored once.
struct FamilyRow {
    int id; ///< of its first tier
    std::string_view description;
    std::string_view icon = DEFAULT_ICON;
};

// An upgrade and the tower family it belongs to. The coupon part is what getUpgrade hands out, and
// improve is what getTower runs on a freshly built tower.
struct CouponRow {
    int id;
    int family;
    Game_Rts_Upgrade coupon;
    // A plain function pointer, so the lambdas in the table cannot capture anything. It stays null
    // for a coupon that changes nothing on the tower itself, such as UP_NECRO01, and getTower has
    // to test for that before the call.
    void (*improve)(Game_Rts_Tower&) = nullptr;
};

// Serves both enemies and minions. The last three fields are read by getEnemy only, so setting
// them on a minion would have no effect.
struct MonsterRow {
    int id;
    std::string_view clip;
    Stats stats;
    Game_Rts_Spell spell;
    bool large = false;
    bool flying = false;
    Game_Rts_Enemy::Type enType = Game_Rts_Enemy::EN_NORMAL;
};

// Shared by the projectiles of towers and enemies alike, so a change here alters both sides.
constexpr double SHOT_SPEED = Game_Rts_Projectile::MEDIUM;

// clang-format off
constexpr Game_Rts_Spell mining = {tGOLD};
constexpr Game_Rts_Spell fireball = {tPROJECTILE, SHOT_SPEED, "rts_ef_fireball_1"};
// The tiers of the Ice Mage differ in this argument: 30, 45 and 60 ticks of SE_SLOW.
constexpr Game_Rts_Spell iceball(int ticks) { return {tPROJECTILE, SHOT_SPEED, "rts_ef_iceball_1", {{SE_SLOW, ticks}}}; }
// The second field of a spell changes its meaning with the type: a speed for projectiles, a number
// of cells here, a minion's id for tSUMMON and a radius for the area spells. Code that alters
// spell.value must know which it has, which is why the Lancer's range coupon adds 1 and the
// Lightning Mage's adds GRID_SIZE.
constexpr Game_Rts_Spell line(double cells) { return {tLINE, cells}; }
// The id travels in the field that otherwise holds a distance or a speed. A double holds such
// whole numbers exactly, so nothing is lost on the way.
constexpr Game_Rts_Spell summon(int minion) { return {tSUMMON, static_cast<double>(minion)}; }
constexpr Game_Rts_Spell lightning(double radius) { return {tAOE, radius, "rts_ef_lightning_1"}; }
constexpr Game_Rts_Spell heal(double radius) { return {tHEAL, radius, "rts_ef_heal"}; }
constexpr Game_Rts_Spell haste(double radius) { return {tBUFF, radius, "rts_ef_lightning_1", {{SE_HASTE, 30}}}; }
constexpr Game_Rts_Spell melee = {tCLOSEST};
constexpr Game_Rts_Spell shot = {tPROJECTILE, SHOT_SPEED, "rts_ef_fireball_2"};
constexpr Game_Rts_Spell spread = {tPROJECTILESPREAD, SHOT_SPEED, "rts_ef_fireball_2"};

// The cast drops the fraction rather than rounding. At a factor of 1.25 a Warrior's attack of 20
// becomes 25, but the second tier's 50 becomes 62, from 62.5.
void scale(int& value, double factor) { value = static_cast<int>(value * factor); }
// Dividing shortens the wait between attacks, again without the fraction: a Guard's 80 at a factor
// of 1.5 becomes 53, and an Ice Mage's 75 at 1.25 becomes 60.
void quicken(Game_Rts_Tower& tower, double factor) { tower.attackSpeed = static_cast<int>(tower.attackSpeed / factor); }

// Each tier is a complete row and not a difference from the one before, so a change to a first
// tier does not carry over to the later ones. Designated initializers must keep the order in which
// the fields are declared.
constexpr TowerRow towers[] = {
    {.id = T_FARM01, .name = "MINER", .clip = "mcRtsTFarm01", .stats = {.hp = 20, .attack = 15, .wait = 360, .move = 0.5, .gold = 75}, .spell = mining},
    {.id = T_WAR01, .name = "WARRIOR", .clip = "mcRtsTWar01", .stats = {.hp = 75, .attack = 20, .wait = 60, .move = 1.2, .gold = 50}, .spell = line(1), .upgrade = T_WAR02},
    {.id = T_WAR02, .name = "WARRIOR 2", .clip = "mcRtsTWar02", .stats = {.hp = 175, .attack = 50, .wait = 60, .move = 1.4, .gold = 50}, .spell = line(1), .upgrade = T_WAR03},
    {.id = T_WAR03, .name = "WARRIOR 3", .clip = "mcRtsTWar01", .stats = {.hp = 250, .attack = 80, .wait = 60, .move = 1.6, .gold = 50}, .spell = line(1)},
    {.id = T_GUARD01, .name = "GUARD", .clip = "mcRtsTGuard01", .stats = {.hp = 150, .attack = 30, .wait = 80, .move = 1, .gold = 75}, .spell = line(1), .upgrade = T_GUARD02},
    {.id = T_GUARD02, .name = "GUARD 2", .clip = "mcRtsTGuard02", .stats = {.hp = 300, .attack = 70, .wait = 80, .move = 1.25, .gold = 75}, .spell = line(1), .upgrade = T_GUARD03},
    {.id = T_GUARD03, .name = "GUARD 3", .clip = "mcRtsTWar01", .stats = {.hp = 450, .attack = 110, .wait = 80, .move = 1.5, .gold = 75}, .spell = line(1)},
    {.id = T_LANCE01, .name = "LANCER", .clip = "mcRtsTWar01", .stats = {.hp = 150, .attack = 40, .wait = 60, .move = 1.2, .gold = 125}, .spell = line(2), .upgrade = T_LANCE02},
    {.id = T_LANCE02, .name = "LANCER 2", .clip = "mcRtsTWar01", .stats = {.hp = 350, .attack = 100, .wait = 60, .move = 1.2, .gold = 75}, .spell = line(2), .upgrade = T_LANCE03},
    {.id = T_LANCE03, .name = "LANCER 3", .clip = "mcRtsTWar01", .stats = {.hp = 550, .attack = 240, .wait = 60, .move = 1.2, .gold = 75}, .spell = line(2)},
    {.id = T_NECRO01, .name = "SUMMONER", .clip = "mcRtsTWar01", .stats = {.hp = 100, .attack = 0, .wait = 300, .move = 3, .gold = 200}, .spell = summon(SUM01), .upgrade = T_NECRO02},
    {.id = T_NECRO02, .name = "SUMMONER 2", .clip = "mcRtsTWar01", .stats = {.hp = 175, .attack = 0, .wait = 210, .move = 3, .gold = 100}, .spell = summon(SUM02), .upgrade = T_NECRO03},
    {.id = T_NECRO03, .name = "SUMMONER 3", .clip = "mcRtsTWar01", .stats = {.hp = 250, .attack = 0, .wait = 210, .move = 3, .gold = 100}, .spell = summon(SUM03)},
    {.id = T_ARCHER01, .name = "FIRE MAGE", .clip = "mcRtsTArcher01", .stats = {.hp = 20, .attack = 15, .wait = 80, .move = 1, .gold = 50}, .spell = fireball, .upgrade = T_ARCHER02},
    {.id = T_ARCHER02, .name = "FIRE MAGE 2", .clip = "mcRtsTArcher02", .stats = {.hp = 50, .attack = 35, .wait = 75, .move = 1, .gold = 50}, .spell = fireball, .upgrade = T_ARCHER03},
    {.id = T_ARCHER03, .name = "FIRE MAGE 3", .clip = "mcRtsTArcher01", .stats = {.hp = 100, .attack = 55, .wait = 70, .move = 1, .gold = 50}, .spell = fireball},
    {.id = T_ICE01, .name = "ICE MAGE", .clip = "mcRtsTIce01", .stats = {.hp = 25, .attack = 10, .wait = 75, .move = 1.5, .gold = 75}, .spell = iceball(30), .upgrade = T_ICE02},
    {.id = T_ICE02, .name = "ICE MAGE 2", .clip = "mcRtsTIce02", .stats = {.hp = 75, .attack = 25, .wait = 70, .move = 1.75, .gold = 75}, .spell = iceball(45), .upgrade = T_ICE03},
    {.id = T_ICE03, .name = "ICE MAGE 3", .clip = "mcRtsTIce01", .stats = {.hp = 250, .attack = 40, .wait = 65, .move = 2, .gold = 75}, .spell = iceball(60)},
    {.id = T_LIGHTNING01, .name = "LIGHTNING MAGE", .clip = "mcRtsTLightning01", .stats = {.hp = 20, .attack = 35, .wait = 120, .move = 0.8, .gold = 150}, .spell = lightning(120), .upgrade = T_LIGHTNING02},
    {.id = T_LIGHTNING02, .name = "LIGHTNING MAGE 2", .clip = "mcRtsTLightning02", .stats = {.hp = 40, .attack = 60, .wait = 120, .move = 0.8, .gold = 100}, .spell = lightning(144), .upgrade = T_LIGHTNING03},
    {.id = T_LIGHTNING03, .name = "LIGHTNING MAGE 3", .clip = "mcRtsTLightning01", .stats = {.hp = 60, .attack = 100, .wait = 120, .move = 0.8, .gold = 100}, .spell = lightning(168)},
    {.id = T_HEAL01, .name = "HEALER", .clip = "mcRtsTHeal01", .stats = {.hp = 50, .attack = 2, .wait = 150, .move = 0.5, .gold = 50}, .spell = heal(72), .upgrade = T_HEAL02},
    {.id = T_HEAL02, .name = "HEALER 2", .clip = "mcRtsTHeal02", .stats = {.hp = 50, .attack = 5, .wait = 150, .move = 1, .gold = 50}, .spell = heal(72), .upgrade = T_HEAL03},
    {.id = T_HEAL03, .name = "HEALER 3", .clip = "mcRtsTHeal01", .stats = {.hp = 50, .attack = 8, .wait = 150, .move = 1.5, .gold = 50}, .spell = heal(72)},
    {.id = T_ROGUE01, .name = "ROGUE", .clip = "mcRtsTLightning01", .stats = {.hp = 25, .attack = 0, .wait = 240, .move = 2, .gold = 75}, .spell = haste(192), .upgrade = T_ROGUE02},
    {.id = T_ROGUE02, .name = "ROGUE2", .clip = "mcRtsTLightning01", .stats = {.hp = 25, .attack = 0, .wait = 240, .move = 2, .gold = 75}, .spell = haste(192), .upgrade = T_ROGUE03},
    {.id = T_ROGUE03, .name = "ROGUE 3", .clip = "mcRtsTLightning01", .stats = {.hp = 25, .attack = 0, .wait = 240, .move = 2, .gold = 75}, .spell = haste(192)},
    {.id = T_BARREL01, .name = "", .clip = "mcRtsTWar01", .stats = {.hp = 100, .attack = 20, .wait = 30, .move = 2, .gold = 50}, .spell = line(1)},
};

// Each id has to equal what familyOf gives for the tiers it covers, or their description is not
// found. T_BARREL01 has no row here, and its name is empty too.
constexpr FamilyRow families[] = {
    {.id = T_FARM01, .description = "Gives a little bit of gold every turn.\nDOES NOT ATTACK!", .icon = "iconRtsTFarm01"},
    {.id = T_WAR01, .description = "A versatile mercenary that attacks\nenemies directly in front of him."},
    {.id = T_GUARD01, .description = "A strong mercenary that can take a\nlot of damage.", .icon = "iconRtsTGuard01"},
    {.id = T_LANCE01, .description = "Can attack enemies in a large area in front"},
    {.id = T_NECRO01, .description = "Can summon minions to attack for them."},
    {.id = T_ARCHER01, .description = "A long ranged mercenary that can shoot\na ball of fire from a distance.", .icon = "iconRtsTArcher01"},
    {.id = T_ICE01, .description = "A long ranged mercenary that slows\ndown an enemy.", .icon = "iconRtsTIce01"},
    {.id = T_LIGHTNING01, .description = "A mid ranged mercenary that casts\nlightning on enemies near it.", .icon = "iconRtsTLightning01"},
    {.id = T_HEAL01, .description = "A mid ranged mercenary that heals\ndamaged units.", .icon = "iconRtsTHeal01"},
    {.id = T_ROGUE01, .description = "DONT KNOW YET"},
};

// The first Miner coupon works on the field's limit, not on the Miner.
constexpr CouponRow coupons[] = {
    {.id = UP_WAR01, .family = T_WAR01, .coupon = {5, "Increases the attack damage of all mercenary Warriors."},
     .improve = [](Game_Rts_Tower& t) { scale(t.attack, 1.25); }},
    {.id = UP_WAR02, .family = T_WAR01, .coupon = {3, "Increase Movement"},
     .improve = [](Game_Rts_Tower& t) { t.moveSpeed += 1; }},
    {.id = UP_GUARD01, .family = T_GUARD01, .coupon = {6, "Increases the HP of all mercenary Guards."},
     .improve = [](Game_Rts_Tower& t) { t.initHP(t.maxHp * 2); }},
    {.id = UP_GUARD02, .family = T_GUARD01, .coupon = {3, "Increase Attack Speed"},
     .improve = [](Game_Rts_Tower& t) { quicken(t, 1.5); }},
    {.id = UP_LANCE01, .family = T_LANCE01, .coupon = {7, "Increase Range"},
     .improve = [](Game_Rts_Tower& t) { t.spell.value += 1; }},
    {.id = UP_LANCE02, .family = T_LANCE01, .coupon = {5, "Increase Attack"},
     .improve = [](Game_Rts_Tower& t) { scale(t.attack, 1.5); }},
    {.id = UP_NECRO01, .family = T_NECRO01, .coupon = {7, "Improves Minion"}},
    {.id = UP_NECRO02, .family = T_NECRO01, .coupon = {5, "Improves Summon Speed"},
     .improve = [](Game_Rts_Tower& t) { t.attackSpeed = 150; }},
    {.id = UP_ARCHER01, .family = T_ARCHER01, .coupon = {4, "Increases the attack of all mercenary Fire Mages."},
     .improve = [](Game_Rts_Tower& t) { scale(t.attack, 1.33); }},
    {.id = UP_ARCHER02, .family = T_ARCHER01, .coupon = {4, "Improves Attack Speed"},
     .improve = [](Game_Rts_Tower& t) { quicken(t, 1.25); }},
    {.id = UP_ICE01, .family = T_ICE01, .coupon = {6, "Increases the attack speed of all mercenary Ice Mages."},
     .improve = [](Game_Rts_Tower& t) { quicken(t, 1.25); }},
    {.id = UP_ICE02, .family = T_ICE01, .coupon = {3, "Improves Movement"},
     .improve = [](Game_Rts_Tower& t) { t.moveSpeed *= 1.75; }},
    {.id = UP_LIGHTNING01, .family = T_LIGHTNING01, .coupon = {7, "Increases the range of all mercenary Lightning Mages."},
     .improve = [](Game_Rts_Tower& t) { t.spell.value += GRID_SIZE; }},
    {.id = UP_LIGHTNING02, .family = T_LIGHTNING01, .coupon = {7, "Improves Damage"},
     .improve = [](Game_Rts_Tower& t) { scale(t.attack, 1.25); }},
    {.id = UP_HEAL01, .family = T_HEAL01, .coupon = {5, "Increases the healing of all mercenary Healers."},
     .improve = [](Game_Rts_Tower& t) { t.attack *= 2; }},
    {.id = UP_HEAL02, .family = T_HEAL01, .coupon = {7, "Improves Range"},
     .improve = [](Game_Rts_Tower& t) { t.spell.value += 1.5 * GRID_SIZE; }},
    {.id = UP_FARM01, .family = T_FARM01, .coupon = {7, "Increases the maximum amount of mercenary Miners to 5."}},
    {.id = UP_FARM02, .family = T_FARM01, .coupon = {7, "Increases gold recevied"},
     .improve = [](Game_Rts_Tower& t) { t.attack = 20; }},
};

// Flying and size are set row by row and do not follow from the id. ENGOLD01 has an empty spell
// and is the one row with a type other than EN_NORMAL, while BARREL01 has a move of 0 and a spell
// type of its own.
constexpr MonsterRow enemies[] = {
    {.id = ENGOLD01, .clip = "mcRtsEnGold01", .stats = {.hp = 50, .attack = 1, .wait = 30, .move = 0.8, .gold = 25}, .spell = {}, .enType = Game_Rts_Enemy::EN_GOLD},
    {.id = EN01, .clip = "mcRtsEn01", .stats = {.hp = 75, .attack = 3, .wait = 30, .move = 0.6, .gold = 3}, .spell = melee},
    {.id = EN02, .clip = "mcRtsEn02", .stats = {.hp = 150, .attack = 5, .wait = 30, .move = 0.8, .gold = 4}, .spell = melee},
    {.id = EN03, .clip = "mcRtsEn03", .stats = {.hp = 150, .attack = 5, .wait = 120, .move = 0.6, .gold = 5}, .spell = shot},
    {.id = EN04, .clip = "mcRtsEn04", .stats = {.hp = 100, .attack = 8, .wait = 120, .move = 1.2, .gold = 5}, .spell = melee, .flying = true},
    {.id = EN05, .clip = "mcRtsEn05", .stats = {.hp = 400, .attack = 8, .wait = 30, .move = 1.2, .gold = 6}, .spell = melee},
    {.id = EN06, .clip = "mcRtsEn06", .stats = {.hp = 500, .attack = 10, .wait = 60, .move = 1, .gold = 6}, .spell = melee},
    {.id = EN07, .clip = "mcRtsEn07", .stats = {.hp = 300, .attack = 6, .wait = 60, .move = 2.2, .gold = 4}, .spell = melee},
    {.id = EN09, .clip = "mcRtsEn09", .stats = {.hp = 350, .attack = 10, .wait = 90, .move = 0.8, .gold = 8}, .spell = shot},
    {.id = EN10, .clip = "mcRtsEn10", .stats = {.hp = 350, .attack = 15, .wait = 30, .move = 1.2, .gold = 8}, .spell = melee, .flying = true},
    {.id = EN11, .clip = "mcRtsEn11", .stats = {.hp = 450, .attack = 15, .wait = 30, .move = 0.5, .gold = 10}, .spell = melee},
    {.id = EN12, .clip = "mcRtsEn12", .stats = {.hp = 550, .attack = 20, .wait = 30, .move = 0.6, .gold = 10}, .spell = melee},
    {.id = BOSS1, .clip = "mcRtsEnBoss01", .stats = {.hp = 1000, .attack = 5, .wait = 60, .move = 0.4, .gold = 0}, .spell = melee, .large = true},
    {.id = BOSS2, .clip = "mcRtsEnBoss02", .stats = {.hp = 2500, .attack = 10, .wait = 30, .move = 0.5, .gold = 0}, .spell = melee, .large = true},
    {.id = BOSS3, .clip = "mcRtsEnBoss03", .stats = {.hp = 5000, .attack = 5, .wait = 90, .move = 0.5, .gold = 0}, .spell = spread, .large = true},
    {.id = BOSS4, .clip = "mcRtsEnBoss04", .stats = {.hp = 4000, .attack = 15, .wait = 30, .move = 1, .gold = 0}, .spell = melee, .large = true, .flying = true},
    {.id = BOSS5, .clip = "mcRtsEnBoss05", .stats = {.hp = 5000, .attack = 20, .wait = 30, .move = 0.6, .gold = 0}, .spell = melee, .large = true},
    {.id = BOSS6, .clip = "mcRtsEnBoss07", .stats = {.hp = 6000, .attack = 25, .wait = 30, .move = 0.3, .gold = 0}, .spell = melee, .large = true},
    {.id = BOSS7, .clip = "mcRtsEnBoss06", .stats = {.hp = 2000, .attack = 10, .wait = 30, .move = 0.5, .gold = 0}, .spell = melee, .large = true},
    {.id = BOSS8, .clip = "mcRtsEnBoss07", .stats = {.hp = 8000, .attack = 25, .wait = 30, .move = 0.5, .gold = 0}, .spell = melee, .large = true},
    {.id = BOSS9, .clip = "mcRtsEn04", .stats = {.hp = 8000, .attack = 20, .wait = 30, .move = 1, .gold = 0}, .spell = melee, .flying = true},
    {.id = BOSS10, .clip = "mcRtsEn04", .stats = {.hp = 8000, .attack = 15, .wait = 90, .move = 0.5, .gold = 0}, .spell = spread},
    {.id = BOSS11, .clip = "mcRtsEn04", .stats = {.hp = 12000, .attack = 30, .wait = 30, .move = 0.5, .gold = 0}, .spell = melee},
    {.id = BOSS12, .clip = "mcRtsEn04", .stats = {.hp = 15000, .attack = 40, .wait = 30, .move = 0.6, .gold = 0}, .spell = melee},
    {.id = BARREL01, .clip = "mcRtsEn01", .stats = {.hp = 50, .attack = 0, .wait = 150, .move = 0, .gold = 0}, .spell = {tBARREL}},
};

// What the Summoner's tiers call up, one row for each tier through summon(). The Summoner's own
// attack is 0, so the damage is set here.
constexpr MonsterRow minions[] = {
    {.id = SUM01, .clip = "mcRtsEn01", .stats = {.hp = 4, .attack = 20, .wait = 30, .move = 2, .gold = 0}, .spell = melee},
    {.id = SUM02, .clip = "mcRtsEn01", .stats = {.hp = 7, .attack = 35, .wait = 30, .move = 2, .gold = 0}, .spell = melee},
    {.id = SUM03, .clip = "mcRtsEn01", .stats = {.hp = 10, .attack = 45, .wait = 30, .move = 2, .gold = 0}, .spell = melee},
};
// clang-format on

constexpr int familyOf(int type) {
    // Integer division clears the last digit, and 1 is added: 21, 22 and 23 all give 21. This
    // holds only while the tiers of a family share their tens and the first of them ends in 1, so
    // new ids must follow that pattern.
    return type / 10 * 10 + 1;
}

// Returns a reference into one of the constant tables, which last as long as the program, so
// callers may keep it without a copy.
template <class Rows>
const auto& rowOf(const Rows& rows, int id) {
    // A missing row ends in an exception, because a unit without stats could not be played.
    // Callers that can do without a row use findRow directly and test for null.
    if (const auto* row = findRow(rows, id))
        return *row;
    throw std::out_of_range("DB_Rts: no unit has the id " + std::to_string(id));
}

// Copies what towers, enemies and minions have in common. It works for any row with a clip, stats
// and a spell, and leaves the id and all that is special to one kind to the caller.
template <class Unit, class Row>
Unit build(const Row& row) {
    Unit unit;
    unit.clip = row.clip;
    unit.initHP(row.stats.hp);
    unit.attack = row.stats.attack;
    unit.attackSpeed = row.stats.wait;
    unit.moveSpeed = row.stats.move;
    unit.gold = row.stats.gold;
    // The unit gets a spell of its own, so a coupon can raise spell.value on a tower while the
    // table keeps its base number.
    unit.spell = row.spell;
    return unit;
}

} // namespace

// The coupons go on top of the base stats each time a tower is built. They change only the tower
// returned here, so one that was built earlier does not gain from a coupon bought since.
Game_Rts_Tower getTower(int type, std::span<const int> upgrades) {
    const TowerRow& row = rowOf(towers, type);
    auto tower = build<Game_Rts_Tower>(row);
    tower.id = type;
    tower.upgrade = row.upgrade;
    // A coupon applies to all tiers of its family: with UP_GUARD01 among the upgrades, a T_GUARD02
    // goes from 300 HP to 600. No two coupons of one family change the same field, so their order
    // in the table does not affect the result. A new coupon that shares a field would make it
    // matter, as some multiply and others set a fixed number.
    for (const CouponRow& coupon : coupons)
        if (coupon.family == familyOf(type) && coupon.improve && hasId(upgrades, coupon.id))
            coupon.improve(tower);
    return tower;
}

// The name comes from the exact tier and the description from its family, so T_WAR02 gives
// "WARRIOR 2" above the Warrior's text. The line break is there even if one or both parts are
// missing.
std::string getTowerInfo(int type) {
    const TowerRow* row = findRow(towers, type);
    const FamilyRow* family = findRow(families, familyOf(type));
    return std::string(row ? row->name : "") + "\n" + std::string(family ? family->description : "");
}

// Matches the id as it is, without familyOf, so a family's own icon is found by the id of its
// first tier and any other id gets DEFAULT_ICON.
std::string_view getTowerIcon(int type) {
    const FamilyRow* family = findRow(families, type);
    return family ? family->icon : DEFAULT_ICON;
}

int getFirstCoupon(int type) {
    // The search stops at the first row of the family, so the order of the coupons table decides
    // the answer: every Warrior tier gives UP_WAR01. A family without coupons gives NONE.
    const auto* first = std::ranges::find(coupons, familyOf(type), &CouponRow::family);
    return first == std::end(coupons) ? NONE : first->id;
}

Game_Rts_Upgrade getUpgrade(int id) {
    const CouponRow* row = findRow(coupons, id);
    // An unknown id, NONE included if no row bears it, yields a default coupon instead of an
    // exception.
    return row ? row->coupon : Game_Rts_Upgrade{};
}

// Adds to the common stats what only enemies have, and marks the unit as one.
Game_Rts_Enemy getEnemy(int type) {
    const MonsterRow& row = rowOf(enemies, type);
    auto enemy = build<Game_Rts_Enemy>(row);
    enemy.id = type;
    enemy.isEnemy = true;
    enemy.isFlying = row.flying;
    enemy.enType = row.enType;
    // The flag decides this, not the id: BOSS1 to BOSS8 get the boss's hit area, while BOSS9 to
    // BOSS12 keep the one that the unit starts with.
    if (row.large)
        enemy.hitArea = Game_Rts_Unit::bossHitArea;
    return enemy;
}

Game_Rts_Summon getSummon(int type) {
    // Looks among the minions only, so the id of an enemy throws here unless a minion bears it
    // too.
    return build<Game_Rts_Summon>(rowOf(minions, type));
}

// Measures between the two positions and takes no account of the units' size. The result is a
// whole number, so any fraction is lost.
int distObj(const Game_Rts_Unit& a, const Game_Rts_Unit& b) {
    return DB_Data::dist(a.position.x, a.position.y, b.position.x, b.position.y);
}

// Lists the clips, spell effects and icons that the tables name. Names are repeated as often as
// they occur, "mcRtsTWar01" among them, so a caller that wants each one once has to sort that out.
std::vector<std::string> assetNames() {
    std::vector<std::string> names;
    // The lambda is generic because towers have another row type than enemies and minions; both
    // offer a clip and a spell, which is all it needs.
    const auto addUnits = [&names](const auto& rows) {
        for (const auto& row : rows) {
            names.emplace_back(row.clip);
            // Spells such as line(), summon() and melee name no effect, and an empty name must not
            // get into the list.
            if (!row.spell.effect.empty())
                names.emplace_back(row.spell.effect);
        }
    };
    addUnits(towers);
    addUnits(enemies);
    addUnits(minions);
    // Icons belong to families and not to units, so they need a pass of their own. A family
    // without its own icon adds DEFAULT_ICON.
    for (const FamilyRow& family : families)
        names.emplace_back(family.icon);
    return names;
}

} // namespace DB_Rts
