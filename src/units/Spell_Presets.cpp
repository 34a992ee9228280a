/*
 * Gives spells the cost, strength, scope, icon and help line of their family, and builds those
 * that are copied or drawn at random. The family presets hand a Power to a helper and word the
 * help from the row's element or first status. The copying presets instead replace the whole spell
 * with another one's record, so whatever was set on it before is lost and changes must follow the
 * copy.
 */
#include "units/Spell_Presets.h"

#include "runtime/Random.h"
#include "units/DB_Element.h"
#include "units/DB_Spells.h"
#include "units/DB_StatusEffects.h"

#include <string>

namespace DB_Spells {
namespace {

using enum Game_Spell::Scope;

constexpr double ELEMENT_VARIANCE = 0.2;
// Indexed by element id, so the order must match DB_Element. An element added there without an
// icon here would get an empty name.
constexpr std::string_view elementIcons[DB_Element::NUM_ELEMENTS] = {
    "iconPlaceholder", "iconFire01", "iconIce01", "iconEarth01", "iconLightning01", "iconPlaceholder",
};

/// What a family costs, and whom it reaches how hard.
struct Power {
    int rank;
    int mp;
    // Buffs and nerfs leave this at 0, as their work is done by the status.
    double mult = 0;
    Game_Spell::Scope scope = scONEENEMY;
};

void empower(Game_Spell& spell, const Power& power) {
    spell.setRank(power.rank);
    spell.setMPCost(power.mp);
    spell.setDamageMult(power.mult);
    spell.setScope(power.scope);
}

// The row must give an element, as value() is taken without a test.
std::string elementName(const ActionRow& row) {
    return std::string(DB_Element::getName(row.element.value()));
}

// The row must list at least one status; further ones are not named.
std::string statusName(const ActionRow& row) {
    return std::string(DB_StatusEffects::getName(row.statuses.begin()->id));
}

// The row's element chooses the icon and the wording here, but this helper does not add it to the
// spell.
void elemental(Game_Spell& spell, const ActionRow& row, const Power& power) {
    empower(spell, power);
    spell.setVariance(ELEMENT_VARIANCE);
    spell.setObjIcon(elementIcons[row.element.value()]);
    spell.setDescription("Casts Magic that deals " + elementName(row) + " damage to " +
                         (power.scope == scALLENEMIES ? "all enemies." : "one enemy."));
}

void buff(Game_Spell& spell, const Power& power, std::string help) {
    empower(spell, power);
    spell.setHeal(true);
    spell.setObjIcon("iconBuff");
    spell.setDescription(std::move(help));
}

void nerf(Game_Spell& spell, const Power& power, std::string help) {
    empower(spell, power);
    spell.setObjIcon("iconNerf");
    spell.setDescription(std::move(help));
}

} // namespace

void cELESTRIKE(Game_Spell& spell, const ActionRow& row) {
    elemental(spell, row, {.rank = 4, .mp = 4, .mult = 1.4});
    spell.setDamageType(Game_Spell::tPHYSICAL);
    // Replaces the line about Magic that elemental has just written.
    spell.setDescription("Uses Attack Damage to deal " + elementName(row) + " damage to an enemy.");
}

// From tier to tier the MP cost doubles, 4, 8, 16, while the multiplier grows by 0.4, from 1.4 to
// 1.8 and 2.2.
void cELE1(Game_Spell& spell, const ActionRow& row) {
    elemental(spell, row, {.rank = 4, .mp = 4, .mult = 1.4});
}

void cELE2(Game_Spell& spell, const ActionRow& row) {
    elemental(spell, row, {.rank = 5, .mp = 8, .mult = 1.8});
}

void cELE3(Game_Spell& spell, const ActionRow& row) {
    elemental(spell, row, {.rank = 6, .mp = 16, .mult = 2.2});
}

// Against the single-target spell of the same tier, an area spell costs half as much MP again,
// hits 0.2 weaker and ranks one higher: here 6 MP for 4, and 1.2 for 1.4.
void cELEA1(Game_Spell& spell, const ActionRow& row) {
    elemental(spell, row, {.rank = 5, .mp = 6, .mult = 1.2, .scope = scALLENEMIES});
}

void cELEA2(Game_Spell& spell, const ActionRow& row) {
    elemental(spell, row, {.rank = 6, .mp = 12, .mult = 1.6, .scope = scALLENEMIES});
}

void cELEA3(Game_Spell& spell, const ActionRow& row) {
    elemental(spell, row, {.rank = 7, .mp = 24, .mult = 2, .scope = scALLENEMIES});
}

void cBUFF(Game_Spell& spell, const ActionRow& row) {
    // The scope has to be given, since Power aims at one enemy by default.
    buff(spell, {.rank = 2, .mp = 2, .scope = scONEALLY}, "Raises ally's " + statusName(row) + ".");
}

void cBUFFA(Game_Spell& spell, const ActionRow& row) {
    buff(spell, {.rank = 6, .mp = 10, .scope = scALLALLIES}, "Casts " + statusName(row) + " on all allies.");
}

void cNERF(Game_Spell& spell, const ActionRow& row) {
    nerf(spell, {.rank = 2, .mp = 2}, "Casts " + statusName(row) + " on an Enemy.");
}

void cNERFA(Game_Spell& spell, const ActionRow& row) {
    nerf(spell, {.rank = 5, .mp = 8, .scope = scALLENEMIES}, "Casts " + statusName(row) + " on all Enemies.");
}

void cHEAL(Game_Spell& spell, const ActionRow&) {
    spell.setHeal(true);
    spell.setOccasion(Game_Spell::ocALWAYS);
    spell.setObjIcon("iconHealer");
}

void cREVIVE(Game_Spell& spell, const ActionRow& row) {
    // Sets the healing traits first, so that the icon below replaces the healer's. Scope, cost and
    // multiplier are left as they are.
    cHEAL(spell, row);
    spell.removeStatusEffect(DB_StatusEffects::DEATH);
    spell.setObjIcon("iconRaise");
    spell.setDescription("Revives a Hero and restores HP.");
}

void likeBurst(Game_Spell& spell, const ActionRow&) {
    spell = getSpell(M_BOMB1).value();
}

void likeBurstAll(Game_Spell& spell, const ActionRow&) {
    spell = getSpell(M_BOMB2).value();
}

void drawElement(Game_Spell& spell, const ActionRow&) {
    // Adds to the elements the spell already has, and may draw any id from 0 to NUM_ELEMENTS - 1.
    spell.addElement(Random::below(DB_Element::NUM_ELEMENTS));
}

void drawAilment(Game_Spell& spell, const ActionRow&) {
    spell.addStatusEffect(DB_StatusEffects::getRandomNerf(), DB_StatusEffects::PERMANENT);
}

void drawBuffSpell(Game_Spell& spell, const ActionRow&) {
    spell = getSpell(Random::pick({ATKUP1, MAGUP1, DEFUP1, MDEFUP1, SPDUP1, REGEN1, RAISE3})).value();
}

void drawNerfSpell(Game_Spell& spell, const ActionRow&) {
    const int id = Random::pick(
        {ATKDOWN1, MAGDOWN1, DEFDOWN1, MDEFDOWN1, SPDDOWN1, POISON1, SILENCE1, CONFUSE1, SLEEP1, BLIND1, STUN1});
    spell = getSpell(id).value();
}

void drawNerfAndElement(Game_Spell& spell, const ActionRow& row) {
    drawNerfSpell(spell, row);
    // The element must come second: drawNerfSpell overwrites the whole spell and would wipe it
    // out.
    drawElement(spell, row);
    // Clears the text copied from the nerf spell, which knows nothing of the added element.
    spell.setDescription("");
}

} // namespace DB_Spells
