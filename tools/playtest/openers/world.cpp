#include "core/Game_System.h"
#include "playtest/Registry.h"
#include "runtime/display/Shape.h"
#include "world/DB_Dungeon.h"
#include "world/DB_Room.h"
#include "world/Game_DDoor.h"
#include "world/Game_DHero.h"
#include "world/screens/RoomView.h"

namespace {

constexpr double ROOM_TOP = -24;

/// `exits` holds some of the letters E, N, W and S.
Game_DCell cellWith(std::string_view exits, int id) {
    constexpr std::string_view letters = "ENWS";
    Game_DCell cell(0, 0);
    cell.setID(id);
    for (int dir = 0; dir < Game_DCell::NUM_DIRECTIONS; ++dir)
        if (exits.find(letters[dir]) != std::string_view::npos)
            cell.openGateOn(dir);
    return cell;
}

/// A bare room, to judge its art by: "room 1 NE 2 chest boxes". ID, up to 999, picks its shape, and 0 is plain.
const Opener room("room TILE EXITS [ID] [start|end] [chest] [boxes]", [](Rig&, const Arguments& args) {
    const auto has = [&args](std::string_view word) { return std::ranges::find(args, word) != args.end(); };
    const Game_DCell cell = cellWith(args.word(1), args.number(2, 0));
    const Game_Room built = DB_Room::getRoom(cell, args.number(0), has("start"), has("end"));

    const auto view = make<RoomView>(built);
    view->y = ROOM_TOP;
    if (has("start") || has("end"))
        view->addToFloor(Game_DDoor(cell, has("start")));
    if (has("chest"))
        view->addToFloor({"mcDungeonTreasure", 0, 0})
            ->moveTo(Game_System::ROOM_PIXEL_WIDTH_HALF, Game_System::ROOM_PIXEL_HEIGHT_HALF);
    Game_DHero hero;
    hero.goTo(320, 224);
    view->addUnit(hero);
    view->sortByDepth();
    if (has("boxes"))
        for (const Game_DWall& wall : built.walls)
            view->add<Shape>(Rect(wall.x, wall.y, wall.getWidth(), wall.getHeight()), 0xff0000, 0.25);
    Game_System::sceneChange(*view);
});

const TableAssets dungeons("dungeons", [] {
    std::vector<std::string> names = {"mcTunnelV2"};
    for (const TileSet& set : DB_Room::tileSets()) {
        names.emplace_back(set.battleBG);
        // Enough rooms, shut and open, to meet every piece.
        for (int id = 0; id < 40; ++id) {
            const Game_Room built = DB_Room::getRoom(cellWith(id % 2 ? "ENWS" : "", id), set.id, true, false);
            for (const Game_DWall& wall : built.walls)
                names.emplace_back(wall.mc());
            for (const auto* pieces : {&built.floor, &built.cover})
                for (const Game_Room::Piece& piece : *pieces)
                    names.push_back(piece.art);
        }
    }
    for (const DB_Dungeon::FloorRow& row : DB_Dungeon::floors()) {
        names.emplace_back(DB_Dungeon::getDungeonMusic(row.dungeon));
        names.emplace_back(DB_Dungeon::getBattleMusic(row.dungeon));
    }
    std::erase(names, "");
    return names;
});

} // namespace
