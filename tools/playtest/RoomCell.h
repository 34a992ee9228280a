#pragma once

#include "world/Game_DCell.h"

#include <string_view>

/// A lone cell whose gates are open on the sides that `exits` names by the letters E, N, W and S, for a room of this
/// id.
inline Game_DCell cellWith(std::string_view exits, int id) {
    constexpr std::string_view letters = "ENWS";
    Game_DCell cell(0, 0);
    cell.setID(id);
    for (int dir = 0; dir < Game_DCell::NUM_DIRECTIONS; ++dir)
        if (exits.find(letters[dir]) != std::string_view::npos)
            cell.openGateOn(dir);
    return cell;
}
