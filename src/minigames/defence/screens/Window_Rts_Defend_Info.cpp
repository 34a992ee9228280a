/*
 * Draws a marker centred on one tower's cell. The reach is laid out once, from the spell that the
 * tower has at construction. After that the owner has to keep calling update(), which reads the
 * position, health and charge afresh.
 */
#include "minigames/defence/screens/Window_Rts_Defend_Info.h"

#include "minigames/defence/units/Game_Rts_Tower.h"
#include "runtime/display/Picture.h"

using Rts_Grid::GRID_SIZE;

namespace {
constexpr double HALF_CELL = GRID_SIZE / 2.0;
constexpr Point HP_BAR = {-16, -48};
constexpr double DEGREES_PER_PERCENT = 3.6;
} // namespace

Window_Rts_Defend_Info::Window_Rts_Defend_Info(std::shared_ptr<const Game_Rts_Tower> tower)
    : myTower(std::move(tower)) {
    takesPointer = false;
    mcHP = add<Clip>("mcBarHPThin02", HP_BAR.x, HP_BAR.y);
    markReach();
    update();
}

void Window_Rts_Defend_Info::markReach() {
    const Game_Rts_Spell& spell = myTower->spell;
    if (spell.type == Game_Rts_Spell::tLINE) {
        for (int cell = 1; cell <= spell.value; ++cell)
            add<Picture>("mcRtsTowerUISquare", -GRID_SIZE * cell - HALF_CELL, -HALF_CELL);
    } else if (spell.type == Game_Rts_Spell::tAOE || spell.type == Game_Rts_Spell::tHEAL) {
        mcCircle = add<Picture>("mcRtsTowerUICircle");
        mcCircle->setScale(spell.value / HALF_CELL);
    }
}

void Window_Rts_Defend_Info::update() {
    moveTo(myTower->position + Point{HALF_CELL, HALF_CELL});
    // The percentage is rounded down and can be 0, whereas the bar's frames count from 1.
    mcHP->gotoAndStop(std::max(myTower->getHPPercent(), 1));
    // Halfway through the charge the circle stands at 50 * 3.6 = 180 degrees.
    if (mcCircle)
        mcCircle->rotation = myTower->getCooldownPercent() * DEGREES_PER_PERCENT;
}
