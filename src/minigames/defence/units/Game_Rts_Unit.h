#pragma once

#include "runtime/Geometry.h"

#include <string_view>

/// Anything that stands or flies on a defence field, in a box of one cell.
class Game_Rts_Unit {
public:
    // The hit shapes, within that box. They set the balance: an ordinary unit never touches the next row, whereas a
    // boss is blocked, struck and shot at from the rows on either side as well.
    static constexpr Rect charHitArea = {4, 4, 40, 40};
    static constexpr Rect bossHitArea = {-16, -16, 80, 80};
    static constexpr Rect projHitArea = {12, 12, 24, 24};

    std::string_view clip;
    Rect hitArea = charHitArea;
    Point position; ///< of the box's top-left corner

    Rect hitRect() const { return {position.x + hitArea.x, position.y + hitArea.y, hitArea.width, hitArea.height}; }

    bool touches(const Rect& area) const {
        const double left = position.x + hitArea.x;
        const double top = position.y + hitArea.y;
        return top < area.y + area.height && area.y < top + hitArea.height && left < area.x + area.width &&
               area.x < left + hitArea.width;
    }
};
