#pragma once

#include "world/Game_DUnit.h"

#include <optional>

/// A piece of a room's wall, or an obstacle in it.
class Game_DWall : public Game_DUnit {
public:
    /// `corner` marks the pieces around the edge, which reach beyond the room.
    Game_DWall(std::string_view clip, int width, int height, int posX, int posY, bool corner = false);

    /// The part of the clip that shows, in its own coordinates; none for a piece that shows whole.
    std::optional<Rect> visiblePart() const;
    /// Whether the unit stands just behind it, where its art rises above its box.
    bool hides(const Game_DUnit& unit) const;

private:
    bool isCorner;
};
