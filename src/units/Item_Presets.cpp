/*
 * Fills in the traits that items of one family share, from icon and effect to scope, occasion and
 * bomb strength. A preset receives the item being built and its table row, and writes straight
 * into the item. The helpers at the top do the common part and the preset then sets what differs,
 * so where both set a trait, the later call has to be the preset's own. Amounts and statuses come
 * from the row, which must hold those that its preset reads.
 */
#include "units/Item_Presets.h"

#include "minigames/pet/DB_Pet.h"
#include "units/DB_StatusEffects.h"

#include <string>

namespace DB_Items {
namespace {

using enum Game_Spell::Scope;
using enum Game_Spell::Occasion;

void dress(Game_Spell& item, std::string help, std::string_view effect, std::string_view under) {
    item.setDescription(std::move(help));
    item.setBattleEffect(effect);
    item.setBattleEffectUnder(under);
}

/// The multiplier plays no part in an item's amount, but without one a heal of 0 would show no number.
void restoreHP(Game_Spell& item) {
    item.setHeal(true);
    item.setDamageMult(1);
}

// The row must give an amount, as value() is taken without a test.
std::string amountOf(const ActionRow& row) {
    return std::to_string(row.amount.value());
}

void bomb(Game_Spell& item, int rank, double mult, Game_Spell::Scope scope) {
    item.setObjIcon("iconBomb");
    item.setBattleEffect("ef_explosion");
    // A bomb scales with the thrower's attack, but is thrown from where they stand.
    item.setDamageType(Game_Spell::tPHYSICAL);
    item.setAnimType(Game_Spell::tMAGIC);
    item.addElement(DB_Element::FIRE);
    item.setVariance(1);
    item.setOccasion(ocBATTLE);
    item.setRank(rank);
    item.setDamageMult(mult);
    item.setScope(scope);
}

void keepsake(Game_Spell& item, std::string help = {}) {
    item.setDescription(std::move(help));
    item.setObjIcon("iconLoot");
    item.setOccasion(ocNEVER);
}

} // namespace

void cHPOT(Game_Spell& item, const ActionRow& row) {
    dress(item, "Restores " + amountOf(row) + " HP.", "ef_heal1", "ef_Circle4");
    restoreHP(item);
}

void cHAPOT(Game_Spell& item, const ActionRow& row) {
    cHPOT(item, row);
    // cHPOT has just worded the line for a single target, so this must come after it.
    item.setDescription("Restores " + amountOf(row) + " HP to all allies.");
    item.setScope(scALLALLIES);
    item.setEffectSpread(true);
}

void cMPOT(Game_Spell& item, const ActionRow& row) {
    dress(item, "Restores " + std::to_string(row.gainMP.value()) + " MP.", "ef_Regen", "ef_Circle2");
}

void cHMPOT(Game_Spell& item, const ActionRow& row) {
    dress(item, "Restores " + amountOf(row) + "% of HP and MP.", "ef_heal2", "ef_Circle4");
    restoreHP(item);
    item.setPercentage(true);
    // One number from the row serves as the percentage of both HP and MP.
    item.setAddMP(row.amount.value());
}

void cREVIVE(Game_Spell& item, const ActionRow& row) {
    dress(item, "Revives a Hero and restores " + amountOf(row) + "% of HP.", "ef_raise", "ef_raise_under");
    restoreHP(item);
    item.setPercentage(true);
    // The target is a fallen ally, so the item must also take DEATH away below, not just restore
    // HP.
    item.setScope(scONEALLYDEAD);
    item.removeStatusEffect(DB_StatusEffects::DEATH);
}

void cSTATUS(Game_Spell& item, const ActionRow& row) {
    // The row needs at least one status, as begin() is read without a test. With several, the line
    // names the first.
    dress(item, "Cures " + std::string(DB_StatusEffects::getName(row.statuses.begin()->id)) + ".", "ef_cure",
          "ef_Circle3");
}

void cPET(Game_Spell& item, const ActionRow&) {
    // Worked out once, when the preset runs, so an item already built does not follow a pet that
    // grows later.
    item.setBaseDamage(DB_Pet::calculatePetDmg());
}

void cSTAT(Game_Spell& item, const ActionRow&) {
    item.setObjIcon("iconPot17");
    item.setOccasion(ocMENU);
}

void cFLASK(Game_Spell& item, const ActionRow&) {
    dress(item, {}, "ef_buff", "ef_Circle3");
    item.setObjIcon("iconPot18");
    item.setOccasion(ocBATTLE);
    // Set without restoreHP, so the multiplier stays as it was.
    item.setHeal(true);
}

void cFISH(Game_Spell& item, const ActionRow&) {
    item.setObjIcon("iconFish");
    item.setBattleEffect("ef_fish");
}

void cBOMB1(Game_Spell& item, const ActionRow&) {
    bomb(item, 4, 1.2, scONEENEMY);
}

void cBOMB2(Game_Spell& item, const ActionRow&) {
    bomb(item, 5, 1.4, scALLENEMIES);
    item.setEffectSpread(true);
}

void cBOMB3(Game_Spell& item, const ActionRow&) {
    bomb(item, 6, 1, scONERANDOMENEMY);
    // Five hits at a multiplier of 1 come to 5 in total, against 1.2 for the one hit of cBOMB1.
    item.setNumTimes(5);
}

void cUP(Game_Spell& item, const ActionRow&) {
    keepsake(item, "Used to upgrade equipment.");
}

void cFISHPOLE(Game_Spell& item, const ActionRow&) {
    keepsake(item, "Used for catching fish.");
}

void cING(Game_Spell& item, const ActionRow&) {
    // Without a help text, keepsake sets the description to an empty one.
    keepsake(item);
}

void cTOWER(Game_Spell& item, const ActionRow&) {
    keepsake(item, "A coupon redeemable for a mercenary unit.");
}

void cTOWERUP(Game_Spell& item, const ActionRow&) {
    keepsake(item);
}

} // namespace DB_Items
