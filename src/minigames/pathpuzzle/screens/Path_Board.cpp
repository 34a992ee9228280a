/*
 * Draws a Game_Path without changing it. The constructor makes one Tile for each square and one
 * clip for each unit, and refresh then copies the state of the game into them. Walls share a layer
 * with the units so that both can be sorted by depth, while the other tiles lie on a floor layer
 * beneath.
 */
#include "minigames/pathpuzzle/screens/Path_Board.h"

#include "core/DB_Data.h"

using enum Game_PTile::Code;

namespace {

constexpr double HALF_TILE = DB_Data::GRID / 2.0;

/// Arrows and lines are drawn pointing right.
double rotationOf(Game_PTile::Code direction) {
    switch (direction) {
    case NUP: return -90;
    case NDOWN: return 90;
    case NLEFT: return 180;
    default: return 0;
    }
}

std::string_view backgroundOf(const Game_PTile& tile) {
    // Indexed by myHP, from 0 to MAXHP: a fresh arrow has 5 and looks full, and so it does after
    // one visit, at 4; at 3 it turns green.
    constexpr std::string_view byWear[Game_PTile::MAXHP + 1] = {"red", "red", "yellow", "green", "full", "full"};
    switch (tile.myPath) {
    case CONTINUE: return "firewall";
    case PORTAL1:
    case PORTAL2: return "portal";
    case SWITCH: return tile.switchBlockStatus ? "switchon" : "switchoff";
    // An open block looks like a firewall, and the bot crosses it in the same way, straight on.
    case SWITCHBLOCK: return tile.switchBlockStatus ? "firewall" : "switchblock";
    default: return tile.walled ? "block" : byWear[tile.myHP];
    }
}

} // namespace

Path_Board::Tile::Tile(Path_Cell cell)
    : myBackground(add<Clip>("pathTileBG")), myLine(add<Clip>("pathTileLine", HALF_TILE, HALF_TILE)),
      myArrow(add<Clip>("pathTileArrow", HALF_TILE, HALF_TILE)) {
    moveTo(DB_Data::gridToPx(cell.col), DB_Data::gridToPx(cell.row));
}

void Path_Board::Tile::refreshGFX(const Game_PTile& tile) {
    // The exchange stores the new state and returns the old one, so a tile that has not changed
    // since the last refresh is not redrawn.
    if (std::exchange(myShown, tile) == tile)
        return;
    myBackground->gotoAndStop(backgroundOf(tile));
    myLine->rotation = myArrow->rotation = rotationOf(tile.myPath);
    if (tile.clickable()) {
        myLine->gotoAndStop(tile.myPlayerPath ? "on" : "off");
        myArrow->gotoAndStop("point");
    } else {
        myLine->gotoAndStop("none");
        myArrow->gotoAndStop(tile.myPath == FINISH ? "finish" : "none");
    }
}

Path_Board::Path_Board(const Game_Path& game) : myGame(game) {
    x = OFFSET;
    hitAsWhole = true;
    const auto layerFloor = add<Node>();
    layerUnits = add<Node>();
    // The order must be that of the grid's array, row by row, because refresh pairs views and
    // tiles by position alone.
    for (int row = 0; row < Path_Grid::ROOM_HEIGHT; ++row)
        for (int col = 0; col < Path_Grid::ROOM_WIDTH; ++col) {
            const Path_Cell cell = {col, row};
            myTiles.push_back((game.grid()[cell].walled ? layerUnits : layerFloor)->add<Tile>(cell));
        }

    // The bot must come first, as refresh takes the front walker for it. The walkers point into
    // the game, so it has to outlive the board, and its lists of fires and AVs must not be
    // reallocated.
    myWalkers.push_back({&game.bot(), layerUnits->add<Clip>("Game_PPlayer")});
    for (const Game_PFire& fire : game.fires())
        myWalkers.push_back({&fire, layerUnits->add<Clip>("Game_PFire")});
    for (const Game_PAV& av : game.avs())
        myWalkers.push_back({&av, layerUnits->add<Clip>("Game_PAV")});

    myCurrentTileSprite = add<Clip>("pathTileArrow");
    myCurrentTileSprite->gotoAndStop("highlight");
    refresh();
}

void Path_Board::refresh() {
    auto view = myTiles.begin();
    for (const Game_PTile& tile : myGame.grid())
        (*view++)->refreshGFX(tile);

    for (const auto& [unit, clip] : myWalkers) {
        clip->moveTo(unit->position());
        layerUnits->addChild(*clip); // in front of the walls of its own row
    }
    if (myGame.bot().getFailStatus() != Game_PPlayer::NONE)
        myWalkers.front().clip->gotoAndStop("broken");
    layerUnits->sortByDepth();

    const auto& picked = myGame.selection();
    myCurrentTileSprite->visible = picked.has_value();
    if (picked) {
        // The highlight belongs to the board and not to a tile, so it needs the tile's corner plus
        // the half tile at which a tile sets its own arrow.
        myCurrentTileSprite->moveTo(DB_Data::gridToPx(picked->cell.col) + HALF_TILE,
                                    DB_Data::gridToPx(picked->cell.row) + HALF_TILE);
        // Uses the direction stored at the pick, which stays the same even if an AV turns the
        // arrow meanwhile.
        myCurrentTileSprite->rotation = rotationOf(picked->direction);
    }
}
