#include "world/screens/Room_View.h"

#include "runtime/display/DrawList.h"
#include "runtime/render/Painter.h"
#include "support/OnScreen.h"
#include "world/DB_Room.h"
#include "world/Game_DCell.h"
#include "world/Game_DHero.h"
#include "world/TileIds.h"

#include <cstdlib>

namespace {

using Room_Walls_Drawn = OnScreen;
using enum DB_Dungeon::Tile;
using enum Game_DCell::Direction;

Game_Room roomOf(int tile, int id, std::initializer_list<int> gates = {}) {
    Game_DCell cell(0, 0);
    cell.setID(id);
    for (const int gate : gates)
        cell.openGateOn(gate);
    return DB_Room::getRoom(cell, tile, false, false);
}

/// The share of the pixels of a band of the room, as drawn, of which `counts` holds (red, green, blue).
template <class Test>
double shareOf(const Room_View& view, Rect band, Test counts) {
    DrawList list;
    view.draw(list, {});
    Painter painter;
    const Bitmap picture = painter.photograph(list, {Game_System::ROOM_PIXEL_WIDTH, Game_System::ROOM_PIXEL_HEIGHT}, 1);
    int hits = 0;
    int all = 0;
    for (int y = static_cast<int>(band.y); y < band.bottom(); ++y) {
        for (int x = static_cast<int>(band.x); x < band.right(); ++x) {
            const std::uint32_t pixel = picture.row(y)[x];
            hits += counts(static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                           static_cast<int>(pixel & 0xff))
                        ? 1
                        : 0;
            ++all;
        }
    }
    return 1.0 * hits / all;
}

/// As dark as a wall's face.
double darkShare(const Room_View& view, Rect band) {
    return shareOf(view, band, [](int red, int green, int blue) { return red + green + blue < 300; });
}

/// The brown of the earth under a grassy platform.
double earthShare(const Room_View& view, Rect band) {
    return shareOf(view, band, [](int red, int green, int) { return red > 100 && red > green + 20; });
}

TEST_F(Room_Walls_Drawn, APlatformsUndersideEndsRoundUnlessTheNextOneGoesOn) {
    // In the swamp's room 11 nothing lies east of the centre platform: its underside rounds off before the foot of
    // its box side, where water shows.
    EXPECT_LT(earthShare(*make<Room_View>(roomOf(TILE_SWAMP, 11)), {440, 308, 8, 4}), 0.5);
    // In room 0 the south row's undersides meet at x 288 and 448 and run on into each other, with no notch between.
    const auto plain = make<Room_View>(roomOf(TILE_SWAMP, 0));
    EXPECT_GT(earthShare(*plain, {282, 430, 12, 8}), 0.9);
    EXPECT_GT(earthShare(*plain, {442, 430, 12, 8}), 0.9);
    // Its two outer ends round off.
    EXPECT_LT(earthShare(*plain, {64, 436, 6, 4}), 0.5);
    EXPECT_LT(earthShare(*plain, {666, 436, 6, 4}), 0.5);
}

/// The share of the pixels of a band of the room, as drawn, that have the colour of the pixel at `sample`, give or
/// take.
double shareLike(const Room_View& view, Rect band, Point sample) {
    DrawList list;
    view.draw(list, {});
    Painter painter;
    const Bitmap picture = painter.photograph(list, {Game_System::ROOM_PIXEL_WIDTH, Game_System::ROOM_PIXEL_HEIGHT}, 1);
    const std::uint32_t colour = picture.row(static_cast<int>(sample.y))[static_cast<int>(sample.x)];
    const auto near = [&](std::uint32_t pixel) {
        for (const int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((pixel >> shift) & 0xff) - static_cast<int>((colour >> shift) & 0xff)) > 8)
                return false;
        return true;
    };
    int alike = 0;
    int all = 0;
    for (int y = static_cast<int>(band.y); y < band.bottom(); ++y) {
        for (int x = static_cast<int>(band.x); x < band.right(); ++x) {
            alike += near(picture.row(y)[x]) ? 1 : 0;
            ++all;
        }
    }
    return 1.0 * alike / all;
}

TEST_F(Room_Walls_Drawn, AMassShowsItsFaceOnlyWhereItMeetsTheFloor) {
    // In the cave's room 11 the north-east corner stands on the east side: the rows above their joint show the top.
    // The north side beside it stands over the floor and keeps its face.
    const auto view = make<Room_View>(roomOf(TILE_CAVE, 11));
    EXPECT_LT(darkShare(*view, {480, 166, 240, 24}), 0.1);
    EXPECT_GT(darkShare(*view, {300, 166, 130, 24}), 0.3);
}

TEST_F(Room_Walls_Drawn, AWallEndsAsRockEndsWhereItsTopRunsOnOverAProp) {
    // In the cave's room 13, open on every side, the crystal props of the east stand right against the north-east
    // corner's foot and the south-east corner's top, from x 512. The north face ends a few pixels short of the prop,
    // with top beside its end, rather than running dark up to the prop's side.
    const auto view = make<Room_View>(roomOf(TILE_CAVE, 13, {DIR_NORTH, DIR_EAST, DIR_SOUTH, DIR_WEST}));
    EXPECT_GT(darkShare(*view, {490, 30, 16, 34}), 0.25);
    EXPECT_LT(darkShare(*view, {508, 30, 4, 34}), 0.05);
    // The south top runs up over the prop's face, and ends at its west as the wall itself ends, a few pixels inside the
    // prop's side, where the floor goes on, not in a square corner at the side.
    EXPECT_LT(darkShare(*view, {540, 424, 60, 16}), 0.2);
    EXPECT_GT(shareLike(*view, {512, 418, 3, 26}, {440, 430}), 0.9);
}

TEST_F(Room_Walls_Drawn, AWallsTopRunsUpOverTheFootOfASmallPropWithItsOwnRim) {
    // In the cave's room 6 a stalagmite stands right against the top of the east mass, at x 512 to 576. The top runs
    // up over its foot with the rock's dark rim along its edge, and ends rounded inside the prop's sides, where the
    // floor shows, rather than as a square slab of plain top up to y 160.
    const auto view = make<Room_View>(roomOf(TILE_CAVE, 6));
    EXPECT_GT(darkShare(*view, {536, 160, 16, 8}), 0.1);
    EXPECT_GT(shareLike(*view, {512, 160, 4, 6}, {490, 170}), 0.9);
    EXPECT_GT(shareLike(*view, {572, 160, 4, 6}, {490, 170}), 0.9);
}

TEST_F(Room_Walls_Drawn, NoFloorShowsBetweenAPropAndTheEdgeBesideIt) {
    // In room 2 the thicket in the west hole stands right against the woods along the west side: the first columns of
    // the thicket show the woods beside it running on, and no grass or earth, in green woods and in dead ones.
    EXPECT_GT(darkShare(*make<Room_View>(roomOf(TILE_FOREST, 2)), {64, 212, 2, 88}), 0.9);
    EXPECT_GT(darkShare(*make<Room_View>(roomOf(TILE_DEADFOREST, 2)), {64, 212, 2, 88}), 0.9);
}

TEST_F(Room_Walls_Drawn, WoodsComeOutToAPropBesideThemInTheirOwnLeaves) {
    // In room 4, open north and south, a thicket stands in the west hole right beside the woods, its top at y 208.
    // Above it the woods' side comes out to it round, over the rows of the corner window, so that the strip beside the
    // thicket does not start in a straight dark top with the grass right above it.
    for (const int tileSet : {TILE_FOREST, TILE_DEADFOREST}) {
        const auto view = make<Room_View>(roomOf(tileSet, 4, {DIR_NORTH, DIR_SOUTH}));
        EXPECT_GT(darkShare(*view, {58, 198, 10, 8}), 0.8) << tileSet;
        // Higher up, the side still runs as it does along the rest of the room, with the grass beside it.
        EXPECT_LT(darkShare(*view, {64, 176, 8, 6}), 0.2) << tileSet;
    }
}

TEST_F(Room_Walls_Drawn, TwoFacesSideBySideMeetUnderARockWithOneShadeAlongTheirFoot) {
    // On the beach, open to the west, the north wall's corner and the piece beside it meet at x 288, their foot at 64.
    // The sand just below the joint is shaded as the sand beside it is, with no bright gap between two rounded shade
    // ends, and a rock lies over the joint of the faces.
    const auto view = make<Room_View>(roomOf(TILE_BEACH, 0, {DIR_WEST}));
    EXPECT_GT(shareLike(*view, {280, 72, 16, 6}, {240, 74}), 0.9);
    EXPECT_GT(shareLike(*view, {280, 72, 16, 6}, {330, 74}), 0.9);
    EXPECT_GT(shareLike(*view, {284, 40, 8, 16}, {288, 48}), 0.8);
}

TEST_F(Room_Walls_Drawn, AWallComesOutToAPropBesideItAsItsOwnOutlineRuns) {
    // In the desert's room 4, open north and south, the west and east holes hold props right beside the side walls,
    // from y 192 to 288. The walls' top comes out to them round, from their own inset sides: floor still shows in the
    // last columns before the prop at its top and foot, and none along the middle of its side.
    const auto view = make<Room_View>(roomOf(TILE_DESERT, 4, {DIR_NORTH, DIR_SOUTH}));
    for (const double x : {58.0, 672.0}) {
        EXPECT_GT(shareLike(*view, {x, 193, 6, 3}, {x + 3, 186}), 0.9) << x;
        EXPECT_GT(shareLike(*view, {x, 284, 6, 3}, {x + 3, 296}), 0.9) << x;
        EXPECT_LT(shareLike(*view, {x, 230, 6, 20}, {x + 3, 186}), 0.05) << x;
    }
}

TEST_F(Room_Walls_Drawn, WoodsEndInTheirOwnLeavesOnTheHillsTheyStandOn) {
    // In the valley's room 11 the woods of the north side stand beside the north-east hill, and in the barrens' room
    // 11 the woods of the west stand on the crag below: the hill's top and the crag's run on under the uneven edge of
    // the thicket, which is not carried on, dark and straight, to the edge of its box.
    const auto valley = make<Room_View>(roomOf(TILE_VALLEY, 11));
    EXPECT_LT(darkShare(*valley, {446, 40, 2, 120}), 0.8);
    EXPECT_GT(darkShare(*valley, {436, 40, 2, 120}), 0.8);
    const auto barrens = make<Room_View>(roomOf(TILE_BARRENS, 11));
    EXPECT_LT(darkShare(*barrens, {0, 318, 40, 2}), 0.8);
    EXPECT_GT(darkShare(*barrens, {0, 300, 40, 2}), 0.8);
}

TEST_F(Room_Walls_Drawn, TreesRunOnAcrossTheJointOfTwoPiecesOfWoods) {
    // In the forest's room 11 the woods of the north side stand beside those of the north-east: crowns stand across
    // their joint at x 448, where the last crowns of the two pieces' rows used to leave a plain band of thicket.
    const auto forest = make<Room_View>(roomOf(TILE_FOREST, 11));
    const auto near = [](int value, int wanted) { return std::abs(value - wanted) < 8; };
    const auto thicket = [&](int red, int green, int blue) {
        return near(red, 0x2a) && near(green, 0x68) && near(blue, 0x48);
    };
    EXPECT_LT(shareOf(*forest, {440, 40, 16, 120}, thicket), 0.4);
}

TEST_F(Room_Walls_Drawn, ABannerIsLeftOutWholeWhereTheFaceGivesWay) {
    // In the fort's room 14 a brazier stands against the west mass's face, right of a pair of banners: the face gives
    // way to the top over the brazier, and the banners go with the face, rather than one being cut in half at x 160.
    const auto fort = make<Room_View>(roomOf(TILE_FORT, 14));
    const auto red = [](auto red, auto green, auto blue) { return red > 150 && green < 100 && blue < 110; };
    EXPECT_EQ(shareOf(*fort, {146, 270, 14, 40}, red), 0);
    // The banners of the north mass, where nothing stands against its face, still hang there.
    EXPECT_GT(shareOf(*fort, {80, 30, 80, 30}, red), 0.05);
}

TEST_F(Room_Walls_Drawn, OnlyArtThatRisesAboveAWallHidesThoseBehindIt) {
    // Rock keeps to its box; the crowns of trees rise above it. The hero stands just north of the south wall.
    Game_DHero hero;
    hero.goTo(320, 416);
    EXPECT_FALSE(make<Room_View>(roomOf(TILE_CAVE, 0))->covers(hero));
    EXPECT_TRUE(make<Room_View>(roomOf(TILE_FOREST, 0))->covers(hero));
    // His second figure shows only where the crowns may lie over him: from as high as they rise, which is below his
    // head, down across the wall that they stand on.
    const auto forest = make<Room_View>(roomOf(TILE_FOREST, 0));
    const std::optional<Rect> part = forest->coveredPart(hero);
    ASSERT_TRUE(part);
    EXPECT_GE(part->y, hero.getSTop());
    EXPECT_TRUE(part->contains({320, 447}));
    // Well away from the wall, nothing covers him.
    hero.goTo(320, 320);
    EXPECT_FALSE(forest->covers(hero));
}

} // namespace
