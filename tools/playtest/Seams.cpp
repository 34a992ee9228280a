#include "playtest/Seams.h"

#include "core/Game_System.h"
#include "playtest/RoomCell.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DrawList.h"
#include "runtime/display/Picture.h"
#include "world/DB_Room.h"
#include "world/Game_DCell.h"
#include "world/Game_Room.h"
#include "world/TileIds.h"
#include "world/Tile_Set.h"
#include "world/screens/Room_View.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr int WIDTH = Game_System::ROOM_PIXEL_WIDTH;
constexpr int HEIGHT = Game_System::ROOM_PIXEL_HEIGHT;
constexpr Rgb WHITE = 0xffffff;
constexpr int HALF_OPAQUE = 128;
/// Fainter than this is the soft edge of a glow or a shade.
constexpr int SEEN = 16;
constexpr int LAST_ID = 999;
constexpr int CHEST = 32;

/// How high a wall's face stands: the last rows of its box.
constexpr int FACE = 32;
/// The rows above the face that are left out of a piece's top, where a face may begin to show.
constexpr int TOP_MARGIN = 8;
/// The columns at a side of a box where a straight end of its art is looked for.
constexpr int EDGE = 2;
/// A band shows a face when this share of it has colours that its top does not.
constexpr double FACE_SHARE = 0.2;
/// The least of a joint or a side that is judged: a few pixels are no seam.
constexpr int LEAST_RUN = 8;
/// Of the colours of a top, those that fill less than this share of it are taken for chance.
constexpr double RARE_COLOUR = 0.002;
/// How far the colours of a decoration stand from the bare ground, summed over red, green and blue.
constexpr int DECORATION_CONTRAST = 48;
/// Colours this near are the same ground.
constexpr int SAME_GROUND = 24;
/// Fewer pixels than this are a speck, not a decoration.
constexpr int LEAST_DECORATION = 40;
/// A decoration is under a wall when this many of its pixels lie inside the wall's box and as many outside.
constexpr int LEAST_SHOWN = 8;

/// The walls of the sheets drawn as rock, ice or trees, which are to end unevenly where they meet the floor; the others
/// are built, and may end in a straight line.
constexpr std::string_view NATURAL[] = {"mcCave",       "mcBeach", "mcDesert", "mcBarrens", "mcMntn1",
                                        "mcIcecave",    "mcMine",  "mcSnow",   "mcForest",  "mcDeadForest",
                                        "mcHighForest", "mcCliff", "mcAbyss"};

/// The sheets whose props, the pictures that stand in the room away from its edge, are rock, ice or trees; the
/// props of the others are built, with straight sides.
constexpr std::string_view NATURAL_PROPS[] = {"mcAbyss",      "mcBarrens",    "mcBeach",  "mcCave",
                                              "mcCliff",      "mcDeadForest", "mcDesert", "mcForest",
                                              "mcHighForest", "mcIcecave",    "mcMntn1",  "mcSnowForest"};
/// The props of a sheet: the middle one, drawn with its back where a small one stands against it, and the small one.
constexpr std::string_view PROPS[] = {"Mid", "MidSmall"};

bool isNaturalProp(std::string_view clip) {
    return std::ranges::any_of(NATURAL_PROPS, [clip](std::string_view sheet) {
        return clip.starts_with(sheet) &&
               std::ranges::find(PROPS, clip.substr(sheet.size())) != std::ranges::end(PROPS);
    });
}

/// How far a prop's art may rise above its box: its canvas.
constexpr int RISE = 32;
/// A prop's art that runs along a side of its canvas for longer than this is cut straight there. A rounded outline
/// that grazes the side, as a small boulder's or a cactus's, lies in its last 2 lines for 3 to 5 pixels; a pile of
/// boulders or a drift of snow cut off by the canvas, for 10 and more.
constexpr int PROP_CUT = 8;

bool isNatural(std::string_view clip) {
    return std::ranges::any_of(NATURAL, [clip](std::string_view sheet) {
        return clip.starts_with(sheet) && clip.size() > sheet.size() &&
               std::isupper(static_cast<unsigned char>(clip[sheet.size()]));
    });
}

struct Box {
    int left, top, right, bottom;

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool meets(const Box& other) const {
        return left < other.right && right > other.left && top < other.bottom && bottom > other.top;
    }
    bool holds(const Box& other) const {
        return left <= other.left && right >= other.right && top <= other.top && bottom >= other.bottom;
    }
};

Box boxOf(const Game_DWall& wall) {
    return {wall.getSLeft(), wall.getSTop(), wall.getSRight(), wall.getSBottom()};
}

/// What something is known by in the caches: names and numbers, one after the other.
struct Key {
    std::string bytes;

    Key& operator<<(int number) {
        bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
        return *this;
    }
    Key& operator<<(std::string_view name) {
        bytes.append(name);
        bytes.push_back('\0');
        return *this;
    }
    Key& operator<<(const Box& box) { return *this << box.left << box.top << box.right << box.bottom; }
};

std::string keyOf(const Game_DWall& wall) {
    Key key;
    key << wall.mc() << boxOf(wall);
    if (const std::optional<Rect> shown = wall.visiblePart())
        key << static_cast<int>(shown->x) << static_cast<int>(shown->y) << static_cast<int>(shown->width)
            << static_cast<int>(shown->height);
    // A piece is drawn after where the others meet it.
    const Game_DWall::Joints& joints = wall.joints();
    for (const auto* spans : {&joints.above, &joints.below, &joints.left, &joints.right, &joints.props,
                              &joints.propsBelow, &joints.flank, &joints.beneath, &joints.standing}) {
        key << static_cast<int>(spans->size());
        for (const Game_DWall::Span& span : *spans)
            key << span.from << span.to;
    }
    key << static_cast<int>(joints.open.size());
    for (const int end : joints.open)
        key << end;
    for (const auto* besides : {&wall.beside(), &wall.tucked()}) {
        key << static_cast<int>(besides->size());
        for (const Game_DWall::Beside& beside : *besides)
            key << beside.clip << beside.x << beside.y << beside.rows.from << beside.rows.to << (beside.onLeft ? 1 : 0);
    }
    for (const Game_DWall::Under& under : wall.under())
        key << under.clip << under.x << under.y << under.height << static_cast<int>(under.side) << under.span.from
            << under.span.to << (under.faceGone ? 1 : 0);
    return std::move(key.bytes);
}

std::string keyOf(std::string_view layer, const Game_Room::Piece& piece) {
    Key key;
    key << layer << piece.art << static_cast<int>(piece.at.x) << static_cast<int>(piece.at.y);
    return std::move(key.bytes);
}

std::array<int, 3> colourOf(std::uint32_t pixel) {
    const int alpha = static_cast<int>(pixel >> 24);
    if (alpha == 0)
        return {0, 0, 0};
    const auto channel = [&](int shift) {
        return std::min(255, static_cast<int>((pixel >> shift) & 0xff) * 255 / alpha);
    };
    return {channel(16), channel(8), channel(0)};
}

int distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

/// Colours by their first four bits of each channel.
constexpr int BINS = 16 * 16 * 16;
int binOf(const std::array<int, 3>& colour) {
    return (colour[0] >> 4) * 256 + (colour[1] >> 4) * 16 + (colour[2] >> 4);
}

/// Over what lies beneath: both premultiplied.
std::uint32_t over(std::uint32_t top, std::uint32_t beneath) {
    const int keep = 255 - static_cast<int>(top >> 24);
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const int value =
            static_cast<int>((top >> shift) & 0xff) + static_cast<int>((beneath >> shift) & 0xff) * keep / 255;
        result |= static_cast<std::uint32_t>(std::min(255, value)) << shift;
    }
    return result;
}

/// The sides of a room written as for `open room`; every set of them.
std::vector<std::string> allExits() {
    constexpr std::string_view letters = "ENWS";
    std::vector<std::string> all;
    for (int set = 0; set < 16; ++set) {
        std::string exits;
        for (int side = 0; side < 4; ++side)
            if (set & (1 << side))
                exits += letters[side];
        all.push_back(exits);
    }
    return all;
}

/// The tunnel's north and south walls are drawn from one of two pictures, by chance: a room with each.
std::vector<Game_Room> withEachLook(Game_Room room) {
    const auto varies = [](const Game_DWall& wall) { return wall.mc() == "mcTunnelV" || wall.mc() == "mcTunnelV2"; };
    if (std::ranges::none_of(room.walls, varies))
        return {std::move(room)};
    std::vector<Game_Room> looks;
    for (const std::string_view clip : {std::string_view("mcTunnelV"), std::string_view("mcTunnelV2")}) {
        Game_Room look = room;
        for (Game_DWall& wall : look.walls)
            if (varies(wall))
                wall =
                    Game_DWall(clip, wall.getWidth(), wall.getHeight(), wall.x, wall.y, wall.visiblePart().has_value());
        looks.push_back(std::move(look));
    }
    return looks;
}

/// The floor pictures that a tile set lays, which share its bare ground.
std::vector<std::string> groundPictures(const Tile_Set& set) {
    if (set.style == Tile_Set::Style::Bridge || set.ground.family.empty())
        return {};
    std::vector<std::string> names;
    const std::string_view corners = set.ground.corners.empty() ? set.ground.family : set.ground.corners;
    for (const int number : {1, 3, 7, 9})
        if (number == 1 || !set.ground.oneCorner)
            names.push_back(std::string(corners) + "_0" + std::to_string(number));
    for (const int number : {2, 4, 5, 6, 8})
        names.push_back(std::string(set.ground.family) + "_0" + std::to_string(number));
    return names;
}

/// Where the side of a box lies: its west and east sides, its foot and its top.
enum class Side { WEST, EAST, FOOT, TOP };

std::string nameOf(Side side) {
    switch (side) {
    case Side::WEST: return "west side";
    case Side::EAST: return "east side";
    case Side::FOOT: return "foot";
    case Side::TOP: return "top";
    }
    return {};
}

/// The line of pixels just outside a side of a box.
Box outsideOf(const Box& box, Side side) {
    switch (side) {
    case Side::WEST: return {box.left - 1, box.top, box.left, box.bottom};
    case Side::EAST: return {box.right, box.top, box.right + 1, box.bottom};
    case Side::FOOT: return {box.left, box.bottom, box.right, box.bottom + 1};
    case Side::TOP: return {box.left, box.top - 1, box.right, box.top};
    }
    return {};
}

/// Of a side of a box, the longest stretch over which the art is at least half opaque in the outermost 2 lines of
/// pixels inside it while what lies just outside is floor that nothing else covers.
template <typename Picture, typename Covered>
int longestRun(const Picture& art, const Box& box, Side side, const Covered& covered) {
    const bool across = side == Side::FOOT || side == Side::TOP;
    const int from = across ? box.left : box.top;
    const int to = across ? box.right : box.bottom;
    int longest = 0, run = 0;
    for (int along = from; along < to; ++along) {
        bool solid = false;
        for (int depth = 0; depth < EDGE && !solid; ++depth) {
            const int x = side == Side::WEST ? box.left + depth : side == Side::EAST ? box.right - 1 - depth : along;
            const int y = side == Side::TOP ? box.top + depth : side == Side::FOOT ? box.bottom - 1 - depth : along;
            solid = art.alpha(x, y) >= HALF_OPAQUE;
        }
        const int outsideX = side == Side::WEST ? box.left - 1 : side == Side::EAST ? box.right : along;
        const int outsideY = side == Side::TOP ? box.top - 1 : side == Side::FOOT ? box.bottom : along;
        run = solid && !covered(outsideX, outsideY) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

Seams::Art Seams::photograph(const Node& node) {
    // A photograph is taken on black: on white as well, what shows through tells how opaque the art is.
    DrawList onBlack;
    node.draw(onBlack, {});
    DrawList onWhite;
    onWhite.addFill({}, {0, 0, WIDTH, HEIGHT}, WHITE);
    for (const DrawCommand& command : onBlack.commands())
        onWhite.add(command);
    const Bitmap black = myPainter.photograph(onBlack, {WIDTH, HEIGHT}, 1);
    const Bitmap white = myPainter.photograph(onWhite, {WIDTH, HEIGHT}, 1);

    const auto alphaAt = [&](int x, int y) {
        const auto showingThrough = static_cast<int>(((white.row(y)[x] >> 8) & 0xff) - ((black.row(y)[x] >> 8) & 0xff));
        return std::clamp(0xff - showingThrough, 0, 0xff);
    };
    int left = WIDTH, top = HEIGHT, right = 0, bottom = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            if (alphaAt(x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    Art art;
    if (right <= left)
        return art;
    art = {left, top, right - left, bottom - top, {}};
    art.pixels.resize(static_cast<std::size_t>(art.width) * art.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const int alpha = alphaAt(x, y);
            std::uint32_t colour = black.row(y)[x] & 0xffffff;
            // The colour cannot outweigh the alpha it is multiplied by.
            for (const int shift : {0, 8, 16})
                if (static_cast<int>((colour >> shift) & 0xff) > alpha)
                    colour = (colour & ~(0xffu << shift)) | (static_cast<std::uint32_t>(alpha) << shift);
            art.pixels[static_cast<std::size_t>(y - top) * art.width + (x - left)] =
                (static_cast<std::uint32_t>(alpha) << 24) | colour;
        }
    return art;
}

void Seams::learnGround(const Tile_Set& set) {
    myGroundOf = set.id;
    myDecorations.clear();
    myGround = {};
    std::vector<Art> pictures;
    for (const std::string& name : groundPictures(set))
        pictures.push_back(photograph(*make<Clip>(name)));
    int width = 0, height = 0;
    for (const Art& picture : pictures) {
        width = std::max(width, picture.left + picture.width);
        height = std::max(height, picture.top + picture.height);
    }
    myGround = {0, 0, width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    // At each pixel, the colour that most of the pictures there come near.
    std::vector<std::array<int, 3>> colours;
    std::vector<std::uint32_t> shown;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            colours.clear();
            shown.clear();
            for (const Art& picture : pictures)
                if (picture.alpha(x, y) >= HALF_OPAQUE) {
                    colours.push_back(colourOf(picture.at(x, y)));
                    shown.push_back(picture.at(x, y));
                }
            int best = -1, bestVotes = 0;
            for (std::size_t i = 0; i < colours.size(); ++i) {
                const auto votes = std::ranges::count_if(colours, [&](const std::array<int, 3>& other) {
                    return distance(colours[i], other) <= SAME_GROUND;
                });
                if (votes > bestVotes) {
                    best = static_cast<int>(i);
                    bestVotes = static_cast<int>(votes);
                }
            }
            if (best >= 0)
                myGround.pixels[static_cast<std::size_t>(y) * width + x] = shown[best];
        }
}

const std::vector<Seams::Decoration>& Seams::decorationsOf(const std::string& picture) {
    if (const auto found = myDecorations.find(picture); found != myDecorations.end())
        return found->second;
    std::vector<Decoration>& decorations = myDecorations[picture];
    const Art art = photograph(*make<Clip>(picture));
    if (art.pixels.empty())
        return decorations;
    // What stands out from the bare ground, in pieces that touch each other; what reaches the picture's edge is part of
    // the ground's own layout, such as a path, for a decoration stays clear of the edge that it would be cut at.
    const int right = art.left + art.width;
    const int bottom = art.top + art.height;
    // What the picture is mostly made of is its own ground too, wherever the others lay something else, as where their
    // edges fall inside a larger picture.
    std::vector<int> counts(BINS, 0);
    for (int y = art.top; y < bottom; ++y)
        for (int x = art.left; x < right; ++x)
            if (art.alpha(x, y) >= HALF_OPAQUE)
                ++counts[binOf(colourOf(art.at(x, y)))];
    const auto most = static_cast<int>(std::ranges::max_element(counts) - counts.begin());
    const std::array<int, 3> own = {(most >> 8 << 4) + 8, ((most >> 4) & 0xf) * 16 + 8, (most & 0xf) * 16 + 8};
    const auto differs = [&](int x, int y) {
        const std::array<int, 3> colour = colourOf(art.at(x, y));
        return art.alpha(x, y) >= HALF_OPAQUE && myGround.alpha(x, y) >= HALF_OPAQUE &&
               distance(colour, colourOf(myGround.at(x, y))) > DECORATION_CONTRAST &&
               distance(colour, own) > DECORATION_CONTRAST;
    };
    std::vector<char> seen(static_cast<std::size_t>(art.width) * art.height, 0);
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y - art.top) * art.width + (x - art.left); };
    std::vector<std::pair<int, int>> stack;
    for (int y = art.top; y < bottom; ++y)
        for (int x = art.left; x < right; ++x) {
            if (seen[index(x, y)] || !differs(x, y))
                continue;
            Decoration decoration;
            bool atEdge = false;
            seen[index(x, y)] = 1;
            stack.assign(1, {x, y});
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                decoration.pixels.emplace_back(static_cast<std::int16_t>(px), static_cast<std::int16_t>(py));
                atEdge = atEdge || px == art.left || py == art.top || px == right - 1 || py == bottom - 1;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = px + dx, ny = py + dy;
                    if (nx < art.left || ny < art.top || nx >= right || ny >= bottom || seen[index(nx, ny)] ||
                        !differs(nx, ny))
                        continue;
                    seen[index(nx, ny)] = 1;
                    stack.emplace_back(nx, ny);
                }
            }
            if (atEdge || decoration.pixels.size() < LEAST_DECORATION)
                continue;
            decoration.bounds = {right, bottom, art.left, art.top};
            for (const auto& [px, py] : decoration.pixels)
                decoration.bounds = {
                    std::min<int>(decoration.bounds.left, px), std::min<int>(decoration.bounds.top, py),
                    std::max<int>(decoration.bounds.right, px + 1), std::max<int>(decoration.bounds.bottom, py + 1)};
            decorations.push_back(std::move(decoration));
        }
    return decorations;
}

int Seams::indexOf(const std::string& key, Layer layer, std::size_t child) {
    if (const auto found = myIndex.find(key); found != myIndex.end())
        return found->second;
    // Built only for a room that shows something new; its children are in the order of the room's lists.
    if (!myView)
        myView = make<Room_View>(*myRoom);
    const Node& node = *myView->children()[layer]->children()[child];
    myShown.push_back({photograph(node), {}, {}, {}, -1});
    return myIndex[key] = static_cast<int>(myShown.size() - 1);
}

const std::vector<bool>& Seams::topOf(int shown, Bounds box) {
    Shown& piece = myShown[static_cast<std::size_t>(shown)];
    if (!piece.top.empty())
        return piece.top;
    // The colours that fill the box above its face, each of them more than by chance.
    std::vector<int> counts(BINS, 0);
    int all = 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom - FACE - TOP_MARGIN, HEIGHT); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, WIDTH); ++x)
            if (piece.art.alpha(x, y) >= 0xc0) {
                ++counts[binOf(colourOf(piece.art.at(x, y)))];
                ++all;
            }
    piece.top.assign(BINS, false);
    for (int bin = 0; bin < BINS; ++bin)
        piece.top[bin] = counts[bin] > 0 && counts[bin] >= RARE_COLOUR * all;
    return piece.top;
}

const std::vector<int>& Seams::opaqueEdge(int shown, Bounds box, bool left) {
    Shown& piece = myShown[static_cast<std::size_t>(shown)];
    std::vector<int>& opaque = left ? piece.opaqueLeft : piece.opaqueRight;
    if (!opaque.empty())
        return opaque;
    // The art's edge may fall a pixel inside the box's.
    const int x = left ? box.left : box.right - EDGE;
    opaque.push_back(0);
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, HEIGHT); ++y) {
        bool solid = false;
        for (int column = x; column < x + EDGE; ++column)
            solid = solid || piece.art.alpha(column, y) >= HALF_OPAQUE;
        opaque.push_back(opaque.back() + (solid ? 1 : 0));
    }
    return opaque;
}

Seams::Count Seams::measure(const Game_Room& room, const Tile_Set& set, std::vector<std::string>* findings) {
    if (myGroundOf != set.id)
        learnGround(set);
    myRoom = &room;
    myView = nullptr;

    // The room as the dungeon shows it: the floor, the walls in the order drawn and the cover over them. The walls
    // are drawn by the tops of their boxes, in the order of the room's list where two tops are level.
    struct Piece {
        const Game_DWall* wall;
        int shown;
        Box box;
    };
    std::vector<Piece> pieces;
    for (const Game_DWall& wall : room.walls)
        if (!wall.mc().empty())
            pieces.push_back({&wall, indexOf(keyOf(wall), UNITS, pieces.size()), boxOf(wall)});
    std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return piece.wall->y; });
    std::vector<int> covers;
    for (std::size_t i = 0; i < room.cover.size(); ++i)
        covers.push_back(indexOf(keyOf("cover", room.cover[i]), COVER, i));
    std::vector<int> floor;
    Key roomKey;
    for (const Piece& piece : pieces)
        roomKey << piece.shown << piece.box;
    std::vector<Box> walls;
    for (const Game_DWall& wall : room.walls) {
        walls.push_back(boxOf(wall));
        roomKey << walls.back();
    }
    roomKey << -1;
    for (std::size_t i = 0; i < room.floor.size(); ++i) {
        floor.push_back(indexOf(keyOf("floor", room.floor[i]), FLOOR, i));
        roomKey << floor.back();
    }
    roomKey << -1;
    for (const int cover : covers)
        roomKey << cover;
    Count count;
    if (myOnce && !myMeasured.insert(std::move(roomKey.bytes)).second)
        return count;

    const auto note = [&](const std::string& what) {
        if (findings)
            findings->push_back(what);
    };
    const auto art = [this](int shown) -> const Art& { return myShown[static_cast<std::size_t>(shown)].art; };
    const auto bounds = [](const Box& box) { return Bounds{box.left, box.top, box.right, box.bottom}; };

    // Faces at joints: in each run of columns where another wall's box lies directly below a piece's bottom edge.
    for (const Piece& piece : pieces) {
        const Box& box = piece.box;
        const int bandTop = std::max(box.bottom - FACE, 0);
        const int bandBottom = std::min(box.bottom, HEIGHT);
        if (bandBottom - bandTop < LEAST_RUN)
            continue;
        const int first = std::max(box.left, 0);
        const int end = std::min(box.right, WIDTH);
        const auto isBelow = [&](const Piece& other) {
            return &other != &piece && other.box.top <= box.bottom && other.box.bottom > box.bottom;
        };
        std::vector<char> below(static_cast<std::size_t>(std::max(end - first, 0)), 0);
        for (const Piece& other : pieces)
            if (isBelow(other))
                for (int column = std::max(other.box.left, first); column < std::min(other.box.right, end); ++column)
                    below[column - first] = 1;
        for (int x = first; x < end;) {
            if (!below[x - first]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < end && below[x - first])
                ++x;
            if (x - start < LEAST_RUN)
                continue;
            // What the band looks like follows from the pieces beneath it and from all that is drawn in it, in order.
            std::vector<const Piece*> beneath;
            Key key;
            key << piece.shown << box << start << x;
            for (const Piece& other : pieces)
                if (isBelow(other) && other.box.left < x && other.box.right > start) {
                    beneath.push_back(&other);
                    key << other.shown << other.box;
                }
            std::vector<int> drawn;
            for (const Piece& other : pieces)
                if (art(other.shown).reaches(start, bandTop, x, bandBottom))
                    drawn.push_back(other.shown);
            for (const int cover : covers)
                if (art(cover).reaches(start, bandTop, x, bandBottom))
                    drawn.push_back(cover);
            key << -1;
            for (const int shown : drawn)
                key << shown;
            auto found = myFaces.find(key.bytes);
            if (found == myFaces.end()) {
                // A pixel is of a top when its colour fills the top of the piece or of one beneath it.
                std::vector<bool> top = topOf(piece.shown, bounds(box));
                for (const Piece* other : beneath) {
                    const std::vector<bool>& more = topOf(other->shown, bounds(other->box));
                    for (int bin = 0; bin < BINS; ++bin)
                        top[bin] = top[bin] || more[bin];
                }
                // What a prop below draws over the band, as the flame of a brazier that stands against the foot of
                // the wall, is its own and no face of this piece.
                std::vector<const Art*> propsBeneath;
                for (const Piece* other : beneath)
                    if (!other->wall->isEdge())
                        propsBeneath.push_back(&art(other->shown));
                // Where a prop stands against the top of a wall, that wall's top runs up over the prop's foot with
                // its own rim: what that wall draws above its box there is its edge, in front of the prop, and no face
                // of the prop; it hides the prop's foot as the top would.
                std::vector<const Piece*> wallsRising;
                if (!piece.wall->isEdge())
                    for (const Piece* other : beneath)
                        if (other->wall->isEdge())
                            wallsRising.push_back(other);
                int opaque = 0, faced = 0;
                for (int y = bandTop; y < bandBottom; ++y)
                    for (int column = start; column < x; ++column) {
                        if (std::ranges::any_of(propsBeneath,
                                                [&](const Art* prop) { return prop->alpha(column, y) >= SEEN; }))
                            continue;
                        if (std::ranges::any_of(wallsRising, [&](const Piece* wall) {
                                return y < wall->box.top && art(wall->shown).alpha(column, y) >= HALF_OPAQUE;
                            })) {
                            ++opaque;
                            continue;
                        }
                        std::uint32_t pixel = 0;
                        for (const int shown : drawn)
                            pixel = over(art(shown).at(column, y), pixel);
                        if (static_cast<int>(pixel >> 24) < HALF_OPAQUE)
                            continue;
                        ++opaque;
                        if (!top[binOf(colourOf(pixel))])
                            ++faced;
                    }
                found =
                    myFaces
                        .emplace(std::move(key.bytes), opaque >= LEAST_RUN * LEAST_RUN && faced > FACE_SHARE * opaque)
                        .first;
            }
            if (found->second) {
                ++count.faces;
                note("face " + std::string(piece.wall->mc()) + " at " + std::to_string(box.left) + " " +
                     std::to_string(box.top) + ", x " + std::to_string(start) + " to " + std::to_string(x) + ", over " +
                     std::string(beneath.front()->wall->mc()));
            }
        }
    }

    // Straight cuts at the sides of natural walls, where those sides meet the floor; and seams, where a natural wall
    // stands beside another wall and the art of the two leaves a gap between them, in which the floor shows.
    const auto opaqueWalls = [&](int x, int y) {
        std::uint32_t pixel = 0;
        for (const Piece& other : pieces)
            pixel = over(art(other.shown).at(x, y), pixel);
        for (const int cover : covers)
            pixel = over(art(cover).at(x, y), pixel);
        return static_cast<int>(pixel >> 24) >= HALF_OPAQUE;
    };
    for (const Piece& piece : pieces) {
        if (!piece.wall->visiblePart() || !isNatural(piece.wall->mc()))
            continue;
        const Box& box = piece.box;
        for (const bool left : {true, false}) {
            const int edge = left ? box.left : box.right - 1;
            const int outside = left ? box.left - 1 : box.right;
            if (edge < 0 || edge >= WIDTH || outside < 0 || outside >= WIDTH)
                continue;
            std::vector<std::pair<int, int>> walled;
            for (const Box& other : walls)
                if (other.left <= outside && other.right > outside)
                    walled.emplace_back(other.top, other.bottom);
            std::ranges::sort(walled);
            const std::vector<int>& opaqueBefore = opaqueEdge(piece.shown, bounds(box), left);
            const int from = std::max(box.top, 0);
            const int to = std::min(box.bottom, HEIGHT);
            int bordering = 0, opaque = 0;
            int y = from;
            const auto addFloor = [&](int until) {
                until = std::min(until, to);
                if (until > y) {
                    bordering += until - y;
                    opaque += opaqueBefore[until - from] - opaqueBefore[y - from];
                }
            };
            for (const auto& [wallTop, wallBottom] : walled) {
                addFloor(wallTop);
                y = std::max(y, std::min(wallBottom, to));
            }
            addFloor(to);
            if (bordering >= LEAST_RUN && 2 * opaque > bordering) {
                ++count.cuts;
                note("cut " + std::string(piece.wall->mc()) + " at " + std::to_string(box.left) + " " +
                     std::to_string(box.top) + ", x " + std::to_string(edge) + ", " + std::to_string(opaque) + " of " +
                     std::to_string(bordering) + " rows");
            }
            // A seam is looked for from the piece on its left.
            if (left)
                continue;
            Key key;
            key << piece.shown << edge;
            for (const Piece& other : pieces) {
                if (other.box.left <= outside && other.box.right > outside)
                    key << other.box;
                if (art(other.shown).reaches(edge, from, outside + 1, to))
                    key << other.shown;
            }
            for (const int cover : covers)
                if (art(cover).reaches(edge, from, outside + 1, to))
                    key << cover;
            auto found = mySeams.find(key.bytes);
            if (found == mySeams.end()) {
                int beside = 0, gaps = 0;
                for (int row = from; row < to; ++row)
                    if (std::ranges::any_of(pieces,
                                            [&](const Piece& other) { return other.box.contains(outside, row); })) {
                        ++beside;
                        if (!opaqueWalls(edge, row) || !opaqueWalls(outside, row))
                            ++gaps;
                    }
                found = mySeams.emplace(std::move(key.bytes), std::pair{gaps, beside}).first;
            }
            const auto [gaps, beside] = found->second;
            if (beside >= LEAST_RUN && 2 * gaps > beside) {
                ++count.cuts;
                note("seam " + std::string(piece.wall->mc()) + " at " + std::to_string(box.left) + " " +
                     std::to_string(box.top) + ", x " + std::to_string(outside) + ", " + std::to_string(gaps) + " of " +
                     std::to_string(beside) + " rows");
            }
        }
    }

    // Straight cuts of natural props by their canvas, their box and the rows above it that their art may rise into:
    // where a side of it meets the floor, and the art runs along it.
    for (const Piece& piece : pieces) {
        if (piece.wall->isEdge() || !isNaturalProp(piece.wall->mc()))
            continue;
        const Box canvas = {piece.box.left, piece.box.top - RISE, piece.box.right, piece.box.bottom};
        for (const Side side : {Side::WEST, Side::EAST, Side::FOOT, Side::TOP}) {
            const Box strip = outsideOf(canvas, side);
            Key key;
            key << piece.shown << canvas << static_cast<int>(side);
            for (const Piece& other : pieces)
                if (&other != &piece && art(other.shown).reaches(strip.left, strip.top, strip.right, strip.bottom))
                    key << other.shown;
            for (const int cover : covers)
                if (art(cover).reaches(strip.left, strip.top, strip.right, strip.bottom))
                    key << cover;
            auto found = myPropCuts.find(key.bytes);
            if (found == myPropCuts.end()) {
                const auto covered = [&](int x, int y) {
                    if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT)
                        return true;
                    std::uint32_t pixel = 0;
                    for (const Piece& other : pieces)
                        if (&other != &piece)
                            pixel = over(art(other.shown).at(x, y), pixel);
                    for (const int cover : covers)
                        pixel = over(art(cover).at(x, y), pixel);
                    return static_cast<int>(pixel >> 24) >= HALF_OPAQUE;
                };
                found =
                    myPropCuts.emplace(std::move(key.bytes), longestRun(art(piece.shown), canvas, side, covered)).first;
            }
            if (found->second > PROP_CUT) {
                ++count.cuts;
                // Where a small prop stands against its top, a middle one is drawn with its back there.
                const bool withBack =
                    !piece.wall->joints().props.empty() && Picture::exists(std::string(piece.wall->mc()) + "Back");
                note("prop cut " + std::string(piece.wall->mc()) + (withBack ? " with its back" : "") + " at " +
                     std::to_string(piece.box.left) + " " + std::to_string(piece.box.top) + ", " + nameOf(side) + ", " +
                     std::to_string(found->second) + " px");
            }
        }
    }

    // Decorations of the floor partly under a wall's box, and partly on the floor beside it, where no floor piece
    // laid later hides them.
    const std::vector<std::string> family = groundPictures(set);
    std::vector<Box> shownWalls;
    for (const Piece& piece : pieces)
        shownWalls.push_back(piece.box);
    for (std::size_t i = 0; i < room.floor.size(); ++i) {
        const Game_Room::Piece& tile = room.floor[i];
        if (std::ranges::find(family, tile.art) == family.end())
            continue;
        const int atX = static_cast<int>(tile.at.x);
        const int atY = static_cast<int>(tile.at.y);
        const std::vector<Decoration>& decorations = decorationsOf(tile.art);
        for (std::size_t d = 0; d < decorations.size(); ++d) {
            const Decoration& decoration = decorations[d];
            const Box at = {decoration.bounds.left + atX, decoration.bounds.top + atY, decoration.bounds.right + atX,
                            decoration.bounds.bottom + atY};
            Key key;
            key << floor[i] << static_cast<int>(d);
            bool meets = false, held = false;
            for (const Box& wall : shownWalls)
                if (wall.meets(at)) {
                    meets = true;
                    held = held || wall.holds(at);
                    key << wall;
                }
            if (!meets || held)
                continue;
            key << -1;
            for (std::size_t later = i + 1; later < room.floor.size(); ++later)
                if (art(floor[later]).reaches(at.left, at.top, at.right, at.bottom))
                    key << floor[later];
            auto found = myUnder.find(key.bytes);
            if (found == myUnder.end()) {
                int inside = 0, outside = 0;
                for (const auto& [px, py] : decoration.pixels) {
                    const int x = px + atX, y = py + atY;
                    if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT)
                        continue;
                    if (std::ranges::any_of(shownWalls, [&](const Box& wall) { return wall.contains(x, y); })) {
                        ++inside;
                        continue;
                    }
                    bool hidden = false;
                    for (std::size_t later = i + 1; later < room.floor.size() && !hidden; ++later)
                        hidden = art(floor[later]).alpha(x, y) >= HALF_OPAQUE;
                    if (!hidden)
                        ++outside;
                }
                found = myUnder.emplace(std::move(key.bytes), inside >= LEAST_SHOWN && outside >= LEAST_SHOWN).first;
            }
            if (found->second) {
                ++count.under;
                note("under " + tile.art + " at " + std::to_string(at.left) + " " + std::to_string(at.top) + " to " +
                     std::to_string(at.right) + " " + std::to_string(at.bottom));
            }
        }
    }

    // Walls over the chest, which lies on the floor beneath them all.
    if (!myChest) {
        Art chest = {WIDTH, HEIGHT, 0, 0, {}};
        std::vector<Art> looks;
        for (const std::string_view clip : {"mcDungeonTreasure", "mcDungeonTreasure2", "mcDungeonTreasure3"}) {
            Game_DUnit unit(clip, CHEST, CHEST);
            unit.x = Game_System::ROOM_PIXEL_WIDTH_HALF;
            unit.y = Game_System::ROOM_PIXEL_HEIGHT_HALF;
            looks.push_back(photograph(*make<Unit_Sprite>(unit)));
            chest.left = std::min(chest.left, looks.back().left);
            chest.top = std::min(chest.top, looks.back().top);
            chest.width = std::max(chest.width, looks.back().left + looks.back().width);
            chest.height = std::max(chest.height, looks.back().top + looks.back().height);
        }
        chest.width -= chest.left;
        chest.height -= chest.top;
        chest.pixels.assign(static_cast<std::size_t>(std::max(chest.width, 0)) * std::max(chest.height, 0), 0);
        for (int y = chest.top; y < chest.top + chest.height; ++y)
            for (int x = chest.left; x < chest.left + chest.width; ++x)
                if (std::ranges::any_of(looks, [&](const Art& look) { return look.alpha(x, y) >= HALF_OPAQUE; }))
                    chest.pixels[static_cast<std::size_t>(y - chest.top) * chest.width + (x - chest.left)] = 0xff000000;
        myChest = std::move(chest);
    }
    const auto overChest = [&](int index) {
        Shown& shown = myShown[static_cast<std::size_t>(index)];
        if (shown.overChest < 0) {
            shown.overChest = 0;
            for (int y = myChest->top; y < myChest->top + myChest->height && !shown.overChest; ++y)
                for (int x = myChest->left; x < myChest->left + myChest->width && !shown.overChest; ++x)
                    shown.overChest = myChest->alpha(x, y) >= HALF_OPAQUE && shown.art.alpha(x, y) >= HALF_OPAQUE;
        }
        return shown.overChest == 1;
    };
    for (const Piece& piece : pieces)
        if (overChest(piece.shown)) {
            ++count.chests;
            note("chest under " + std::string(piece.wall->mc()) + " at " + std::to_string(piece.box.left) + " " +
                 std::to_string(piece.box.top));
            break;
        }
    myView = nullptr;
    return count;
}

Seams::Count Seams::measureTileSet(const Tile_Set& set, std::vector<std::string>* findings) {
    learnGround(set);
    myOnce = true;
    Count count;
    for (int id = 0; id <= LAST_ID; ++id)
        for (const std::string& exits : allExits())
            for (const Game_Room& room : withEachLook(DB_Room::getRoom(cellWith(exits, id), set.id, false, false))) {
                std::vector<std::string> found;
                count += measure(room, set, findings ? &found : nullptr);
                for (const std::string& what : found)
                    findings->push_back((exits.empty() ? std::string("-") : exits) + " " + std::to_string(id) + " " +
                                        what);
            }
    // Pieces of one tile set come back in many rooms, those of two seldom: so the memory stays small.
    myIndex.clear();
    myShown.clear();
    myDecorations.clear();
    myFaces.clear();
    myUnder.clear();
    mySeams.clear();
    myPropCuts.clear();
    myMeasured.clear();
    myOnce = false;
    return count;
}
