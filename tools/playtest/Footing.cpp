#include "playtest/Footing.h"

#include "core/Game_System.h"
#include "playtest/RoomCell.h"
#include "runtime/display/DrawList.h"
#include "world/DB_Room.h"
#include "world/Game_DCell.h"
#include "world/screens/Room_View.h"

#include <algorithm>

namespace {

constexpr int WIDTH = Game_System::ROOM_PIXEL_WIDTH;
constexpr int HEIGHT = Game_System::ROOM_PIXEL_HEIGHT;
constexpr int GRID = Game_System::GRID;
/// The rows of a unit's box where it meets the ground.
constexpr int FEET = 8;
constexpr int HALF_OPAQUE = 128;
constexpr Rgb WHITE = 0xffffff;
constexpr int LAST_ID = 19;
/// The letters of `open room`: east, north, west, south.
constexpr std::string_view EXITS[] = {"", "ENWS", "NS", "EW"};

bool overlaps(const Game_DUnit& wall, int x, int y, int size) {
    return x < wall.getSRight() && x + size > wall.getSLeft() && y < wall.getSBottom() && y + size > wall.getSTop();
}

} // namespace

const std::vector<int>& Footing::feetCovered(const std::string& key, const Node& sprite, int size) {
    if (const auto found = myCovered.find(key); found != myCovered.end())
        return found->second;
    // A photograph is taken on black: on white as well, what shows through tells how opaque the art is.
    DrawList onBlack;
    sprite.draw(onBlack, {});
    DrawList onWhite;
    onWhite.addFill({}, {0, 0, WIDTH, HEIGHT}, WHITE);
    for (const DrawCommand& command : onBlack.commands())
        onWhite.add(command);
    const Bitmap black = myPainter.photograph(onBlack, {WIDTH, HEIGHT}, 1);
    const Bitmap white = myPainter.photograph(onWhite, {WIDTH, HEIGHT}, 1);

    // First, in each row, the opaque pixels under a box at each place of the grid; then, at each place, those of the
    // rows of its feet.
    const int columns = (WIDTH - size) / GRID + 1;
    const int rows = (HEIGHT - size) / GRID + 1;
    std::vector<int> inRow(static_cast<std::size_t>(HEIGHT) * columns);
    std::vector<int> before(WIDTH + 1);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const auto showingThrough =
                static_cast<int>(((white.row(y)[x] >> 8) & 0xff) - ((black.row(y)[x] >> 8) & 0xff));
            before[x + 1] = before[x] + (0xff - showingThrough >= HALF_OPAQUE ? 1 : 0);
        }
        for (int column = 0; column < columns; ++column)
            inRow[static_cast<std::size_t>(y) * columns + column] =
                before[column * GRID + size] - before[column * GRID];
    }
    std::vector<int>& covered = myCovered[key];
    covered.assign(static_cast<std::size_t>(rows) * columns, 0);
    for (int row = 0; row < rows; ++row)
        for (int y = row * GRID + size - FEET; y < row * GRID + size; ++y)
            for (int column = 0; column < columns; ++column)
                covered[static_cast<std::size_t>(row) * columns + column] +=
                    inRow[static_cast<std::size_t>(y) * columns + column];
    return covered;
}

Footing::Count Footing::measure(const Game_Room& room, std::vector<Place>* onScenery, int box) {
    // The room as the dungeon shows it, with the unit among its walls, so that the order is the one drawn. Walls and
    // units are sorted by the tops of their boxes, whatever their size.
    const auto view = make<Room_View>(room);
    const int size = box;
    const Game_DUnit unit("", size, size);
    const Ref<Unit_Sprite> unitSprite = view->addUnit(unit);
    struct Piece {
        const Node* sprite;
        const Game_DWall* wall;
        const std::vector<int>* covered;
    };
    std::vector<Piece> pieces;
    const std::vector<Ref<Node>>& layer = unitSprite->parent()->children();
    auto sprite = layer.begin();
    for (const Game_DWall& wall : room.walls) {
        if (wall.mc().empty())
            continue;
        const std::optional<Rect> shown = wall.visiblePart();
        const Rect cut = shown.value_or(Rect{});
        const std::string key = std::string(wall.mc()) + " " + std::to_string(wall.x) + " " + std::to_string(wall.y) +
                                " " + std::to_string(wall.getWidth()) + " " + std::to_string(wall.getHeight()) + " " +
                                std::to_string(size) +
                                (shown ? " " + std::to_string(cut.x) + " " + std::to_string(cut.y) + " " +
                                             std::to_string(cut.width) + " " + std::to_string(cut.height)
                                       : "");
        pieces.push_back({sprite->get(), &wall, &feetCovered(key, **sprite, size)});
        ++sprite;
    }

    const int columns = (WIDTH - size) / GRID + 1;
    Count count;
    std::vector<const Piece*> beneath;
    for (int y = 0; y + size <= HEIGHT; y += GRID) {
        unitSprite->y = y;
        view->sortUnits();
        beneath.clear();
        for (const Ref<Node>& drawn : layer) {
            if (drawn.get() == unitSprite.get())
                break;
            const auto piece = std::ranges::find(pieces, drawn.get(), &Piece::sprite);
            if (piece != pieces.end())
                beneath.push_back(&*piece);
        }
        for (int x = 0; x + size <= WIDTH; x += GRID) {
            const auto blocks = [&](const Game_DWall& wall) { return overlaps(wall, x, y, size); };
            if (std::ranges::any_of(room.walls, blocks))
                continue;
            ++count.free;
            for (const Piece* piece : beneath) {
                const int covered = (*piece->covered)[static_cast<std::size_t>(y / GRID) * columns + x / GRID];
                if (4 * covered > size * FEET) {
                    ++count.on;
                    if (onScenery)
                        onScenery->push_back({x, y, std::string(piece->wall->mc())});
                    break;
                }
            }
        }
    }
    return count;
}

Footing::Count Footing::measureTileSet(int tile, std::vector<std::string>* onScenery, int box) {
    Count count;
    for (int id = 0; id <= LAST_ID; ++id) {
        for (const std::string_view exits : EXITS) {
            std::vector<Place> places;
            count += measure(DB_Room::getRoom(cellWith(exits, id), tile, false, false), &places, box);
            if (onScenery)
                for (const Place& place : places)
                    onScenery->push_back((exits.empty() ? std::string("-") : std::string(exits)) + " " +
                                         std::to_string(id) + " " + std::to_string(place.x) + " " +
                                         std::to_string(place.y) + " " + place.art);
        }
    }
    // Pieces of one tile set come back in many rooms, those of two seldom: so the memory stays small.
    myCovered.clear();
    return count;
}
