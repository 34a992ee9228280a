/*
 * Sets the parts of an action's record where one call touches several fields, and grows its status
 * list to fit the ids written.
 */
#include "units/Game_Spell.h"

#include <iterator>

using namespace DB_StatusEffects;

void Game_Spell::setDamageType(int type) {
    myDmgType = type;
    // Other types undo nothing: after tPHYSICAL, tMAGIC keeps the striking animation and the
    // element.
    if (type == tPHYSICAL) {
        setAnimType(tPHYSICAL);
        addElement(DB_Element::PHYSICAL);
    }
}

void Game_Spell::setBaseHeal(int amount) {
    statDmgHP = amount;
    bHeal = true;
}

int Game_Spell::getStatusEffect(int status) const {
    return status < std::ssize(statusEffects) ? statusEffects.at(status) : 0;
}

void Game_Spell::addStatusEffect(int status, int duration) {
    // New slots before this id get STATUS_UNTOUCHED, since 0 would lift those statuses.
    if (status >= std::ssize(statusEffects))
        statusEffects.resize(status + 1, STATUS_UNTOUCHED);
    statusEffects.at(status) = duration;
}

void Game_Spell::removeNerfs() {
    for (int nerf = START_NERF; nerf < START_NERF + NUM_NERF; ++nerf)
        removeStatusEffect(nerf);
}

void Game_Spell::removeBuffs() {
    for (const int buff : {ATKUP, MAGUP, DEFUP, MDEFUP, SPDUP})
        removeStatusEffect(buff);
}
