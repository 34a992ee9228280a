#pragma once

#include "minigames/defence/units/Game_Rts_Char.h"
#include "runtime/display/Clip.h"

#include <memory>

/// How a unit of the field looks. It takes the pointer in its hit shape, whatever is drawn there.
class Game_Rts_Figure : public Node {
public:
    /// A shot.
    explicit Game_Rts_Figure(std::shared_ptr<const Game_Rts_Unit> unit);
    explicit Game_Rts_Figure(const std::shared_ptr<const Game_Rts_Char>& fighter);

    /// Catches up with the unit's place, gait and statuses.
    void update();
    void select(bool selected);
    /// For a monster that fights on the mercenaries' side.
    void turnAround();

    void animAttack();
    /// The figure removes itself when it has fallen.
    void animDEATH();

private:
    void animHit();

    std::shared_ptr<const Game_Rts_Unit> myUnit;
    const Game_Rts_Char* myFighter = nullptr; ///< the same unit, unless it is a shot
    Game_Rts_Char::Anim myAnim = Game_Rts_Char::ANIM_STAND;
    Ref<Node> umc;
    Ref<Clip> mc;
};
