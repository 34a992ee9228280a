/*
 * Turns a charged unit's spell into damage, healing, shots or a summoned unit. cast picks the
 * routine by spell type and answers whether the charge was spent; a shot only joins arrProjectiles
 * there and strikes later, through land. strikeClosest and land choose targets by isEnemy, whereas
 * strikeLine and strikeAround go through arrEnemies and healAround through arrTowers. Nothing here
 * takes a unit out of its list.
 */
#include "minigames/defence/Game_Rts_Army.h"

#include "minigames/defence/DB_Rts.h"

using namespace Rts_Grid;

namespace {

/// Keeps a line attack out of the neighbouring rows.
constexpr double LINE_MARGIN = 2;

// hp is signed: healAround passes the caster's attack as it is, damageEnemy passes it negated.
void affect(Game_Rts_Char& target, int hp, const Game_Rts_Spell& spell) {
    target.addHP(hp);
    if (spell.statusEffect)
        target.addStatusEffect(*spell.statusEffect);
}

bool inRadius(const Game_Rts_Char& caster, const Game_Rts_Char& target) {
    return DB_Rts::distObj(caster, target) <= caster.spell.value;
}

} // namespace

// ofEnemy names the side that asks, so true visits the towers and then the summons. The visitor
// must not add to these lists, as growth would invalidate the running loop.
template <class Visit>
void Game_Rts_Army::forOpponents(bool ofEnemy, Visit visit) const {
    const auto visitAll = [&visit](const auto& list) {
        for (const auto& unit : list)
            visit(*unit);
    };
    if (ofEnemy) {
        visitAll(arrTowers);
        visitAll(arrSummons);
    } else {
        visitAll(arrEnemies);
    }
}

Game_Rts_Char* Game_Rts_Army::firstOpponentIn(const Rect& area, bool ofEnemy) const {
    Game_Rts_Char* first = nullptr;
    forOpponents(ofEnemy, [&](Game_Rts_Char& opponent) {
        // The loop has no early exit, so testing first keeps the earliest match from being
        // replaced by later ones.
        if (!first && opponent.touches(area))
            first = &opponent;
    });
    return first;
}

bool Game_Rts_Army::cast(const Game_Rts_Char& unit) {
    using enum Game_Rts_Spell::Type;
    switch (unit.spell.type) {
    case tLINE: return strikeLine(unit);
    case tCLOSEST: return strikeClosest(unit);
    // Area spells, shots and summons answer true whatever they meet, so the charge goes even with
    // nobody in range.
    case tAOE: strikeAround(unit); return true;
    case tHEAL: healAround(unit); return true;
    case tSUMMON: createSummon(unit); return true;
    case tPROJECTILE: shoot(unit, 0); return true;
    case tPROJECTILESPREAD:
        for (const int rowsDown : {0, 1, -1})
            shoot(unit, rowsDown);
        return true;
    default: return false;
    }
}

void Game_Rts_Army::land(Game_Rts_Projectile& shot) {
    if (Game_Rts_Char* target = firstOpponentIn(shot.hitRect(), shot.isEnemy)) {
        damageEnemy(*target, shot.attack, shot.spell);
        shot.die();
    }
}

bool Game_Rts_Army::strikeLine(const Game_Rts_Char& unit) {
    const double reach = unit.spell.value * GRID_SIZE;
    // The area ends at the unit's centre and reaches left. With a spell value of 3 and x at 480,
    // reach is 144 and the area runs from 360 to 504.
    const Rect area = {unit.position.x + GRID_SIZE / 2.0 - reach, unit.position.y + LINE_MARGIN, reach,
                       GRID_SIZE - 2 * LINE_MARGIN};
    bool struck = false;
    for (const auto& enemy : arrEnemies) {
        if (enemy->touches(area)) {
            damageEnemy(*enemy, unit.attack, unit.spell);
            struck = true;
        }
    }
    return struck;
}

bool Game_Rts_Army::strikeClosest(const Game_Rts_Char& unit) {
    Game_Rts_Char* closest = nullptr;
    forOpponents(unit.isEnemy, [&](Game_Rts_Char& opponent) {
        // The strict comparison leaves a tie to the opponent visited first, so a tower wins over a
        // summon at the same distance.
        if (!closest || DB_Rts::distObj(unit, opponent) < DB_Rts::distObj(unit, *closest))
            closest = &opponent;
    });
    if (closest)
        damageEnemy(*closest, unit.attack, unit.spell);
    return closest;
}

void Game_Rts_Army::strikeAround(const Game_Rts_Char& unit) {
    for (const auto& enemy : arrEnemies) {
        if (inRadius(unit, *enemy)) {
            myView.showEffect(enemy->position, unit.spell.effect);
            damageEnemy(*enemy, unit.attack, unit.spell);
        }
    }
}

void Game_Rts_Army::healAround(const Game_Rts_Char& unit) {
    for (const auto& ally : arrTowers) {
        if (inRadius(unit, *ally)) {
            affect(*ally, unit.attack, unit.spell);
            myView.showEffect(ally->position, unit.spell.effect);
            myView.showHealing(ally->position, unit.attack);
        }
    }
}

void Game_Rts_Army::shoot(const Game_Rts_Char& unit, int rowsDown) {
    enlist(arrProjectiles, Game_Rts_Projectile(unit, rowsDown * GRID_SIZE));
}

void Game_Rts_Army::createSummon(const Game_Rts_Char& unit) {
    // The spell's value is a summon's id here, where strikeLine reads it as cells and inRadius as
    // a distance.
    Game_Rts_Summon minion = DB_Rts::getSummon(static_cast<int>(unit.spell.value));
    const Vec2i cell = pixelToGrid(unit.position);
    minion.position = unit.position;
    minion.setPath(myGround.walk(cell, {0, cell.y}));
    enlist(arrSummons, std::move(minion));
}

void Game_Rts_Army::damageEnemy(Game_Rts_Char& target, int attack, const Game_Rts_Spell& spell) {
    affect(target, -attack, spell);
    myView.showDamage(target.position, attack);
}
