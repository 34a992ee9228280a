/*
 * Copies what a shot needs from its owner, then moves it by spell.value a tick, to the right for
 * an enemy's and to the left otherwise.
 */
#include "minigames/defence/units/Game_Rts_Projectile.h"

using namespace Rts_Grid;

Game_Rts_Projectile::Game_Rts_Projectile(const Game_Rts_Char& owner, double offsetY)
    : Game_Rts_Unit{owner.spell.effect, projHitArea, owner.position + Point{0, offsetY}}, isEnemy(owner.isEnemy),
      attack(owner.attack), spell(owner.spell) {}

void Game_Rts_Projectile::moveProjectile(const Cells& grid) {
    position.x += isEnemy ? spell.value : -spell.value;
    const auto [column, lane] = pixelToGrid(position);
    const bool hasLeft = isEnemy ? position.x > ROOM_WIDTH : position.x < -GRID_SIZE;
    // Short of the left limit the column can be negative, so column 0 is tested in its place.
    if (hasLeft || (lane >= 0 && lane < GRID_HEIGHT && grid[std::max(column, 0)][lane] == WALL))
        die();
}
