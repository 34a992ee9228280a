#include "world/Game_DWall.h"

#include "core/Game_System.h"

namespace {
/// How far a wall's art may stand above its box.
constexpr double RISE = 32;
/// How far the shadow and lamplight of a piece along the top of the room may fall below its box.
constexpr double SPILL = 64;
} // namespace

Game_DWall::Game_DWall(std::string_view clip, int width, int height, int posX, int posY, bool corner)
    : Game_DUnit(clip, width, height), isCorner(corner) {
    x = posX;
    y = posY;
}

std::optional<Rect> Game_DWall::visiblePart() const {
    if (!isCorner)
        return std::nullopt;
    const Rect art = {0, -RISE, 1.0 * getWidth(), getHeight() + RISE + (y < 0 ? SPILL : 0)};
    return art.intersected(
        {-position().x, -position().y, Game_System::ROOM_PIXEL_WIDTH, Game_System::ROOM_PIXEL_HEIGHT});
}

bool Game_DWall::hides(const Game_DUnit& unit) const {
    return !mc().empty() && unit.y < y && unit.getSBottom() > y - RISE && unit.getSRight() > getSLeft() &&
           unit.getSLeft() < getSRight();
}
