/*
 * Writes a table row into an action in two layers: the preset goes first, then the row's own
 * fields on top. An empty optional or string leaves the preset's value alone. The plain fields
 * price, steal, drain, gainSP and scale are written each time, defaults included, so a preset's
 * setting of them does not last.
 */
#include "units/ActionRow.h"

#include <string>

void ActionRow::applyTo(Game_Spell& action) const {
    if (preset)
        preset(action, *this);
    applyNumbers(action);
    applyEffects(action);
    applyLook(action);
}

void ActionRow::applyNumbers(Game_Spell& action) const {
    action.setPrice(price);
    if (type)
        action.setDamageType(*type);
    if (element)
        action.addElement(*element);
    // value_or reads back what the action already has, so a row without an amount keeps the
    // preset's.
    action.setBaseDamage(amount.value_or(action.getBaseDamage()));
    action.setDamageMult(mult.value_or(action.getDamageMult()));
    action.setVariance(variance.value_or(action.getVariance()));
    action.setNumTimes(hits.value_or(action.getNumTimes()));
    action.setRank(rank.value_or(action.getRank()));
    action.setMPCost(mp.value_or(action.getMPCost()));
    if (scope)
        action.setScope(*scope);
    if (occasion)
        action.setOccasion(*occasion);
}

void ActionRow::applyEffects(Game_Spell& action) const {
    // A row can turn heal and percentage on but not off: false leaves a preset's true in place, as
    // with spread below.
    action.setHeal(heal || action.isHeal());
    action.setPercentage(percentage || action.isPercentage());
    action.setSteal(steal);
    action.setDrain(drain);
    if (gainMP)
        action.setAddMP(*gainMP);
    action.setAddAP(gainSP);
    for (const auto [status, duration] : statuses)
        action.addStatusEffect(status, duration);
    if (lifts == NERFS)
        action.removeNerfs();
    else if (lifts == BUFFS)
        action.removeBuffs();
}

void ActionRow::applyLook(Game_Spell& action) const {
    if (!name.empty())
        action.setName(std::string(name));
    if (!help.empty())
        action.setDescription(std::string(help));
    if (!icon.empty())
        action.setObjIcon(icon);
    if (anim)
        action.setAnimType(*anim);
    if (!effect.empty())
        action.setBattleEffect(effect);
    if (!under.empty())
        action.setBattleEffectUnder(under);
    action.setEffectScale(scale);
    action.setEffectSpread(spread || action.getEffectSpread());
}
