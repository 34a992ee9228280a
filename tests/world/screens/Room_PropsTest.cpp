#include "core/Game_System.h"
#include "runtime/display/DrawList.h"
#include "runtime/render/Painter.h"
#include "support/OnScreen.h"
#include "world/DB_Room.h"
#include "world/Game_Room.h"
#include "world/screens/Room_View.h"

#include <set>

namespace {

using Room_Props = OnScreen;

constexpr int WIDTH = Game_System::ROOM_PIXEL_WIDTH;
constexpr int HEIGHT = Game_System::ROOM_PIXEL_HEIGHT;
/// How far a prop may rise above its box, over what stands behind it.
constexpr int RISE = 32;
/// Fainter than this is the soft edge of a shade, not art.
constexpr int SEEN = 16;

/// Where a lone prop in the middle of a room draws anything: as many pixels as lie beyond its box's sides, below it,
/// or more than RISE above it, and as many as are opaque inside its box.
struct Spread {
    int outside = 0;
    int opaqueInside = 0;
};

Spread spreadOf(Painter& painter, const std::string& clip, int width, int height, int rise = RISE) {
    constexpr int X = 288, Y = 192;
    Game_Room room;
    room.walls.emplace_back(clip, width, height, X, Y);
    const auto view = make<Room_View>(room);
    // On black and on white: what shows through tells how opaque the art is.
    DrawList onBlack;
    view->draw(onBlack, {});
    DrawList onWhite;
    onWhite.addFill({}, {0, 0, WIDTH, HEIGHT}, 0xffffff);
    for (const DrawCommand& command : onBlack.commands())
        onWhite.add(command);
    const Bitmap black = painter.photograph(onBlack, {WIDTH, HEIGHT}, 1);
    const Bitmap white = painter.photograph(onWhite, {WIDTH, HEIGHT}, 1);
    Spread spread;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const auto through = static_cast<int>(((white.row(y)[x] >> 8) & 0xff) - ((black.row(y)[x] >> 8) & 0xff));
            const int alpha = 0xff - through;
            const bool inBox = x >= X && x < X + width && y >= Y && y < Y + height;
            const bool allowed = x >= X && x < X + width && y >= Y - rise && y < Y + height;
            if (!allowed && alpha >= SEEN)
                ++spread.outside;
            if (inBox && alpha >= 0xc0)
                ++spread.opaqueInside;
        }
    return spread;
}

TEST_F(Room_Props, EveryPropKeepsWithinItsBoxAndRisesNoMoreThan32PixelsAboveIt) {
    Painter painter;
    std::set<std::string> seen;
    for (const Tile_Set& set : DB_Room::tileSets()) {
        const struct {
            std::string_view clip;
            int width, height;
        } props[] = {{set.walls.middle, 160, 96}, {set.walls.smallMiddle, 64, 64}};
        for (const auto& [clip, width, height] : props) {
            if (clip.empty() || !seen.insert(std::string(clip)).second)
                continue;
            const Spread spread = spreadOf(painter, std::string(clip), width, height);
            EXPECT_EQ(spread.outside, 0) << clip << " draws beyond its box";
            // A stand-in or an empty picture would pass the rest unseen.
            EXPECT_GT(4 * spread.opaqueInside, width * height) << clip << " draws too little of itself";
            EXPECT_FALSE(rig.missingAssets().contains(std::string(clip))) << clip;
        }
    }
    EXPECT_GE(seen.size(), 30U);
}

TEST_F(Room_Props, APedestalPropEndsOnTheFloorBeforeTheFootOfTheMiddlePropBehindIt) {
    // A small prop in the south-west or south-east sector stands 16 below the foot of the middle prop of the west or
    // east sector: rising higher, it would seem to stand in that prop's face.
    constexpr int GAP = 320 - (208 + 96);
    Painter painter;
    for (const std::string clip : {"mcFortMidSmall", "mcRuinsMidSmall", "mcTileTombMidSmall", "mcTowerMidSmall",
                                   "mcIcefortMidSmall", "mcNecroMidSmall"}) {
        const Spread spread = spreadOf(painter, clip, 64, 64, GAP);
        EXPECT_EQ(spread.outside, 0) << clip << " rises into the face of the prop behind it";
        EXPECT_GT(4 * spread.opaqueInside, 64 * 64) << clip << " draws too little of itself";
    }
}

} // namespace
