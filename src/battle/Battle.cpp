/*
 * Runs a fight as a chain of callbacks on one pacer. After the opening, runChecks() settles deaths
 * and the end of the battle, calculateTurn() moves the clock until a unit is ready, and runTurn()
 * lets it act; the action then reports back to runChecks(). The chain pauses while a hero's
 * command is awaited, and it ends in win(), lose() or flee(), which schedule no further check.
 */
#include "battle/Battle.h"

#include "battle/Battle_Outcome.h"
#include "battle/Battle_Tactics.h"
#include "core/Game_Hero_Data.h"
#include "enemies/DB_Enemy.h"
#include "units/DB_Hero.h"
#include "units/DB_Items.h"
#include "units/DB_Spells.h"

#include <algorithm>

using namespace DB_StatusEffects;
using Pose = Battle_View::Pose;

namespace {

// The pauses, in frames.
constexpr int AFTER_START = 1;
constexpr int AFTER_SKIP = 10;
constexpr int AFTER_STATUS_DEATH = 30;
constexpr int BANNER = 90;

} // namespace

// The order of the members matters here: myField reads the troops out of myEncounter, and the
// action's setting refers to myField and myPacer, so each has to be declared before its user.
// Whether fleeing is allowed is settled once, from the opening troop, and a later form does not
// change it.
Battle::Battle(Encounter encounter, Battle_View& view)
    : myEncounter(std::move(encounter)), myView(view), myAction({.field = myField,
                                                                 .view = view,
                                                                 .pacer = myPacer,
                                                                 .mayFlee = myField.boss() == nullptr,
                                                                 .finished = [this] { runChecks(); },
                                                                 .fled = [this] { flee(); }}) {
    for (const auto& hero : myField.heroes())
        hero->setCharge(0);
    myPacer.wait(COUNTDOWN_TIMER - 1, [this] { startBattle(); });
}

void Battle::startBattle() {
    myClock.start();
    checkAfter(AFTER_START);
}

void Battle::checkAfter(int frames) {
    myPacer.wait(frames, [this] { runChecks(); });
}

void Battle::calculateTurn() {
    const auto countDead = [this] { return std::ranges::count_if(myField.everyone(), &Game_Unit::isDead); };
    // Fallen units stay in the field, so a new death shows only as a rise in the count. It ends
    // this step before the clock advances, and runChecks() deals with it before anyone gets a
    // turn.
    const auto deadBefore = countDead();
    if (myClock.runStatusTimer())
        myView.refreshUI();
    if (countDead() > deadBefore)
        return checkAfter(AFTER_STATUS_DEATH);

    Game_Unit* ready = myClock.advance();
    myView.showCounters();
    if (ready)
        runTurn(*ready);
    else
        myPacer.wait(0, [this] { calculateTurn(); });
}

void Battle::runTurn(Game_Unit& unit) {
    // Counted before the tests below, so that they see the statuses as this turn leaves them.
    unit.runStatusTurnCounter();
    if (unit.hasStatus(PETRIFY))
        return skipTurn(unit);

    myView.showTurn(unit);
    // Confusion takes the choice from heroes and enemies alike. The cast to Game_Enemy holds
    // because a unit that comes here without CONFUSE can only be an enemy.
    if (unit.isEnemy() || unit.hasStatus(CONFUSE)) {
        auto [spell, target] = unit.hasStatus(CONFUSE)
                                   ? Battle_Tactics::forConfused(unit, myField)
                                   : Battle_Tactics::forEnemy(static_cast<Game_Enemy&>(unit), myField);
        return myAction.runSpell(unit, std::move(spell), target);
    }
    // Nothing is put on the pacer from here on. The battle waits until one of the command methods
    // is called.
    myActiveHero = &static_cast<Game_Hero&>(unit);
    myView.pose(unit, Pose::Idle);
    myView.askCommand(*myActiveHero);
}

void Battle::skipTurn(Game_Unit& unit) {
    // A skipped turn costs as much as one rank, a sixth of a full counter, so the unit is soon
    // ready again.
    unit.setTurnCounter(unit.getTurnCounter() - Battle_Clock::TURNRANK);
    checkAfter(AFTER_SKIP);
}

std::optional<Game_Spell> Battle::ultimateOf(const Game_Hero& hero) {
    return DB_Spells::getSpell(DB_Hero::getLimit(hero.getHeroID(), hero.getCharge()));
}

std::optional<Battle_Field::Units> Battle::targetsOf(const Game_Spell& spell) const {
    switch (spell.getScope()) {
    case Game_Spell::scONEENEMY: return myField.living(Side::Enemies);
    case Game_Spell::scONEALLY: return myField.living(Side::Party);
    case Game_Spell::scONEALLYDEAD: return myField.dead(Side::Party);
    case Game_Spell::scONEALL: {
        // A copy, because everyone() answers the field's own list, which must keep the dead.
        Battle_Field::Units units = myField.everyone();
        std::erase_if(units, [](const Game_Unit* unit) { return unit->isDead(); });
        return units;
    }
    default: return std::nullopt;
    }
}

void Battle::runSpell(Game_Spell spell, Game_Unit* target) {
    // Needs an active hero. The member is emptied before the action starts, so activeHero() no
    // longer reports an awaited command while the action plays.
    myAction.runSpell(*std::exchange(myActiveHero, nullptr), std::move(spell), target);
}

void Battle::runItem(int id, Game_Unit* target) {
    // The item is spent when the command is given, not when its effect lands.
    party().addInventory({id, -1});
    runSpell(DB_Items::getItem(id), target);
}

void Battle::runCharge() {
    myActiveHero->addCharge(1);
    runSpell(DB_Spells::getSpell(DB_Spells::CHARGE).value());
}

void Battle::runSkipTurn() {
    myView.pose(*myActiveHero, Pose::Stand);
    skipTurn(*std::exchange(myActiveHero, nullptr));
}

void Battle::runChecks() {
    myView.endTurn();
    // Comes before the test for defeat, so that a last hero with AUTOLIFE can still save the
    // party. The revival is an action of its own that ends in runChecks() again, so several fallen
    // heroes rise one after the other.
    if (tryAutoRevive())
        return;
    for (Game_Unit* hero : myField.dead(Side::Party)) {
        hero->setTurnCounter(0);
        myView.pose(*hero, Pose::Death);
    }
    // A party that falls together with the last enemy has lost.
    if (!myField.partyCanFight())
        return lose();
    // Next forms step in before the count of living enemies, or the battle would be won at the
    // first form.
    replaceFallenEnemies();
    if (myField.living(Side::Enemies).empty())
        return win();
    myPacer.wait(0, [this] { calculateTurn(); });
}

bool Battle::tryAutoRevive() {
    for (Game_Unit* hero : myField.dead(Side::Party)) {
        if (hero->getStatusEffect(AUTOLIFE) != PERMANENT)
            continue;
        hero->setTurnCounter(0);
        // Spent before the revival, so that one status does not answer a second fall.
        hero->removeStatusEffect(AUTOLIFE);
        myView.pose(*hero, Pose::Death);
        // The fallen hero is both user and target. Nothing leaves the bags, as this does not go
        // through runItem().
        myAction.runSpell(*hero, DB_Items::getItem(DB_Items::REVIVE1), hero);
        return true;
    }
    return false;
}

void Battle::replaceFallenEnemies() {
    for (Game_Enemy& enemy : myField.enemies()) {
        if (!enemy.isDead())
            continue;
        // -1 marks the last form. Such an enemy stays in the list as dead, so later checks come
        // through here again.
        if (enemy.getNextForm() == -1) {
            enemy.setTurnCounter(0);
            myView.removeEnemy(enemy);
        } else {
            // Assigned into the same element, so pointers to this enemy stay valid and now lead to
            // the new form, which starts with half a counter.
            enemy = DB_Enemy::getEnemy(enemy.getNextForm()).value();
            enemy.setTurnCounter(Battle_Clock::TURN / 2);
            myView.changeForm(enemy);
        }
    }
}

void Battle::win() {
    myView.showVictory();
    // The rewards are paid only after the banner, in the same callback that opens the victory
    // screen.
    myPacer.wait(BANNER, [this] {
        myResult = Result::Won;
        myView.showVictoryScreen(Battle_Outcome::payVictory(myField, myEncounter));
    });
}

void Battle::lose() {
    // The last hero to fall would otherwise keep its marker at the top of the track beside the defeat window.
    myView.showCounters();
    myView.showDefeat();
    myPacer.wait(BANNER, [this] {
        myResult = Result::Lost;
        myView.showDefeatScreen(Battle_Outcome::payDefeat());
    });
}

void Battle::flee() {
    // Flight has no banner, and it neither pays rewards nor takes the penalty of a defeat.
    myResult = Result::Fled;
    Battle_Outcome::standDown();
    myView.showFlight();
}
