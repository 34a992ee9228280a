/*
 * Plays one action at a time as a chain of pacer callbacks that share the attacker, the target,
 * the spell and the count of hits through members. The wind-up runs once; cast, effect and damage
 * then repeat for each hit and for a random follow-up. The chain ends by calling either finished
 * or fled, and the battle goes on from there. Starting another action before that would overwrite
 * the shared members.
 */
#include "battle/Battle_Action.h"

#include "battle/Battle_Clock.h"
#include "core/AchievementIds.h"
#include "core/DB_Data.h"
#include "core/Game_Feedback.h"
#include "core/ObjectIds.h"
#include "runtime/Random.h"
#include "units/DB_Spells.h"

#include <algorithm>

using enum Game_Spell::Scope;
using Pose = Battle_View::Pose;
using Voice = Battle_Voice::Occasion;

namespace {

// The pauses, in frames.
constexpr int ATTACK_WIND_UP = 10;
constexpr int ITEM_WIND_UP = 20;
constexpr int SPELL_WIND_UP = 30;
constexpr int ULTIMATE_WIND_UP = 40;
constexpr int CAST = 9;
// A lower bound: an effect of 12 frames is still given 30, while one of 45 keeps its 45.
constexpr int SHORTEST_EFFECT = 30;
constexpr int NO_EFFECT = 60;
constexpr int BETWEEN_HITS = 1;
constexpr int AFTERMATH = 30;

/// Quicker actions bring no random follow-up, and so a follow-up never brings another.
constexpr int FOLLOW_UP_RANK = 3;

// The twelve ultimates and their achievements run in the same order.
static_assert(DB_Spells::DEATHSGATE - DB_Spells::XLASH ==
              DB_Achievements::ACH_H4_LIMIT3 - DB_Achievements::ACH_H1_LIMIT1);

} // namespace

Battle_Action::Battle_Action(Setting setting) : my(std::move(setting)) {}

void Battle_Action::runSpell(Game_Unit& attacker, Game_Spell spell, Game_Unit* target) {
    unitAttacker = &attacker;
    unitDefender = target;
    mySpell = std::move(spell);
    // Counts down in showDamage(), while mySpell keeps the full number for payForHit() to compare
    // with and divide by.
    numTimes = mySpell.getNumTimes();
    if (target)
        my.view.bringForward(attacker, *target);
    // announce() poses, speaks and shows its text at once; only its answer is used as the delay.
    my.pacer.wait(announce(), [this] { showSpellCastAnim(); });
}

int Battle_Action::announce() {
    const auto say = [this](const char* verb, const std::string& what) {
        my.view.showHelp(unitAttacker->getUnitName() + verb + what + ".");
    };
    // A plain attack must come with a target, whose name is read here.
    if (mySpell.getID() == DB_Spells::ATTACK) {
        say(" attacks ", unitDefender->getUnitName());
        // Changes only this action's own copy of the spell.
        mySpell.setBattleEffect(unitAttacker->getAttackEffect());
        return ATTACK_WIND_UP;
    }

    my.view.pose(*unitAttacker, Pose::Charge);
    if (mySpell.getType() == DB_Object::tHEAL || mySpell.getType() == DB_Object::tTHROW) {
        say(" uses ", mySpell.getName());
        return ITEM_WIND_UP;
    }
    say(" casts ", mySpell.getName());
    if (DB_Spells::getCategory(mySpell.getID()) == DB_Spells::C_ULT) {
        startUltimate();
        return ULTIMATE_WIND_UP;
    }
    my.view.speak(*unitAttacker, mySpell.getID() == DB_Spells::CHARGE ? Voice::ChargeOnly : Voice::Charge);
    return SPELL_WIND_UP;
}

void Battle_Action::startUltimate() {
    // Only heroes may use ultimates: for any other attacker this cast throws.
    auto& hero = dynamic_cast<Game_Hero&>(*unitAttacker);
    // The charge is spent during the wind-up, before any hit lands.
    hero.setCharge(0);
    hero.disableLimit();
    my.view.showUltimate(hero);
    my.view.speak(hero, Voice::UltCharge);
    // The distance from the first ultimate is also the distance from the first achievement: the
    // spell with the id XLASH + 2 earns ACH_H1_LIMIT1 + 2. Both lists must therefore be extended
    // in step.
    Game_System::addAchievement(DB_Achievements::ACH_H1_LIMIT1 + (mySpell.getID() - DB_Spells::XLASH));
}

void Battle_Action::showSpellCastAnim() {
    const int scope = mySpell.getScope();
    // Drawn anew for every hit, so the hits of one action may fall on different units and pass
    // over those that have died meanwhile. The draw gives null when nobody on that side is left,
    // and showEffect() then ends the action.
    if (scope == scONERANDOMENEMY || scope == scONERANDOMALLY)
        unitDefender = my.field.chooseRandom(targetSide());

    const bool strikes = mySpell.getAnimType() == Game_Spell::tPHYSICAL;
    const bool casts = mySpell.getAnimType() == Game_Spell::tMAGIC;
    if (strikes)
        my.view.attack(*unitAttacker, unitDefender);
    else if (casts)
        my.view.pose(*unitAttacker, Pose::Cast);
    if (casts || (strikes && !unitAttacker->isMelee()))
        my.view.lookAtCaster(*unitAttacker);

    // Harmful actions are always voiced. A heal is voiced only when it is meant for someone other
    // than its user, and an area heal without a target counts as such.
    if (!mySpell.isHeal())
        my.view.speak(*unitAttacker, mySpell.getID() == DB_Spells::ATTACK ? Voice::Attack : Voice::SAttack);
    else if (unitDefender != unitAttacker && scope != scUSER)
        my.view.speak(*unitAttacker, Voice::Buff);
    my.pacer.wait(CAST, [this] { showEffect(); });
}

void Battle_Action::showEffect() {
    // From here on, an action on oneself is handled like any other with a single target.
    if (mySpell.getScope() == scUSER)
        unitDefender = unitAttacker;
    // The earlier hits may have left nobody to draw.
    if (isSingleTarget() && !unitDefender)
        return finish();
    my.pacer.wait(std::max(placeEffect(), SHORTEST_EFFECT), [this] { showDamage(); });
}

int Battle_Action::placeEffect() {
    const int scope = mySpell.getScope();
    if (isSingleTarget()) {
        if (scope != scONERANDOMENEMY)
            thankCaster({unitDefender});
        // The camera turns to a target that was chosen, not to one drawn at random.
        if (scope != scONERANDOMENEMY && scope != scONERANDOMALLY)
            my.view.lookAtTarget(*unitDefender);
        return my.view.addEffect(mySpell, *unitDefender);
    }
    if (scope == scALLENEMIES || scope == scALLALLIES || scope == scALLALLIESDEAD) {
        // An area effect drawn as one piece brings no thanks; only one that is spread over the
        // units does.
        if (scope != scALLENEMIES && targetSide() == Side::Party && mySpell.getEffectSpread())
            thankCaster(my.field.on(Side::Party));
        my.view.lookAtSide(targetSide());
        return placeEffectOn(targetSide());
    }
    if (scope == scALLALL) {
        thankCaster(my.field.on(Side::Party));
        // Both sides get their effects in the same step, and the length of the party's sets the
        // wait.
        placeEffectOn(Side::Enemies);
        return placeEffectOn(Side::Party);
    }
    return NO_EFFECT;
}

int Battle_Action::placeEffectOn(Side side) {
    if (!mySpell.getEffectSpread())
        return my.view.addEffectArea(mySpell, side);
    // The length of the last unit's effect stands for the whole side. An empty side would give 0,
    // which showEffect() raises to SHORTEST_EFFECT.
    int frames = 0;
    for (const Game_Unit* unit : my.field.on(side))
        frames = my.view.addEffect(mySpell, *unit);
    return frames;
}

void Battle_Action::thankCaster(const Battle_Field::Units& helped) const {
    // Called for harmful actions too, so the test for a heal belongs here. The caster does not
    // thank itself.
    for (const Game_Unit* unit : helped)
        if (mySpell.isHeal() && unit != unitAttacker)
            my.view.speak(*unit, Voice::Thank);
}

bool Battle_Action::isSingleTarget() const {
    switch (mySpell.getScope()) {
    case scONEENEMY:
    case scONEALLY:
    case scONEALLYDEAD:
    case scONEALL:
    case scONERANDOMENEMY:
    case scONERANDOMALLY:
    case scUSER: return true;
    default: return false;
    }
}

Side Battle_Action::targetSide() const {
    // Seen from the attacker: when an enemy uses scALLENEMIES, the side is the party, and when it
    // uses scALLALLIES, its own troop.
    const bool atFoes = mySpell.getScope() == scALLENEMIES || mySpell.getScope() == scONERANDOMENEMY;
    return atFoes ? foesOf(*unitAttacker) : sideOf(*unitAttacker);
}

void Battle_Action::showDamage() {
    // Noted before the hit, so that showFallen() can tell the enemies that this hit brings down
    // from those that were already dead.
    const Battle_Field::Units livingEnemies = my.field.living(Side::Enemies);
    my.view.pose(*unitAttacker, Pose::Stand);
    payForHit();
    // A total of 0 brings no shaking and no cries.
    if (resolveHit() != 0 && !mySpell.isHeal())
        showReactions();
    // Tested after payForHit(), so a failed attempt costs its time and MP as well. A successful
    // one leaves through fled and must not reach finish() too.
    if (mySpell.getID() == DB_Spells::FLEE && tryToFlee())
        return my.fled();
    showFallen(livingEnemies);
    my.view.refreshUI();

    // The follow-up is drawn only when no hits are left. With two hits, the first pass leaves 1
    // and goes on at once; the second leaves 0, and only then may drawFollowUp() load another
    // spell.
    if (--numTimes > 0 || drawFollowUp())
        my.pacer.wait(BETWEEN_HITS, [this] { showSpellCastAnim(); });
    else
        finish();
}

void Battle_Action::finish() {
    my.pacer.wait(AFTERMATH, my.finished);
}

/// MP is paid at the first hit, and time hit by hit.
void Battle_Action::payForHit() {
    // The two are equal only until showDamage() counts the first hit down.
    if (numTimes == mySpell.getNumTimes())
        unitAttacker->addMP(-mySpell.getMPCost());
    // The cost of the whole action is shared out evenly: if it comes to half a counter and the
    // spell hits twice, each hit takes a quarter.
    const double cost = Battle_Clock::costOf(mySpell, *unitAttacker) / mySpell.getNumTimes();
    unitAttacker->setTurnCounter(static_cast<int>(unitAttacker->getTurnCounter() - cost));
}

int Battle_Action::resolveHit() {
    if (isSingleTarget())
        return hit({unitDefender});
    switch (mySpell.getScope()) {
    case scALLENEMIES:
    // Area actions pass over the dead, who are reached only by the scope made for them.
    case scALLALLIES: return hit(my.field.living(targetSide()));
    case scALLALLIESDEAD: return hit(my.field.dead(targetSide()));
    case scALLALL: hit(my.field.living(Side::Enemies)); return hit(my.field.living(Side::Party));
    default: return 0;
    }
}

int Battle_Action::hit(const Battle_Field::Units& units) {
    int lost = 0;
    for (Game_Unit* unit : units)
        lost += unit->runSpellDamage(*unitAttacker, mySpell);
    return lost;
}

void Battle_Action::showReactions() const {
    const int scope = mySpell.getScope();
    Battle_Field::Units struck;
    // A unit that strikes itself does not react.
    if (isSingleTarget() && unitDefender != unitAttacker)
        struck = {unitDefender};
    else if (scope == scALLENEMIES || scope == scALLALLIES)
        struck = my.field.on(targetSide());
    else if (scope == scALLALL)
        struck = my.field.everyone();

    for (const Game_Unit* unit : struck) {
        my.view.shake(*unit);
        // In an area hit only the heroes cry out; an enemy does so when it is the single target.
        if (isSingleTarget() || !unit->isEnemy())
            my.view.speak(*unit, Voice::Hit);
    }
}

void Battle_Action::showFallen(const Battle_Field::Units& livingEnemies) const {
    for (const Game_Unit* hero : my.field.on(Side::Party))
        my.view.pose(*hero, hero->isDead() ? Pose::Death : Pose::Stand);

    // Those that fell before this hit are told to stand as well.
    for (const Game_Enemy& enemy : my.field.enemies()) {
        if (!enemy.isDead() || std::ranges::count(livingEnemies, &enemy) == 0) {
            my.view.pose(enemy, Pose::Stand);
            continue;
        }
        // An enemy with a next form gets the sound but no death pose, since replaceFallenEnemies()
        // puts the new form in its place.
        if (enemy.getNextForm() == -1)
            my.view.pose(enemy, Pose::Death);
        Game_System::feedback()->playSound(enemy.isBoss() ? "Sound_BossDeath" : "Sound_MonsterDeath");
    }
}

bool Battle_Action::tryToFlee() const {
    if (!my.mayFlee) {
        my.view.showHelp("Cannot Flee.");
        return false;
    }
    const double luck = unitAttacker->hasStatus(DB_StatusEffects::LUCK) ? DB_Data::FLEERATEBONUS : 0;
    // The rate is in percent, and LUCK adds its bonus to it directly.
    const bool escaped = Random::below(100) < DB_Data::FLEERATE + luck;
    my.view.showHelp(escaped ? "Flee Successful!" : "Flee Failed!");
    return escaped;
}

bool Battle_Action::drawFollowUp() {
    const auto comes = [this](int passive, double percent) {
        // The roll comes last, so no chance is drawn for a unit without the passive or for too
        // quick an action.
        return unitAttacker->hasStatus(passive) && mySpell.getRank() >= FOLLOW_UP_RANK && DB_Data::roll(percent);
    };
    // At most one follow-up comes of an action: the nerf is tried only when the buff did not come.
    if (comes(DB_StatusEffects::RANDOMBUFF, DB_Data::SE_RND_BUFFPROC))
        mySpell = DB_Spells::getSpell(DB_Spells::RND_BUFF).value();
    else if (comes(DB_StatusEffects::RANDOMNERF, DB_Data::SE_RND_NERFPROC))
        mySpell = DB_Spells::getSpell(DB_Spells::RND_NERF).value();
    else
        return false;
    // A follow-up is a single hit by the same attacker. It goes straight to the cast, without
    // announce(), and so has neither help text nor wind-up.
    numTimes = 1;
    return true;
}
