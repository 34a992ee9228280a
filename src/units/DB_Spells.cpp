/*
 * Holds the fixed table of the game's actions, from hero skills and spells to enemy moves, and
 * turns a row into a Game_Spell on request. A lookup goes from the id to its ActionRow, and the
 * row then fills a new spell, which gets its kind and id last. The category lookup goes its own
 * way: it reads no action row and compares the id with runs of ids, so it depends on the order in
 * which the ids are numbered. Both tables are constexpr and nothing here keeps state between
 * calls, so the functions can be called in any order. The fields inside a row must keep the order
 * in which ActionRow declares them, as C++ demands of designated initializers.
 */
#include "units/DB_Spells.h"

#include "core/DB_Data.h"
#include "core/Id_List.h"
#include "core/ObjectIds.h"
#include "units/Spell_Presets.h"

namespace DB_Spells {
namespace {

namespace Element = DB_Element;
namespace Status = DB_StatusEffects;
using DB_Data::NERFDMGMULT;
using enum ActionRow::Lifts;
using enum Game_Spell::DamageType;
using enum Game_Spell::Occasion;
using enum Game_Spell::Scope;

// Unless its row or preset says otherwise, an action is free magic on one enemy, for battles only, that takes half a
// turn and deals no damage.
// clang-format off
constexpr ActionRow spells[] = {
    // The plain attack. The battle gives it the attacker's own effect.
    {.id = ATTACK, .name = "Attack", .type = tPHYSICAL, .mult = 1, .help = "ATTACKS one Enemy."},

    // Battle skills
    {.id = BASH, .name = "Bash", .type = tPHYSICAL, .mult = 1.4, .variance = 0.4, .rank = 4, .mp = 3,
     .statuses = {{Status::STUN, 1}}, .icon = "iconSlayer", .effect = "ef_bash",
     .help = "An attack that stuns an opponent."},
    {.id = CLEAVE, .name = "Cleave", .type = tPHYSICAL, .mult = 1, .variance = 0.4, .rank = 4, .mp = 5,
     .scope = scALLENEMIES, .icon = "iconStun", .effect = "ef_cleave",
     .help = "A sweeping attack that cuts through all enemies."},
    {.id = IMPALE, .name = "Barrage", .type = tPHYSICAL, .mult = 0.5, .variance = 0.4, .hits = 4, .rank = 5, .mp = 8,
     .scope = scONERANDOMENEMY, .statuses = {{Status::STUN, 1}}, .icon = "iconSlayer", .effect = "ef_bash2",
     .help = "Four quick blows at random enemies, each of which can stun."},
    {.id = SHOCKWAVE, .name = "Shockwave", .type = tPHYSICAL, .mult = 1.6, .variance = 0.4, .rank = 6, .mp = 12,
     .scope = scALLENEMIES, .statuses = {{Status::STUN, 2}}, .icon = "iconStun", .effect = "ef_shockwave",
     .help = "Slams the ground to damage and stun all enemies."},
    {.id = FLAMESTRIKE, .name = "Fire Attack", .preset = cELESTRIKE, .element = Element::FIRE, .effect = "ef_fire1"},
    {.id = LIGHTNINGSTRIKE, .name = "Lightning Attack", .preset = cELESTRIKE, .element = Element::WIND,
     .effect = "ef_lightning1"},
    {.id = EARTHSTRIKE, .name = "Earth Attack", .preset = cELESTRIKE, .element = Element::EARTH, .effect = "ef_earth1"},
    {.id = FROSTSTRIKE, .name = "Frost Attack", .preset = cELESTRIKE, .element = Element::WATER, .effect = "ef_ice1"},
    {.id = ENRAGE, .name = "Berserk", .mp = 5, .scope = scUSER,
     .statuses = {{Status::ATKUP, 4}, {Status::MAGUP, 4}, {Status::SPDUP, 4}}, .icon = "iconBuff",
     .effect = "ef_enrage", .help = "Sends the user into a rage that raises ATK, MAG and SPD."},

    // Burst opens the list of bombs. Its three levels are never cast: knowing one unlocks the bombs of that level.
    {.id = TBOMB, .name = "Burst", .scope = scBOMB, .icon = "iconBomb", .help = "Throws a LV1 Burst"},
    {.id = TBOMB1, .name = "Throw Burst 1", .scope = scNONE, .occasion = ocNEVER, .icon = "iconBomb",
     .help = "Throws a LV1 Burst"},
    {.id = TBOMB2, .name = "Throw Burst 2", .scope = scNONE, .occasion = ocNEVER, .icon = "iconBomb",
     .help = "Throws a LV2 Burst"},
    {.id = TBOMB3, .name = "Throw Burst 3", .scope = scNONE, .occasion = ocNEVER, .icon = "iconBomb",
     .help = "Throws a LV3 Burst"},

    // More battle skills
    {.id = QUICKATTACK, .name = "Quick Attack", .type = tPHYSICAL, .mult = 1, .rank = 2, .mp = 3, .icon = "iconSprint",
     .effect = "ef_nothing", .help = "A swift attack on one enemy that brings the next turn sooner."},
    {.id = STEAL, .name = "Steal", .anim = tPHYSICAL, .rank = 2, .steal = true, .icon = "iconThief",
     .effect = "ef_steal", .help = "Tries to steal an item from an enemy."},
    {.id = PILFER, .name = "Pilfer", .type = tPHYSICAL, .mult = 1, .rank = 3, .mp = 3, .steal = true,
     .icon = "iconThief", .effect = "ef_steal", .help = "Attacks an enemy and tries to steal an item from it."},
    {.id = FLEE, .name = "Flee", .rank = 4, .scope = scALLALL, .icon = "iconSprint", .effect = "ef_flee",
     .help = "Escape from battle."},

    // Support skills
    {.id = REFLEX, .name = "Blur", .preset = cBUFF, .statuses = {{Status::EVAUP, 5}}, .icon = "iconSprint",
     .effect = "ef_concentrate", .help = "Wraps an ally in a blur of afterimages."},
    {.id = SPDUP1, .name = "Quicken", .preset = cBUFF, .mp = 3, .statuses = {{Status::SPDUP, 6}}, .effect = "ef_haste",
     .under = "ef_Circle3"},
    {.id = SPDUP2, .name = "Quicken All", .preset = cBUFFA, .mp = 14, .statuses = {{Status::SPDUP, 6}},
     .effect = "ef_haste", .under = "ef_Circle3", .spread = true},
    {.id = GUARD, .name = "Guard", .rank = 4, .scope = scUSER, .statuses = {{Status::GUARD, Status::PERMANENT}},
     .icon = "iconGuard", .effect = "ef_shield", .help = "Draws enemy attacks to the user and softens the next hit."},
    {.id = ATKUP1, .name = "Attack Up", .preset = cBUFF, .statuses = {{Status::ATKUP, 6}}, .effect = "ef_buff",
     .under = "ef_Circle3"},
    {.id = ATKUP2, .name = "Attack Up All", .preset = cBUFFA, .statuses = {{Status::ATKUP, 6}}, .effect = "ef_buff",
     .under = "ef_Circle3", .spread = true},
    {.id = MAGUP1, .name = "Magic Up", .preset = cBUFF, .statuses = {{Status::MAGUP, 6}}, .effect = "ef_buff",
     .under = "ef_Circle3"},
    {.id = MAGUP2, .name = "Magic Up All", .preset = cBUFFA, .statuses = {{Status::MAGUP, 6}}, .effect = "ef_buff",
     .under = "ef_Circle3", .spread = true},
    {.id = ATKDOWN1, .name = "Attack Down", .preset = cNERF, .mult = NERFDMGMULT, .statuses = {{Status::ATKDOWN, 6}},
     .effect = "ef_nerf", .under = "ef_Circle3"},
    {.id = ATKDOWN2, .name = "Attack Down All", .preset = cNERFA, .mult = NERFDMGMULT,
     .statuses = {{Status::ATKDOWN, 6}}, .effect = "ef_nerf", .under = "ef_Circle3", .spread = true},
    {.id = MAGDOWN1, .name = "Magic Down", .preset = cNERF, .mult = NERFDMGMULT, .statuses = {{Status::MAGDOWN, 6}},
     .effect = "ef_nerf", .under = "ef_Circle3"},
    {.id = MAGDOWN2, .name = "Magic Down All", .preset = cNERFA, .mult = NERFDMGMULT,
     .statuses = {{Status::MAGDOWN, 6}}, .effect = "ef_nerf", .under = "ef_Circle3", .spread = true},
    {.id = TRANSFERMP, .name = "Transfer MP", .rank = 2, .mp = 10, .scope = scONEALLY, .gainMP = 10,
     .icon = "iconGuard", .effect = "ef_concentrate", .help = "Transfers 10 MP to an ally."},
    {.id = CONCENTRATE, .name = "Concentrate", .mp = 5, .scope = scUSER,
     .statuses = {{Status::ATKUP, 4}, {Status::MAGUP, 4}}, .icon = "iconGuard", .effect = "ef_concentrate",
     .help = "Focuses the user's mind to raise ATK and MAG."},
    {.id = USERREGEN, .name = "Recovery", .mp = 3, .scope = scUSER, .heal = true, .statuses = {{Status::REGEN, 10}},
     .icon = "iconRegen", .effect = "ef_Regen", .under = "ef_Circle2",
     .help = "Restores the user's HP little by little."},
    {.id = REINFORCE, .name = "Reinforce", .mp = 5, .scope = scUSER,
     .statuses = {{Status::DEFUP, 5}, {Status::MDEFUP, 5}}, .icon = "iconGuard", .effect = "ef_shield",
     .help = "Hardens the user against both physical and magic damage."},

    // Element spells
    {.id = FIRE1, .name = "Fire I", .preset = cELE1, .element = Element::FIRE, .effect = "ef_fire1", .scale = 0.75},
    {.id = FIRE2, .name = "Fire II", .preset = cELE2, .element = Element::FIRE, .effect = "ef_fire2"},
    {.id = FIRE3, .name = "Fire III", .preset = cELE3, .element = Element::FIRE, .effect = "ef_fire3", .scale = 1.5},
    {.id = WATER1, .name = "Water I", .preset = cELE1, .element = Element::WATER, .effect = "ef_ice1"},
    {.id = WATER2, .name = "Water II", .preset = cELE2, .element = Element::WATER, .effect = "ef_ice2", .scale = 1.5},
    {.id = WATER3, .name = "Water III", .preset = cELE3, .element = Element::WATER, .effect = "ef_ice3", .scale = 2},
    {.id = EARTH1, .name = "Earth I", .preset = cELE1, .element = Element::EARTH, .effect = "ef_earth1"},
    {.id = EARTH2, .name = "Earth II", .preset = cELE2, .element = Element::EARTH, .effect = "ef_earth2",
     .scale = 1.25},
    {.id = EARTH3, .name = "Earth III", .preset = cELE3, .element = Element::EARTH, .effect = "ef_earth3",
     .scale = 1.5},
    {.id = WIND1, .name = "Lightning I", .preset = cELE1, .element = Element::WIND, .effect = "ef_lightning1"},
    {.id = WIND2, .name = "Lightning II", .preset = cELE2, .element = Element::WIND, .effect = "ef_lightning2"},
    {.id = WIND3, .name = "Lightning III", .preset = cELE3, .element = Element::WIND, .effect = "ef_lightning3"},
    {.id = FIREALL1, .name = "Flame Wall I", .preset = cELEA1, .element = Element::FIRE, .effect = "ef_fire1",
     .spread = true},
    {.id = FIREALL2, .name = "Flame Wall II", .preset = cELEA2, .element = Element::FIRE, .effect = "ef_fire2",
     .spread = true},
    {.id = WATERALL1, .name = "Blizzard I", .preset = cELEA1, .element = Element::WATER, .effect = "ef_ice2",
     .scale = 1.5, .spread = true},
    {.id = WATERALL2, .name = "Blizzard II", .preset = cELEA2, .element = Element::WATER, .effect = "ef_ice3",
     .scale = 2, .spread = true},
    {.id = EARTHALL1, .name = "Quake I", .preset = cELEA1, .element = Element::EARTH, .effect = "ef_earth1",
     .spread = true},
    {.id = EARTHALL2, .name = "Quake II", .preset = cELEA2, .element = Element::EARTH, .effect = "ef_earth2",
     .scale = 1.25, .spread = true},
    {.id = WINDALL1, .name = "Storm I", .preset = cELEA1, .element = Element::WIND, .effect = "ef_lightning1",
     .spread = true},
    {.id = WINDALL2, .name = "Storm II", .preset = cELEA2, .element = Element::WIND, .effect = "ef_lightning2",
     .spread = true},

    // Ailments. Sleep deals no damage, which would wake its own target.
    {.id = DEFDOWN1, .name = "Armor Down", .preset = cNERF, .mult = NERFDMGMULT, .statuses = {{Status::DEFDOWN, 6}},
     .effect = "ef_nerf", .under = "ef_Circle3"},
    {.id = DEFDOWN2, .name = "Armor Down All", .preset = cNERFA, .mult = NERFDMGMULT,
     .statuses = {{Status::DEFDOWN, 6}}, .effect = "ef_nerf", .under = "ef_Circle3", .spread = true},
    {.id = MDEFDOWN1, .name = "Spirit Down", .preset = cNERF, .mult = NERFDMGMULT, .statuses = {{Status::MDEFDOWN, 6}},
     .effect = "ef_nerf", .under = "ef_Circle3"},
    {.id = MDEFDOWN2, .name = "Spirit Down All", .preset = cNERFA, .mult = NERFDMGMULT,
     .statuses = {{Status::MDEFDOWN, 6}}, .effect = "ef_nerf", .under = "ef_Circle3", .spread = true},
    {.id = SPDDOWN1, .name = "Slow", .preset = cNERF, .mult = NERFDMGMULT, .statuses = {{Status::SPDDOWN, 6}},
     .effect = "ef_slow", .under = "ef_Circle3"},
    {.id = SPDDOWN2, .name = "Slow All", .preset = cNERFA, .mult = NERFDMGMULT, .statuses = {{Status::SPDDOWN, 6}},
     .effect = "ef_nerf", .under = "ef_Circle3", .spread = true},
    {.id = POISON1, .name = "Poison", .preset = cNERF, .mult = 0.5, .statuses = {{Status::POISON, 10}},
     .icon = "iconPoison", .effect = "ef_poison", .help = "Damages an enemy and leaves poison to wear it down."},
    {.id = POISON2, .name = "Poison All", .preset = cNERFA, .mult = 0.5, .statuses = {{Status::POISON, 10}},
     .icon = "iconPoison", .effect = "ef_poison", .spread = true,
     .help = "Damages all enemies and leaves poison to wear them down."},
    {.id = SILENCE1, .name = "Silence", .preset = cNERF, .mult = NERFDMGMULT, .statuses = {{Status::SILENCE, 6}},
     .icon = "iconSilence", .effect = "ef_silence"},
    {.id = SILENCE2, .name = "Silence All", .preset = cNERFA, .mult = NERFDMGMULT, .statuses = {{Status::SILENCE, 6}},
     .icon = "iconSilence", .effect = "ef_silence", .spread = true},
    {.id = CONFUSE1, .name = "Confuse", .preset = cNERF, .mult = NERFDMGMULT, .statuses = {{Status::CONFUSE, 6}},
     .icon = "iconConfuse", .effect = "ef_confused"},
    {.id = CONFUSE2, .name = "Confuse All", .preset = cNERFA, .mult = NERFDMGMULT, .statuses = {{Status::CONFUSE, 6}},
     .icon = "iconConfuse", .effect = "ef_confused", .spread = true},
    {.id = SLEEP1, .name = "Sleep", .preset = cNERF, .statuses = {{Status::SLEEP, 6}}, .icon = "iconSleep",
     .effect = "ef_sleep"},
    {.id = SLEEP2, .name = "Sleep All", .preset = cNERFA, .statuses = {{Status::SLEEP, 6}}, .icon = "iconSleep",
     .effect = "ef_sleep", .spread = true},
    {.id = STUN1, .name = "Stun", .preset = cNERF, .statuses = {{Status::STUN, 1}}, .icon = "iconStun",
     .effect = "ef_bash"},
    {.id = STUN2, .name = "Stun All", .preset = cNERFA, .statuses = {{Status::STUN, 1}}, .icon = "iconStun",
     .effect = "ef_bash", .spread = true},
    {.id = BLIND1, .name = "Blind", .preset = cNERF, .mult = NERFDMGMULT, .statuses = {{Status::BLIND, 6}},
     .icon = "iconBlind", .effect = "ef_blind"},
    {.id = BLIND2, .name = "Blind All", .preset = cNERFA, .mult = NERFDMGMULT, .statuses = {{Status::BLIND, 6}},
     .icon = "iconBlind", .effect = "ef_blind", .spread = true},
    {.id = PETRIFY, .name = "Stone", .preset = cNERF, .statuses = {{Status::PETRIFY, Status::PERMANENT}},
     .icon = "iconPlaceholder", .effect = "ef_nerf"},

    // Healing and protection
    {.id = HEAL1, .name = "Heal", .preset = cHEAL, .mult = 1, .variance = 0.25, .rank = 3, .mp = 5, .scope = scONEALLY,
     .effect = "ef_heal1", .under = "ef_Circle4", .help = "Restores HP to an ally."},
    {.id = HEAL2, .name = "Quick Heal", .preset = cHEAL, .mult = 0.75, .variance = 0.25, .rank = 2, .mp = 5,
     .scope = scONEALLY, .effect = "ef_heal2", .under = "ef_Circle4",
     .help = "Restores a little HP to an ally and brings the next turn sooner."},
    {.id = HEAL3, .name = "Greater Heal", .preset = cHEAL, .mult = 1.5, .variance = 0.25, .rank = 4, .mp = 8,
     .scope = scONEALLY, .effect = "ef_heal3", .under = "ef_Circle4",
     .help = "Restores a great deal of HP to an ally."},
    {.id = HEALALL1, .name = "Heal All", .preset = cHEAL, .mult = 0.75, .variance = 0.25, .rank = 5, .mp = 12,
     .scope = scALLALLIES, .effect = "ef_heal1", .under = "ef_Circle4", .spread = true,
     .help = "Restores a little HP to all allies."},
    {.id = HEALALL2, .name = "Holy Light", .preset = cHEAL, .mult = 1.5, .variance = 0.25, .rank = 4, .mp = 24,
     .scope = scALLALLIES, .effect = "ef_heal2", .under = "ef_Circle4", .spread = true,
     .help = "Restores a great deal of HP to all allies."},
    {.id = CURE1, .name = "Cure", .rank = 2, .mp = 4, .scope = scONEALLY, .heal = true, .lifts = NERFS,
     .icon = "iconCure", .effect = "ef_cure", .under = "ef_Circle3", .help = "Cures an ally of all status effects."},
    {.id = CURE2, .name = "Cure All", .rank = 4, .mp = 10, .scope = scALLALLIES, .heal = true, .lifts = NERFS,
     .icon = "iconCure", .effect = "ef_cure", .under = "ef_Circle3", .spread = true,
     .help = "Cures all allies of all status effects."},
    {.id = REGEN1, .name = "Regen", .preset = cBUFF, .mp = 3, .statuses = {{Status::REGEN, 10}}, .icon = "iconRegen",
     .effect = "ef_Regen", .under = "ef_Circle2", .help = "Restores an ally's HP little by little."},
    {.id = REGEN2, .name = "Regen All", .preset = cBUFFA, .mp = 16, .statuses = {{Status::REGEN, 10}},
     .icon = "iconRegen", .effect = "ef_Regen", .under = "ef_Circle2", .spread = true,
     .help = "Restores the HP of all allies little by little."},
    {.id = RAISE1, .name = "Raise", .preset = cREVIVE, .mult = 0.75, .variance = 0.5, .rank = 4, .mp = 8,
     .scope = scONEALLYDEAD, .effect = "ef_raise", .under = "ef_raise_under"},
    {.id = RAISE2, .name = "Raise All", .preset = cREVIVE, .mult = 0.75, .variance = 0.5, .rank = 5, .mp = 24,
     .scope = scALLALLIESDEAD, .effect = "ef_raise", .under = "ef_raise_under"},
    {.id = RAISE3, .name = "Auto Raise", .preset = cBUFF, .mp = 12,
     .statuses = {{Status::AUTOLIFE, Status::PERMANENT}}, .icon = "iconRaise", .effect = "ef_raise",
     .under = "ef_raise_under", .help = "Revives an ally the next time they fall in battle."},
    {.id = DEFUP1, .name = "Armor Up", .preset = cBUFF, .statuses = {{Status::DEFUP, 6}}, .effect = "ef_buff",
     .under = "ef_Circle3"},
    {.id = DEFUP2, .name = "Armor Up All", .preset = cBUFFA, .statuses = {{Status::DEFUP, 6}}, .effect = "ef_buff",
     .under = "ef_Circle3", .spread = true},
    {.id = MDEFUP1, .name = "Spirit Up", .preset = cBUFF, .statuses = {{Status::MDEFUP, 6}}, .effect = "ef_buff",
     .under = "ef_Circle3"},
    {.id = MDEFUP2, .name = "Spirit Up All", .preset = cBUFFA, .statuses = {{Status::MDEFUP, 6}}, .effect = "ef_buff",
     .under = "ef_Circle3", .spread = true},

    // Ultimates
    {.id = XLASH, .name = "Dragon's Roar", .type = tHIGHEST, .mult = 3.5, .variance = 0.4, .rank = 3,
     .effect = "ef_h1u1", .under = "ef_h1u1_under"},
    {.id = SLICEANDDICE, .name = "Dragon's Breath", .type = tHIGHEST, .mult = 5, .variance = 0.4, .rank = 4,
     .scope = scALLENEMIES, .effect = "ef_h1u2", .under = "ef_h4u1_under"},
    {.id = OMNISLASH, .name = "Dragon's Rage", .type = tHIGHEST, .anim = tPHYSICAL, .mult = 1, .variance = 0.4,
     .hits = 7, .rank = 6, .scope = scONERANDOMENEMY, .effect = "ef_h1u3"},
    {.id = CURSEDDAGGER, .name = "Cursed Dagger", .type = tHIGHEST, .anim = tPHYSICAL, .mult = 1, .variance = 1,
     .rank = 3, .scope = scALLENEMIES, .statuses = {{Status::POISON, 5}, {Status::CONFUSE, 5}}, .effect = "ef_h2u1",
     .under = "ef_h1u1_under"},
    {.id = LUCKYSTRIKE, .name = "Lucky Strike", .type = tHIGHEST, .anim = tPHYSICAL, .mult = 1, .variance = 9,
     .rank = 4, .effect = "ef_h2u2", .under = "ef_h4u2_under"},
    {.id = CYCLONEDANCE, .name = "Cyclone Dance", .type = tHIGHEST, .anim = tPHYSICAL, .mult = 1, .variance = 2,
     .hits = 5, .rank = 6, .scope = scONERANDOMENEMY, .effect = "ef_h2u3"},
    {.id = SNIPE, .name = "Snipe", .type = tHIGHEST, .anim = tPHYSICAL, .mult = 3.5, .variance = 1, .rank = 4,
     .effect = "ef_h3u1", .under = "ef_h1u1_under"},
    {.id = MAGICBULLET, .name = "Magic Bullet", .preset = drawElement, .type = tHIGHEST, .anim = tPHYSICAL, .mult = 6,
     .variance = 0.4, .rank = 5, .scope = scALLENEMIES, .effect = "ef_h3u2", .under = "ef_h3u2_under"},
    {.id = TRIGGERHAPPY, .name = "Trigger Happy", .type = tHIGHEST, .anim = tPHYSICAL, .mult = 1.6, .variance = 0.2,
     .hits = 5, .rank = 7, .effect = "ef_h3u3"},
    {.id = REND, .name = "Rend", .type = tHIGHEST, .anim = tPHYSICAL, .mult = 2.7, .variance = 0.4, .rank = 3,
     .statuses = {{Status::POISON, 8}}, .effect = "ef_h4u1", .under = "ef_h4u1_under"},
    {.id = HURRICANE, .name = "Hurricane", .type = tHIGHEST, .mult = 4, .variance = 0.4, .rank = 4,
     .scope = scALLENEMIES, .effect = "ef_h4u2", .under = "ef_h4u2_under"},
    {.id = DEATHSGATE, .name = "Death's Gate", .type = tHIGHEST, .mult = 8, .variance = 0.6, .rank = 6,
     .effect = "ef_h4u3", .under = "ef_h4u3_under"},

    // Charge
    {.id = CHARGE, .name = "Charge", .rank = 3, .scope = scUSER, .heal = true, .icon = "iconNerf",
     .effect = "ef_charge", .under = "ef_Circle1", .help = "Power up!"},

    // Follow-ups take the name of the spell they draw. At rank 0 they cost no time and start no follow-up themselves.
    {.id = RND_BUFF, .preset = drawBuffSpell, .rank = 0, .mp = 0, .scope = scONERANDOMALLY, .icon = "iconBuff",
     .help = "Casts a random buff on a random ally."},
    {.id = RND_NERF, .preset = drawNerfSpell, .rank = 0, .mp = 0, .scope = scONERANDOMENEMY, .icon = "iconNerf",
     .help = "Casts a random status effect on a random enemy."},

    // Dungeon skills
    {.id = SPRINT, .name = "Sprint", .mp = 3, .scope = scALLALLIES, .occasion = ocMENU, .heal = true,
     .icon = "iconSprint", .help = "Lets the party run faster through a dungeon for a while."},
    {.id = HIDE, .name = "Hide", .mp = 3, .scope = scALLALLIES, .occasion = ocMENU, .heal = true, .icon = "iconHide",
     .help = "Hides the party from a dungeon's monsters for a while."},

    // Enemy moves
    {.id = M_ATTACK, .name = "Attack", .type = tPHYSICAL, .mult = 1, .help = "ATTACKS one Enemy."},
    {.id = BITE, .name = "Bite", .preset = cNERF, .type = tPHYSICAL, .mult = 0.5, .rank = 4,
     .statuses = {{Status::POISON, 10}}, .effect = "ef_bite"},
    {.id = CLAW, .name = "Claw", .type = tPHYSICAL, .mult = 1.2, .rank = 4, .effect = "ef_claw"},
    {.id = CRABCLAW, .name = "Crab Claw", .type = tPHYSICAL, .mult = 0.75, .rank = 4, .scope = scALLENEMIES,
     .effect = "ef_crabclaw", .spread = true},
    {.id = M_IMPALE, .name = "Impale", .type = tPHYSICAL, .element = Element::EARTH, .mult = 1, .variance = 0.4,
     .rank = 4, .statuses = {{Status::STUN, 1}}, .icon = "iconNerf", .effect = "ef_impale"},
    {.id = STAMPEDE, .name = "Stampede", .element = Element::EARTH, .mult = 0.15, .variance = 0.4, .hits = 5,
     .rank = 6, .scope = scALLENEMIES, .icon = "iconNerf", .effect = "ef_stampede"},
    {.id = DOUBLEATTACK, .name = "Double Attack", .type = tPHYSICAL, .mult = 0.7, .variance = 0.4, .hits = 2,
     .rank = 4, .scope = scONERANDOMENEMY, .icon = "iconNerf", .effect = "ef_en_doubleattack"},
    {.id = LULLABY, .name = "Lullaby", .preset = cNERF, .statuses = {{Status::SLEEP, 2}}, .icon = "iconSleep",
     .effect = "ef_sleep"},
    {.id = TENTACLE, .name = "Poison Tentacles", .rank = 6, .scope = scALLENEMIES,
     .statuses = {{Status::POISON, Status::PERMANENT}}, .icon = "iconNerf", .effect = "ef_tentacle"},
    {.id = M_SPORES, .name = "Spores", .hits = 2, .rank = 3, .scope = scONERANDOMENEMY,
     .statuses = {{Status::SLEEP, 4}}, .icon = "iconSleep", .effect = "ef_pollen"},
    {.id = M_STING, .name = "Sting", .preset = cNERF, .type = tPHYSICAL, .rank = 2,
     .statuses = {{Status::POISON, Status::PERMANENT}}, .effect = "ef_sting"},
    {.id = M_TALON, .name = "Large Talon", .rank = 6, .scope = scALLENEMIES,
     .statuses = {{Status::POISON, Status::PERMANENT}}, .icon = "iconNerf", .effect = "ef_talon", .spread = true},
    {.id = M_SWEEP, .name = "Wing Sweep", .element = Element::WIND, .mult = 0.8, .rank = 5, .scope = scALLENEMIES,
     .icon = "iconNerf", .effect = "ef_sweep"},
    {.id = M_DRAIN, .name = "Drain", .mult = 1, .variance = 0.4, .rank = 4, .drain = true, .icon = "iconNerf",
     .effect = "ef_bite"},
    {.id = M_HORRIFY, .name = "Horrify", .rank = 4, .statuses = {{Status::DEFDOWN, 5}}, .icon = "iconNerf",
     .effect = "ef_horrify"},
    {.id = M_WRAP, .name = "Wrap", .rank = 2, .statuses = {{Status::SILENCE, 4}}, .icon = "iconNerf",
     .effect = "ef_wrap"},
    {.id = M_WEB, .name = "Web", .rank = 2, .statuses = {{Status::SILENCE, 2}, {Status::SPDDOWN, 4}},
     .icon = "iconNerf", .effect = "ef_web"},
    {.id = M_ENTOMB, .name = "Entomb", .element = Element::EARTH, .mult = 1, .variance = 0.4, .rank = 2,
     .statuses = {{Status::STUN, 2}}, .icon = "iconNerf", .effect = "ef_entomb"},
    {.id = M_LICK, .name = "Lick", .mult = 0.8, .variance = 0.4, .rank = 4, .statuses = {{Status::CONFUSE, 4}},
     .icon = "iconNerf", .effect = "ef_lick"},
    {.id = M_POLLEN, .name = "Pollen", .rank = 2, .statuses = {{Status::SLEEP, 4}}, .icon = "iconSleep",
     .effect = "ef_pollen"},
    {.id = M_CHARM, .name = "Charm", .mult = 0.8, .variance = 0.4, .rank = 4, .statuses = {{Status::CONFUSE, 6}},
     .icon = "iconNerf", .effect = "ef_charm"},
    {.id = M_ROAR, .name = "Roar", .mult = 0.5, .variance = 0.4, .rank = 5, .scope = scALLENEMIES,
     .statuses = {{Status::ATKDOWN, 5}}, .icon = "iconNerf", .effect = "ef_roar"},
    {.id = M_BLINK, .name = "Blink", .element = Element::WIND, .mult = 0.75, .variance = 0.5, .hits = 3, .rank = 5,
     .scope = scONERANDOMENEMY, .icon = "iconNerf", .effect = "ef_blink"},
    {.id = M_DEBUFF, .name = "Debuff", .mult = 1, .variance = 0.4, .rank = 4, .lifts = BUFFS, .icon = "iconNerf",
     .effect = "ef_nerf"},
    {.id = M_REND, .name = "Rend", .type = tHIGHEST, .anim = tPHYSICAL, .mult = 1.75, .variance = 0.4, .rank = 5,
     .statuses = {{Status::POISON, 5}}, .icon = "iconNerf", .effect = "ef_mrend"},
    {.id = M_BOMB1, .name = "Burst", .type = tPHYSICAL, .anim = tMAGIC, .element = Element::FIRE, .mult = 1.2,
     .variance = 1, .rank = 3, .icon = "iconNerf", .effect = "ef_explosion"},
    {.id = M_BOMB2, .name = "Burst All", .type = tPHYSICAL, .anim = tMAGIC, .element = Element::FIRE, .mult = 1.4,
     .variance = 1, .rank = 5, .scope = scALLENEMIES, .icon = "iconNerf", .effect = "ef_explosion", .spread = true},
    {.id = M_FLAMEEATER, .name = "Flame Eater", .element = Element::FIRE, .mult = 1, .variance = 0.4, .rank = 5,
     .scope = scALLENEMIES, .statuses = {{Status::DEFDOWN, 4}}, .icon = "iconNerf", .effect = "ef_flameeater",
     .under = "ef_flameeater_under"},
    {.id = M_LOVESICK, .name = "Lovesick", .mult = 1, .variance = 0.4, .rank = 5,
     .statuses = {{Status::CONFUSE, 5}, {Status::SILENCE, 5}}, .icon = "iconNerf", .effect = "ef_lovesick"},
    {.id = M_OMNISLASH, .name = "Dragon's Rage", .type = tHIGHEST, .anim = tPHYSICAL, .mult = 1, .variance = 0.4,
     .hits = 3, .rank = 5, .scope = scONERANDOMENEMY, .effect = "ef_h1u3"},
    {.id = M_PHASE, .name = "Dargon's Rage", .preset = drawNerfAndElement, .mult = 1.4, .variance = 0.4, .rank = 5,
     .scope = scALLENEMIES, .icon = "iconPlaceholder", .effect = "ef_explosionZ", .under = "ef_h3u2_under"},
    {.id = M_NOVA, .name = "Frost Nova", .element = Element::WATER, .mult = 1, .variance = 0.4, .rank = 5,
     .scope = scALLENEMIES, .statuses = {{Status::SPDDOWN, 4}}, .icon = "iconNerf", .effect = "ef_nova",
     .under = "ef_nova_under"},
    {.id = M_DARGONCLAW, .name = "Dargon Claw", .preset = drawAilment, .anim = tPHYSICAL, .mult = 1, .variance = 0.4,
     .hits = 4, .rank = 5, .scope = scONERANDOMENEMY, .icon = "iconNerf", .effect = "ef_dragonclaw"},
    {.id = M_DARGONCLAW2, .name = "Dargon Claw", .preset = drawAilment, .anim = tPHYSICAL, .mult = 1, .variance = 0.4,
     .hits = 4, .rank = 5, .scope = scONERANDOMENEMY, .icon = "iconNerf", .effect = "ef_final2atk"},
    {.id = M_JUDGEMENT, .name = "Judgement", .amount = 95, .mult = 1, .variance = 0, .rank = 6, .scope = scALLENEMIES,
     .percentage = true, .lifts = BUFFS, .icon = "iconNerf", .effect = "ef_judgement", .under = "ef_flameeater_under"},

    // Enemy bombs that carry an ailment
    {.id = M_BOMB1_1, .name = "Bio Vile", .preset = likeBurst, .statuses = {{Status::POISON, 10}}},
    {.id = M_BOMB1_2, .name = "Wave Emiter", .preset = likeBurst, .statuses = {{Status::SILENCE, 5}}},
    {.id = M_BOMB1_3, .name = "Hypno Wave", .preset = likeBurst, .statuses = {{Status::CONFUSE, 5}}},
    {.id = M_BOMB1_4, .name = "Tranq Bomb", .preset = likeBurst, .statuses = {{Status::SLEEP, 5}}},
    {.id = M_BOMB1_5, .name = "Stun Grenade", .preset = likeBurst, .statuses = {{Status::STUN, 2}}},
    {.id = M_BOMB1_6, .name = "Smoke Grenade", .preset = likeBurst, .statuses = {{Status::BLIND, 5}}},
    {.id = M_BOMB1_7, .name = "Slug Bomb", .preset = likeBurst, .statuses = {{Status::SPDDOWN, 5}}},
    {.id = M_BOMB2_1, .name = "Bio Vile", .preset = likeBurstAll, .statuses = {{Status::POISON, 10}}},
    {.id = M_BOMB2_2, .name = "Wave Emiter", .preset = likeBurstAll, .statuses = {{Status::SILENCE, 5}}},
    {.id = M_BOMB2_3, .name = "Hypno Wave", .preset = likeBurstAll, .statuses = {{Status::CONFUSE, 5}}},
    {.id = M_BOMB2_4, .name = "Tranq Bomb", .preset = likeBurstAll, .statuses = {{Status::SLEEP, 5}}},
    {.id = M_BOMB2_5, .name = "Stun Grenade", .preset = likeBurstAll, .statuses = {{Status::STUN, 2}}},
    {.id = M_BOMB2_6, .name = "Smoke Grenade", .preset = likeBurstAll, .statuses = {{Status::BLIND, 5}}},
    {.id = M_BOMB2_7, .name = "Slug Bomb", .preset = likeBurstAll, .statuses = {{Status::SPDDOWN, 5}}},
};
// clang-format on

/// A run of ids that the menus list together.
struct CategoryRow {
    // Lowest id of the run, itself part of it. A run of a single id repeats that id in both
    // bounds, as ENRAGE, FLEE and ATTACK do. If the first bound were numbered above the last, no
    // id could pass both comparisons and the row would never match.
    Id first;
    // Highest id of the run, also part of it, so PILFER still counts as C_PHYSICAL in the run that
    // starts at QUICKATTACK. A skill added to the end of a group must either be numbered below
    // this bound or replace it here, otherwise the run stops short of it.
    Id last;
    // What getCategory returns for each id in the run. Several rows may share one value, which is
    // how a category covers ids that do not follow one another: C_HEAL is given to USERREGEN, to
    // the run from HEAL1 and to the run from CURE1.
    Category category;
};

// The bounds are compared as numbers, so a run takes in whatever ids are numbered between its
// ends, whether or not they are named here. A new id placed inside a run gets that category
// without a change to this table, while one placed outside all runs needs a row of its own. Groups
// that stand together in the action table are split where the category changes: TRANSFERMP,
// CONCENTRATE, USERREGEN and REINFORCE take four rows, since no two neighbours among them share a
// category. Rows are tried from the top, so if two runs ever overlapped, the upper one would win.
constexpr CategoryRow categories[] = {
    {BASH, FROSTSTRIKE, C_PHYSICAL},
    {ENRAGE, ENRAGE, C_BUFF},
    {TBOMB, TBOMB3, C_GRENADE},
    {QUICKATTACK, PILFER, C_PHYSICAL},
    {FLEE, FLEE, C_UTILITY},
    {REFLEX, MAGUP2, C_BUFF},
    {ATKDOWN1, MAGDOWN2, C_NERF},
    {TRANSFERMP, TRANSFERMP, C_PHYSICAL},
    {CONCENTRATE, CONCENTRATE, C_BUFF},
    {USERREGEN, USERREGEN, C_HEAL},
    {REINFORCE, REINFORCE, C_BUFF},
    {FIRE1, WINDALL2, C_MAGIC},
    {DEFDOWN1, PETRIFY, C_NERF},
    {HEAL1, HEALALL2, C_HEAL},
    {CURE1, RAISE3, C_HEAL},
    {DEFUP1, MDEFUP2, C_BUFF},
    {XLASH, DEATHSGATE, C_ULT},
    {SPRINT, SPRINT, C_UTILITY},
    {HIDE, HIDE, C_PHYSICAL},
    {ATTACK, ATTACK, C_ATTACK},
};

} // namespace

// Uses the same search as getSpell, so it is true for exactly the ids for which getSpell returns a
// value. It stops at the search and builds no spell, which makes it the cheaper question when only
// the answer matters. It says nothing about the category: an id may have a row here and still
// belong to no run, and getCategory does not ask this function first. DB_Items has a function of
// the same name that answers for items, so the namespace in a call decides which table is meant.
bool exists(int id) {
    return findRow(spells, id) != nullptr;
}

// Builds the spell anew on each call from the constant row. The caller gets an object of its own
// and can change it, for instance its cost in a battle, without altering the table or what the
// next call starts from. An id without a row gives an empty optional, so a caller must test the
// result before using it, unless it already knows that the id exists. Two calls with the same id
// need not give equal spells: some rows, such as MAGICBULLET or RND_BUFF, name a preset that draws
// part of the action, and a constant row cannot hold the outcome of a draw.
std::optional<Game_Spell> getSpell(int id) {
    // Points to the row rather than copying it. The table lives as long as the program, so the
    // pointer cannot go stale, and the const keeps this function from writing to data that all
    // later lookups share.
    const ActionRow* row = findRow(spells, id);
    // Ids come in as plain int, so a number that matches no row is possible and has to be caught
    // before the row is used below. Leaving here gives the caller an empty optional instead of a
    // half-filled spell that would look like a real action.
    if (!row)
        return std::nullopt;
    // Starts from a default spell, not from one kept between calls, so nothing from an earlier
    // lookup can remain in it. That matters because rows differ in what they set: CURSEDDAGGER has
    // two statuses and CLAW has none, and with a reused object the statuses of the first could
    // show up in the second.
    Game_Spell spell;
    // Carries the row's values over to the spell. BASH, for example, brings a multiplier of 1.4, a
    // variance of 0.4, rank 4, a cost of 3 MP and one status, STUN with the value 1. A field that
    // a row leaves out falls back on its preset or on the defaults described above the table: BASH
    // names no scope and so hits one enemy, and FLEE names no cost and so is free. A follow-up
    // such as RND_BUFF has no name in its row, because that comes from the spell it draws.
    row->applyTo(spell);
    // Marks the object as a spell among the kinds that DB_Object tells apart. This is not the
    // damage type: a row's own type field, such as tPHYSICAL for BASH or tHIGHEST for SNIPE, is a
    // separate value that comes from Game_Spell. Both enums use the same prefix, so the qualified
    // name here helps to keep them apart.
    spell.setType(DB_Object::tSPELL);
    // Stores the id that the caller asked for, and does so after the row has been applied, so that
    // nothing written in that step can replace it. For the rows that draw another spell this means
    // that the result of RND_BUFF is still known by the id RND_BUFF, even though it bears the name
    // of the spell drawn. Code that needs to recognise a follow-up can therefore compare the id,
    // but not the name. Names are no key in general: ATTACK and M_ATTACK are both called "Attack",
    // and M_DARGONCLAW and M_DARGONCLAW2 share a name as well.
    spell.setID(id);
    // The finished local becomes the value inside the optional, so the caller holds a complete
    // spell and no pointer into the table.
    return spell;
}

// Finds the category by the number of the id alone and never looks at the action table. It
// therefore gives an answer for any int, including one for which exists is false, and a result
// other than C_OTHER is no proof that the spell can be built. The category is also independent of
// what a spell does: neither its scope, its damage type nor its icon is consulted, so changing
// those in a row leaves its place in the menus as it was. The result is an int, to which the
// Category value converts on return.
int getCategory(int id) {
    // Walks the runs from the top and leaves at the first that contains the id, both bounds
    // included. For TBOMB the runs BASH to FROSTSTRIKE and ENRAGE are passed over, then the third
    // matches on its lower bound and gives C_GRENADE. ATTACK has the last row, so it is found only
    // after the nineteen others have failed. The list is short and fixed, so a plain scan is
    // enough and the rows need not be sorted by id; they are free to follow the order of the
    // groups instead.
    for (const CategoryRow& row : categories)
        if (id >= row.first && id <= row.last)
            return row.category;
    // Reached when no run contains the id, which is a normal result and not an error. The table
    // names no run for CHARGE, the two random follow-ups or the enemy moves, so these land here as
    // long as their ids are numbered outside the runs above. M_ATTACK shows the difference: it has
    // the same name and multiplier as ATTACK, but only ATTACK has a row that gives it C_ATTACK. A
    // new skill that turns up under C_OTHER most likely still needs its run.
    return C_OTHER;
}

} // namespace DB_Spells
