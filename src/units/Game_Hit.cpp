/*
 * Carries out one action of an attacker on one target. resolve() first settles the amount, then
 * applies statuses, MP, HP and a steal, and shows the result last if the target has a battler.
 * rollAmount() sets the miss and critical flags that showOutcome() reads. The amount stays a
 * fraction until applyHP() cuts it to a whole number, where damage is positive and healing turns
 * negative. Several steps change the units on the way, such as a guard being used up or a counter
 * hurting the attacker, so their order affects the result.
 */
#include "units/Game_Hit.h"

#include "core/DB_Data.h"
#include "core/Game_Feedback.h"
#include "core/Game_System.h"
#include "runtime/Random.h"
#include "units/DB_Items.h"
#include "units/Game_Spell.h"
#include "units/Game_Unit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace DB_StatusEffects;

namespace {

/// Heights of the texts that would otherwise cover the HP number.
constexpr int STATUS_TEXT_Y = -32;
constexpr int MP_TEXT_Y = 16;
constexpr Point STEAL_POPUP = {Game_Unit::STEAL_OB_X, Game_Unit::STEAL_OB_Y};
constexpr int HIGHEST_STATUS_DRAW = 100;

/// From 1 to 100, the two ends being half as likely as the rest.
int drawAgainstResistance() {
    // Rounding leaves the ends half a step each: a product from 0 to 0.5 gives 1, while 0.5 to 1.5
    // gives 2.
    return DB_Data::round(Random::next() * (HIGHEST_STATUS_DRAW - 1)) + 1;
}

double luckyStealChance(double chance) {
    return DB_Data::ISSTEALMULT ? chance * DB_Data::STEALMULT : chance + DB_Data::STEALADD;
}

} // namespace

int Game_Hit::resolve() {
    if (mySpell.getAddAP() > 0)
        myTarget.addEXP(mySpell.getAddAP());

    // A miss cancels only the amount: statuses, the MP change and the steal all still happen.
    const double amount = rollAmount();
    // The amount is already settled, so a DEFDOWN or DEFUP cast by this action does not change its
    // own damage.
    applyStatuses();
    const int mpLoss = applyMP();
    const int damage = applyHP(amount);
    if (mySpell.isSteal())
        trySteal();
    if (myTarget.getBattler())
        showOutcome(damage, mpLoss);
    return damage;
}

double Game_Hit::rollAmount() {
    const int type = workingType();
    // Both tests are needed: a tHIGHEST action that works out as physical uses attack but cannot
    // miss.
    bMissed = type == Game_Spell::tPHYSICAL && mySpell.getDamageType() == Game_Spell::tPHYSICAL && rollMiss();
    // Enemies never land criticals, and neither do percentage actions, since workingType answers
    // tNONE for them.
    bCritical = !bMissed && type != Game_Spell::tNONE && !myAttacker.isEnemy() && rollCritical();

    double amount = bMissed ? 0 : baseAmount(type);
    if (bCritical)
        amount *= DB_Data::CRITMULT;
    // The guard comes before the boosts, since its counter can bring the attacker low enough for LOWHP.
    amount *= meetGuard();
    amount = resisted(boosted(amount));
    // With a positive variance this only adds: an amount of 200 and a variance of 0.1 end between
    // 200 and 220.
    return amount + Random::next() * amount * mySpell.getVariance();
}

int Game_Hit::workingType() const {
    if (mySpell.isPercentage())
        return Game_Spell::tNONE;
    // When attack and magic are equal, magic is used.
    if (mySpell.getDamageType() == Game_Spell::tHIGHEST)
        return myAttacker.getAttack() > myAttacker.getMagic() ? Game_Spell::tPHYSICAL : Game_Spell::tMAGIC;
    return mySpell.getDamageType();
}

double Game_Hit::baseAmount(int type) const {
    const double base = mySpell.getBaseDamage();
    // A percentage heal counts from max HP, but percentage damage from current HP. At 80 of 400
    // HP, 25 percent heals 100 but hurts for 20.
    if (mySpell.isPercentage())
        return (mySpell.isHeal() ? myTarget.getMAXHP() : myTarget.getHP()) * base / 100;
    if (type == Game_Spell::tPHYSICAL)
        return physicalAmount();
    return type == Game_Spell::tMAGIC ? magicAmount() : base;
}

double Game_Hit::physicalAmount() const {
    // The base joins the stat before the multiplier: base 10, attack 50 and a multiplier of 1.5
    // give 90. Each status below multiplies on its own, so opposite ones can apply together.
    double amount = (mySpell.getBaseDamage() + myAttacker.getAttack()) * mySpell.getDamageMult();
    if (myAttacker.hasStatus(ATKUP))
        amount *= DB_Data::ATKUPMULT;
    if (myAttacker.hasStatus(ATKDOWN))
        amount *= DB_Data::ATKDOWNMULT;
    if (myTarget.hasStatus(DEFUP))
        amount *= DB_Data::DEFUPMULT;
    if (myTarget.hasStatus(DEFDOWN))
        amount *= DB_Data::DEFDOWNMULT;
    return amount;
}

double Game_Hit::magicAmount() const {
    double amount = (mySpell.getBaseDamage() + myAttacker.getMagic()) * mySpell.getDamageMult();
    if (myAttacker.hasTimedStatus(MAGUP))
        amount *= DB_Data::MAGUPMULT;
    if (myAttacker.hasTimedStatus(MAGDOWN))
        amount *= DB_Data::MAGDOWNMULT;
    // A ward against magic dampens healing as well, but a weakness to it is no help to the healer.
    if (myTarget.hasTimedStatus(MDEFUP))
        amount *= DB_Data::MDEFUPMULT;
    if (myTarget.hasTimedStatus(MDEFDOWN) && !mySpell.isHeal())
        amount *= DB_Data::MDEFDOWNMULT;
    return amount;
}

bool Game_Hit::rollMiss() const {
    // Blindness replaces the evasion chance instead of adding to it, so the target's EVADE has no
    // effect on a blind attacker.
    if (myAttacker.hasTimedStatus(BLIND))
        return DB_Data::roll(DB_Data::BLINDMISS);
    return DB_Data::roll(DB_Data::EVADE + (myTarget.hasStatus(EVADE) ? DB_Data::EVADEBONUS : 0));
}

bool Game_Hit::rollCritical() const {
    return DB_Data::roll(DB_Data::CRIT + (myAttacker.hasStatus(CRIT) ? DB_Data::CRITBONUS : 0));
}

double Game_Hit::meetGuard() {
    // Removing the guard is also the test for having one, so it must stay last: a heal, or an
    // action that itself touches GUARD, stops earlier and leaves the guard up. A missed attack
    // gets this far too and uses the guard up.
    if (mySpell.isHeal() || mySpell.getStatusEffect(GUARD) != 0 || !myTarget.removeStatusEffect(GUARD))
        return 1;
    if (!myTarget.hasStatus(GUARDPLUS))
        return DB_Data::GUARDMULT;
    // The counter depends on the target's attack alone, not on how hard the blow was.
    const int counter = static_cast<int>(myTarget.getAttack() * DB_Data::SE_COUNTERMULT);
    changeAttackerHP(-counter, std::to_string(counter), Unit_View::HPLOSS);
    return DB_Data::SE_GUARDMULT;
}

double Game_Hit::boosted(double amount) const {
    // Items gain half as much again, 60 becoming 90. The LOWHP bonus below then builds on the
    // raised amount.
    if (DB_Items::isItemType(mySpell.getType()) && myAttacker.hasStatus(ITEMPLUS))
        amount += amount / 2;
    if (myAttacker.hasStatus(LOWHP) && myAttacker.isLowOnHP())
        amount += amount * DB_Data::SE_LOWHP;
    return amount;
}

double Game_Hit::resisted(double amount) const {
    for (int element = 0; element < DB_Element::NUM_ELEMENTS; ++element)
        if (mySpell.getElements()[element])
            amount *= myTarget.getElementResists()[element] / 100;
    return amount;
}

void Game_Hit::applyStatuses() {
    std::string failures;
    const std::vector<int>& entries = mySpell.getStatusEffects();
    for (int status = 0; status < std::ssize(entries); ++status) {
        const int entry = entries[status];
        if (entry <= Game_Spell::STATUS_UNTOUCHED)
            continue;
        if (entry == Game_Spell::STATUS_REMOVED) {
            // Removing a status takes no draw, so resistance cannot prevent it.
            myTarget.removeStatusEffect(status);
        } else if (!isHostile(status) || drawAgainstResistance() > myTarget.getStatusResist(status)) {
            // A hostile status lands when the draw exceeds the resistance. Draws run from 1 to
            // 100, so a resistance of 0 always lets it in, 30 lets in 31 and up, and 100 never
            // does.
            castStatus(status, adjustedDuration(status, entry));
        } else {
            failures += myTarget.getStatusResist(status) >= HIGHEST_STATUS_DRAW ? "IMMUNE: " : "RESIST: ";
            failures.append(getName(status)).append("\n");
        }
    }
    myTarget.showText(failures, Unit_View::BUFF, STATUS_TEXT_Y);
}

bool Game_Hit::isHostile(int status) const {
    // A nerf that comes with a heal counts as friendly: it meets no resistance, and NERFPLUS and
    // NERFMINUS do not change its duration.
    return isNerf(status) && !mySpell.isHeal();
}

int Game_Hit::adjustedDuration(int status, int duration) const {
    // Only durations above 0 are multiplied, which leaves the marker for a permanent status
    // intact.
    if (isBuff(status))
        return duration > 0 && myAttacker.hasStatus(BUFFPLUS) ? duration * DB_Data::SE_BUFFPLUS : duration;
    if (!isHostile(status))
        return duration;
    if (duration > 0 && myAttacker.hasStatus(NERFPLUS))
        duration *= DB_Data::SE_NERFPLUS;
    // This cuts a permanent nerf down to 1 as well.
    return myTarget.hasStatus(NERFMINUS) ? std::max(duration - DB_Data::SE_NERFMINUS, 1) : duration;
}

void Game_Hit::castStatus(int status, int duration) {
    myTarget.addStatusEffect(status, duration);
    const int magic = myAttacker.getMagic();
    // The strength of REGEN and POISON is set from the caster's magic at this moment, so later
    // changes to that stat do not reach it.
    if (status == REGEN && myAttacker.hasStatus(HEALPLUS))
        myTarget.setSlipDamage(static_cast<int>(magic + magic * DB_Data::SE_HEAL));
    else if (status == REGEN || status == POISON)
        myTarget.setSlipDamage(magic);
}

int Game_Hit::applyMP() {
    const double change = mySpell.getDmgMP();
    // A positive change takes MP and a negative one gives it. The percentage is of max MP: 10
    // percent of 50 takes 5, whatever the target has left.
    const int loss = static_cast<int>(mySpell.isPercentage() ? myTarget.getMAXMP() * change / 100 : change);
    myTarget.addMP(-loss);
    return loss;
}

int Game_Hit::applyHP(double amount) {
    int damage = static_cast<int>(amount);
    if (mySpell.isHeal()) {
        damage = -damage;
        // The heal is negative by now, so floor rounds the bonus up in the target's favour. If
        // SE_HEAL were 0.5, a heal of 15 would add -7.5, floored to -8, and restore 23.
        if (myAttacker.hasStatus(HEALPLUS))
            damage += static_cast<int>(std::floor(damage * DB_Data::SE_HEAL));
    } else if (damage > 0 && myTarget.hasTimedStatus(SLEEP)) {
        // Only real damage wakes the target; a miss, a heal or a hit reduced to 0 lets it sleep
        // on.
        myTarget.removeStatusEffect(SLEEP);
    }
    myTarget.dmgHP(damage);
    // This has to follow dmgHP, so that the check sees the new HP.
    myTarget.checkHPCrit();
    return damage;
}

void Game_Hit::trySteal() {
    // One draw serves the whole list, which starts with the rarest: the luckier the draw, the better the prize.
    const int draw = Random::below(100);
    const std::vector<Game_Enemy_Loot>& pockets = myTarget.getSteal();
    // The first entry that the draw reaches wins, so a common item placed ahead of a rare one
    // would hide it.
    const auto prize = std::ranges::find_if(pockets, [&](const Game_Enemy_Loot& loot) {
        return draw <= (myAttacker.hasStatus(LUCK) ? luckyStealChance(loot.ratio) : loot.ratio);
    });
    if (prize == pockets.end()) {
        Game_System::feedback()->floatMessage(pockets.empty() ? "Nothing to Steal" : "Steal Failed", STEAL_POPUP);
        return;
    }
    Game_System::feedback()->floatObject(prize->objectID, prize->objectLevel, STEAL_POPUP);
    // The prize points into the target's own list, so it is shown before steal() is told its
    // position there.
    myTarget.steal(prize - pockets.begin());
}

void Game_Hit::showOutcome(int damage, int mpLoss) {
    // A drain below reuses this text, so the attacker's gain also carries the word CRITICAL.
    const std::string text = (bCritical ? "CRITICAL!\n" : "") + std::to_string(std::abs(damage));
    if (bMissed)
        myTarget.showText("MISS", Unit_View::HPLOSS);
    else if (damage != 0)
        myTarget.showText(text, damage > 0 ? Unit_View::HPLOSS : Unit_View::HPGAIN);
    else if (mySpell.getDamageMult() != 0) // An action that was never meant to change HP shows no number.
        myTarget.showText(text, mySpell.isHeal() ? Unit_View::HPGAIN : Unit_View::HPLOSS);

    // Life is only drained in battle, which is to say from a target that has a body on screen.
    if (damage > 0 && mySpell.isDrain())
        changeAttackerHP(damage, text, Unit_View::HPGAIN);
    // This comes on top of a drain, so a draining attack by a VAMPIRIC attacker restores HP twice.
    // Both shares count from the full damage, even when it exceeds the HP the target had.
    if (damage > 0 && myAttacker.hasStatus(VAMPIRIC)) {
        const int stolen = static_cast<int>(damage * DB_Data::SE_VAMPIRIC_DMG);
        changeAttackerHP(stolen, std::to_string(stolen), Unit_View::HPGAIN);
    }

    if (mpLoss != 0)
        myTarget.showText(std::to_string(std::abs(mpLoss)), mpLoss > 0 ? Unit_View::MPLOSS : Unit_View::MPGAIN,
                          MP_TEXT_Y);
    // The target's statuses and HP are refreshed only now, when all its changes have been made.
    myTarget.showStatuses();
    myTarget.showHP();
}

void Game_Hit::changeAttackerHP(int change, const std::string& text, Unit_View::TextKind kind) {
    // The change carries the sign while the text is passed separately: a counter of 12 comes in as
    // -12 with the text "12".
    myAttacker.addHP(change);
    myAttacker.showText(text, kind);
    myAttacker.showHP();
}
