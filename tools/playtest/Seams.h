#pragma once

#include "runtime/render/Painter.h"
#include "world/screens/Room_View.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Node;
struct Game_Room;
struct Tile_Set;

/// Finds where a room's walls are drawn as pieces rather than as whole walls, in what the room view really draws:
/// - a face: a piece shows a face, not its top, in the 32 rows above its box's bottom edge where another wall's box
///   lies directly below;
/// - a cut: the art of a natural wall (rock, ice, trees) is opaque, at least half, over more than half of a side of
///   its box that borders floor, so that it ends in a straight line there; or a natural prop's art runs along a side
///   of its canvas, where that meets floor, for more than a few pixels;
/// - under: a decoration of the floor lies partly inside a wall's box and partly outside, on the floor;
/// - a chest: a wall's art, drawn above the chest in the middle of the room, covers some of its opaque pixels.
/// Each is counted in every room that shows it.
class Seams {
public:
    struct Count {
        int faces = 0;
        int cuts = 0;
        int under = 0;
        int chests = 0;

        Count& operator+=(const Count& more) {
            faces += more.faces;
            cuts += more.cuts;
            under += more.under;
            chests += more.chests;
            return *this;
        }
    };

    /// One room of a tile set. With `findings`, each thing counted is described there, one line each.
    Count measure(const Game_Room& room, const Tile_Set& set, std::vector<std::string>* findings = nullptr);

    /// Every room of ids 0 to 999 of a tile set, with every set of open sides; a room that comes out the same as one
    /// before it is measured once. With `findings`, each thing counted, as "EXITS ID WHAT", the exits and id those of
    /// the first room that gave it, as for `open room`.
    Count measureTileSet(const Tile_Set& set, std::vector<std::string>* findings = nullptr);

private:
    /// What a node draws in the room, premultiplied as 0xAARRGGBB, in the rectangle where it draws anything.
    struct Art {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;

        std::uint32_t at(int x, int y) const {
            x -= left;
            y -= top;
            return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<std::size_t>(y) * width + x] : 0;
        }
        int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
        bool reaches(int fromX, int fromY, int toX, int toY) const {
            return left < toX && left + width > fromX && top < toY && top + height > fromY;
        }
    };

    struct Bounds {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    /// A decoration of a floor picture: its pixels, from the picture's top left.
    struct Decoration {
        std::vector<std::pair<std::int16_t, std::int16_t>> pixels;
        Bounds bounds;
    };

    /// A wall piece, a floor picture or a cover piece where the room lays it, as drawn.
    struct Shown {
        Art art;
        /// Of a wall piece, the colours of its top, and how many rows of each side of its box, from the top, it is
        /// opaque in.
        std::vector<bool> top;
        std::vector<int> opaqueLeft;
        std::vector<int> opaqueRight;
        /// Whether it covers the chest: unknown, no or yes.
        int overChest = -1;
    };

    /// The layers of the room view.
    enum Layer { FLOOR, UNITS, COVER };
    /// Of what the room draws as the child `child` of a layer, once photographed.
    int indexOf(const std::string& key, Layer layer, std::size_t child);
    Art photograph(const Node& node);
    const std::vector<Decoration>& decorationsOf(const std::string& picture);
    void learnGround(const Tile_Set& set);
    const std::vector<bool>& topOf(int shown, Bounds box);
    const std::vector<int>& opaqueEdge(int shown, Bounds box, bool left);

    Painter myPainter;
    /// Made only when a piece of the room has not been seen yet.
    const Game_Room* myRoom = nullptr;
    Ref<Room_View> myView;

    std::unordered_map<std::string, int> myIndex;
    std::vector<Shown> myShown;
    std::unordered_map<std::string, std::vector<Decoration>> myDecorations;
    /// What most of the tile set's floor pictures show at each pixel: its bare ground.
    Art myGround;
    std::unordered_map<std::string, bool> myFaces;
    std::unordered_map<std::string, bool> myUnder;
    /// Of a side where a piece stands beside another: in how many rows the art leaves a gap, of how many.
    std::unordered_map<std::string, std::pair<int, int>> mySeams;
    /// Of a side of a natural prop's canvas, the longest run of its art along it, over floor that shows.
    std::unordered_map<std::string, int> myPropCuts;
    /// Whether a room that comes out the same as one before it counts nothing.
    bool myOnce = false;
    std::unordered_set<std::string> myMeasured;
    int myGroundOf = -1;
    /// The chest in the middle of the room, where any of its looks is opaque.
    std::optional<Art> myChest;
};
