#pragma once

#include "minigames/defence/Game_Rts_Ground.h"
#include "minigames/defence/Game_Rts_View.h"
#include "minigames/defence/units/Game_Rts_Enemy.h"
#include "minigames/defence/units/Game_Rts_Projectile.h"
#include "minigames/defence/units/Game_Rts_Summon.h"
#include "minigames/defence/units/Game_Rts_Tower.h"

/// All the units on a defence field, of both sides, and how they strike each other. A dead unit stays in its list, and
/// remains a target, until the field comes to its turn.
class Game_Rts_Army {
public:
    template <class Unit>
    using List = std::vector<std::shared_ptr<Unit>>;

    /// Both have to outlive it.
    Game_Rts_Army(const Game_Rts_Ground& ground, Game_Rts_View& view) : myGround(ground), myView(view) {}

    // In the order in which they came, which is the order in which they act.
    List<Game_Rts_Enemy> arrEnemies;
    List<Game_Rts_Tower> arrTowers;
    List<Game_Rts_Projectile> arrProjectiles;
    List<Game_Rts_Summon> arrSummons;

    template <class Unit>
    std::shared_ptr<Unit> enlist(List<Unit>& list, Unit unit) {
        list.push_back(std::make_shared<Unit>(std::move(unit)));
        myView.entered(list.back());
        return list.back();
    }

    /// Whether it has run into someone of the other side.
    bool isBlocked(const Game_Rts_Char& unit) const { return firstOpponentIn(unit.hitRect(), unit.isEnemy); }
    /// Answers whether the charge was spent: a strike with nobody to hit is kept ready.
    bool cast(const Game_Rts_Char& unit);
    /// Lets a shot strike the first opponent that it touches.
    void land(Game_Rts_Projectile& shot);

private:
    template <class Visit>
    void forOpponents(bool ofEnemy, Visit visit) const;
    Game_Rts_Char* firstOpponentIn(const Rect& area, bool ofEnemy) const;

    bool strikeLine(const Game_Rts_Char& unit);
    bool strikeClosest(const Game_Rts_Char& unit);
    void strikeAround(const Game_Rts_Char& unit);
    void healAround(const Game_Rts_Char& unit);
    void shoot(const Game_Rts_Char& unit, int rowsDown);
    void createSummon(const Game_Rts_Char& unit);
    void damageEnemy(Game_Rts_Char& target, int attack, const Game_Rts_Spell& spell);

    const Game_Rts_Ground& myGround;
    Game_Rts_View& myView;
};
