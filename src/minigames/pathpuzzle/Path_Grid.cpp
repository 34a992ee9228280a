/*
 * Turns a level's text into tiles and answers questions about them. Tiles lie row by row in one
 * array, and walking, finding and marking all rest on that layout and on Path_Cell::toward.
 */
#include "minigames/pathpuzzle/Path_Grid.h"

#include "runtime/Random.h"

#include <algorithm>

using enum Game_PTile::Code;

namespace {

Game_PTile tileFor(char mark) {
    // The letters stand in the order of ARROWS: 'd' is at index 1, which is NDOWN.
    if (const auto arrow = std::string_view("udlr").find(mark); arrow != std::string_view::npos)
        return {.myPath = Game_PTile::ARROWS[arrow]};
    if (const auto turn = std::string_view("UDLR").find(mark); turn != std::string_view::npos)
        return {.myPath = CONTINUE, .myEnemyPath = Game_PTile::ARROWS[turn]};
    switch (mark) {
    case 'o': return {.myPath = Game_PTile::ARROWS[Random::below(4)]};
    case '=': return {.myPath = CONTINUE};
    case 'A': return {.myPath = PORTAL1};
    case 'B': return {.myPath = PORTAL2};
    case 'S': return {.myPath = SWITCH};
    case 'X': return {.myPath = SWITCHBLOCK};
    case 'F': return {.myPath = FINISH};
    default: return {.walled = true};
    }
}

} // namespace

Path_Cell Path_Cell::toward(Game_PTile::Code direction) const {
    // Each comparison counts as 0 or 1, so NLEFT takes 1 from col, and a code such as CONTINUE
    // changes nothing.
    return {col + (direction == NRIGHT) - (direction == NLEFT), row + (direction == NDOWN) - (direction == NUP)};
}

Path_Grid::Path_Grid(const Map& map) {
    // The loops below leave out the border, which therefore stays wall.
    arrTile.fill(tileFor('.'));
    for (int col = 1; col < ROOM_WIDTH - 1; ++col)
        for (int row = 1; row < ROOM_HEIGHT - 1; ++row)
            (*this)[{col, row}] = tileFor(map[row - 1].at(col - 1));
}

Path_Cell Path_Grid::find(Game_PTile::Code code) const {
    // The reverse of operator[]: index 52 gives column 52 % 15 = 7 and row 52 / 15 = 3.
    const int index = static_cast<int>(std::ranges::find(arrTile, code, &Game_PTile::myPath) - arrTile.begin());
    return {index % ROOM_WIDTH, index / ROOM_WIDTH};
}

void Path_Grid::throwSwitch() {
    // The flag is set, not toggled, so crossing the switch again leaves the blocks open.
    for (Game_PTile& tile : arrTile)
        tile.switchBlockStatus = tile.myPath == SWITCH || tile.myPath == SWITCHBLOCK;
}

void Path_Grid::drawPlayerPath(Path_Cell from) {
    for (Game_PTile& tile : arrTile)
        tile.myPlayerPath = false;
    // A tile that is no arrow leads to itself and is already marked on the next round, which ends
    // the walk; arrows that form a circle end it the same way.
    for (Path_Cell cell = from; !(*this)[cell].myPlayerPath; cell = cell.toward((*this)[cell].myPath))
        (*this)[cell].myPlayerPath = true;
}
