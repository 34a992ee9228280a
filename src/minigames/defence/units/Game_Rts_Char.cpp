/*
 * Keeps a fighter's health, walk, charge and status effects. Walking and charging share myCharge:
 * movePath() sets it back to full, so a fighter held to that has to stand still for attackSpeed
 * calls of runCooldown() before canAttack() is true.
 */
#include "minigames/defence/units/Game_Rts_Char.h"

#include "minigames/defence/RtsIds.h"

#include <algorithm>

namespace {

// It never oversteps the target but lands on it exactly, which is why movePath() can compare
// positions with ==.
double approach(double from, double to, double step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

} // namespace

void Game_Rts_Char::addHP(int amount) {
    hp = std::clamp(hp + amount, 0, maxHp);
}

int Game_Rts_Char::getHPPercent() const {
    return static_cast<int>(static_cast<double>(hp) / maxHp * 100);
}

void Game_Rts_Char::place(Vec2i cell) {
    position = Rts_Grid::gridToPixel(cell);
    myGoal = cell;
}

void Game_Rts_Char::setPath(Rts_Grid::Path path) {
    if (path.empty())
        return;
    // A path is stored backwards: its front is the goal, and movePath() takes corners off the
    // back. The goal has to be read before the move empties the argument.
    myGoal = path.front();
    myPath = std::move(path);
}

void Game_Rts_Char::movePath() {
    if (myPath.empty()) {
        myAnim = ANIM_STAND;
        return;
    }
    // Only the enemies' shooters charge on the move.
    if (!isEnemy || !spell.shoots())
        myCharge = attackSpeed;

    const double speed = hasStatusEffect(DB_Rts::SE_SLOW) ? moveSpeed / 2 : moveSpeed;
    const Point corner = Rts_Grid::gridToPixel(myPath.back());
    // A purely vertical step also counts as ANIM_LEFT.
    myAnim = corner.x > position.x ? ANIM_RIGHT : ANIM_LEFT;
    position = {approach(position.x, corner.x, speed), approach(position.y, corner.y, speed)};
    if (position == corner)
        myPath.pop_back();
}

void Game_Rts_Char::runCooldown() {
    if (myCharge > 0)
        --myCharge;
}

void Game_Rts_Char::attacked() {
    myCharge = attackSpeed;
    myAnim = ANIM_STAND;
}

void Game_Rts_Char::addStatusEffect(Game_Rts_StatusEffect effect) {
    if (!hasStatusEffect(effect.type))
        myEffects.push_back(effect);
}

bool Game_Rts_Char::hasStatusEffect(int type) const {
    return std::ranges::find(myEffects, type, &Game_Rts_StatusEffect::type) != myEffects.end();
}

void Game_Rts_Char::runStatusEffects() {
    // The countdown comes before the removal, so an effect added with a duration of 1 ends at the
    // next call.
    for (Game_Rts_StatusEffect& effect : myEffects)
        --effect.duration;
    std::erase_if(myEffects, [](const Game_Rts_StatusEffect& effect) { return effect.duration <= 0; });
}
