/*
 * Turns a room's plan into lists of pictures, each listed after those it may cover. floor() goes
 * by the style: nine ground tiles, platforms joined by bridges, or a fixed pair of pictures. Both
 * of the first two take their ground from groundOf(), which draws from a generator passed by
 * reference, so the order in which sectors are visited decides which corner gets which picture.
 * cover() draws nothing and follows from the seam table and the sectors.
 */
#include "world/Room_Scenery.h"

#include "world/Room_Sectors.h"
#include "world/Tile_Set.h"

namespace {

using enum Room_Sectors::Sector;
using Sector = Room_Sectors::Sector;
using Pieces = Game_Room::Pieces;

// The pictures of a family, by number.
constexpr int cornerTiles[] = {1, 3, 7, 9};
// The number tells a kind, not a place: NORTH and SOUTH both take 2 when open and 8 when closed,
// WEST and EAST take 4 and 6.
constexpr int OPEN_V = 2;
constexpr int OPEN_H = 4;
constexpr int CENTRE_TILE = 5;
constexpr int CLOSED_H = 6;
constexpr int CLOSED_V = 8;

// By sector.
constexpr Point tilePlaces[] = {{0, 0},     {288, 0}, {448, 0},   {0, 192},  {288, 192},
                                {448, 192}, {0, 288}, {288, 288}, {448, 288}};
constexpr Point platformPlaces[] = {{64, 64},   {288, 64}, {448, 64},  {64, 192}, {288, 192},
                                    {448, 192}, {64, 288}, {288, 288}, {448, 288}};
// Corners and the centre have no entry, as Room_Sectors opens none but the four sides.
constexpr Point bridgePlaces[] = {{}, {288, -96}, {}, {-128, 192}, {}, {672, 192}, {}, {288, 416}, {}};

constexpr double MIDDLE_ROW_DEPTH = 96;
constexpr double OUTER_ROW_DEPTH = 128;

/// A strip over the place where the walls of two sectors meet, or the two edges of one corner.
struct Seam {
    Sector first, second;
    std::string_view Tile_Set::Cover::*art;
    Point at;
    /// Where it lies when both sectors are filled. A filled corner is one piece and has no seam of its own.
    Point whenFat{};
};

constexpr auto VERTICAL = &Tile_Set::Cover::vertical;
constexpr auto HORIZONTAL = &Tile_Set::Cover::horizontal;

constexpr Seam seams[] = {
    {NW, NW, VERTICAL, {64, -224}},
    {NW, NORTH, VERTICAL, {288, -224}, {288, -96}},
    {NORTH, NE, VERTICAL, {448, -224}, {448, -96}},
    {NE, NE, VERTICAL, {672, -224}},
    {NW, WEST, HORIZONTAL, {-288, 192}, {-64, 192}},
    {NE, EAST, HORIZONTAL, {672, 192}, {448, 192}},
    {WEST, SW, HORIZONTAL, {-288, 320}, {-64, 320}},
    {EAST, SE, HORIZONTAL, {672, 320}, {448, 320}},
    {SW, SW, HORIZONTAL, {-288, 480}},
    {SW, SOUTH, VERTICAL, {288, 416}, {288, 288}},
    {SOUTH, SE, VERTICAL, {448, 416}, {448, 288}},
    {SE, SE, HORIZONTAL, {672, 480}},
};

constexpr bool inMiddleRow(Sector sector) {
    return sector == WEST || sector == CENTRE || sector == EAST;
}

constexpr bool inMiddleColumn(Sector sector) {
    return sector == NORTH || sector == CENTRE || sector == SOUTH;
}

std::string picture(std::string_view family, int number) {
    return std::string(family) + "_0" + std::to_string(number);
}

/// A corner takes one draw.
std::string groundOf(Sector sector, const Tile_Set::Ground& ground, const Room_Sectors& sectors,
                     Park_Miller& generator) {
    const bool hasPath = sectors.isOpen(sector) && !ground.pathless;
    // A pathless centre falls through to the middle row and gets CLOSED_H.
    if (sector == CENTRE && !ground.pathless)
        return picture(ground.family, CENTRE_TILE);
    if (inMiddleRow(sector))
        return picture(ground.family, hasPath ? OPEN_H : CLOSED_H);
    if (inMiddleColumn(sector))
        return picture(ground.family, hasPath ? OPEN_V : CLOSED_V);
    // With oneCorner the range shrinks to 0, which gives picture 1, but the draw is still taken.
    const int variant = generator.nextIntRange(0, ground.oneCorner ? 0 : 3);
    return picture(ground.corners.empty() ? ground.family : ground.corners, cornerTiles[variant]);
}

Pieces tiles(const Tile_Set& set, const Room_Sectors& sectors, int seed) {
    Park_Miller generator(seed);
    Pieces floor;
    for (const Sector sector : {NW, NE, SW, SE, CENTRE, NORTH, SOUTH, EAST, WEST})
        floor.push_back({groundOf(sector, set.ground, sectors, generator), tilePlaces[sector]});
    return floor;
}

/// From north to south, so that each platform hides the underside of the one behind it.
Pieces platforms(const Tile_Set& set, const Room_Sectors& sectors) {
    const Tile_Set::Platforms& art = set.platforms;
    // Goes on from the sectors' own draws, so the seed given to floor() plays no part here.
    Park_Miller generator = sectors.generator();
    Pieces floor = {{std::string(set.background)}};
    const auto bridge = [&](Sector side) {
        if (sectors.isOpen(side))
            floor.push_back({std::string(inMiddleRow(side) ? art.bridgeH : art.bridgeV), bridgePlaces[side]});
    };

    for (const Sector sector : {NW, NORTH, NE, WEST, CENTRE, EAST, SW, SOUTH, SE}) {
        // A filled corner is skipped together with its draw, so the corners after it get earlier
        // draws than they otherwise would. The centre is laid whatever its kind.
        if (sector != CENTRE && sectors.isFat(sector))
            continue;
        // The south bridge starts at (288, 416), exactly where the underside of its platform lies,
        // so it has to come after it. The other bridges go beneath their platforms.
        if (sector != SOUTH)
            bridge(sector);
        const Point at = platformPlaces[sector];
        // The underside starts where the next row does: NW at 64 + 128 = 192, WEST at 192 + 96 =
        // 288.
        const Point depth = {0, inMiddleRow(sector) ? MIDDLE_ROW_DEPTH : OUTER_ROW_DEPTH};
        floor.push_back({std::string(inMiddleColumn(sector) ? art.lowSmall : art.lowBig), at + depth});
        floor.push_back({groundOf(sector, set.ground, sectors, generator), at});
        if (sector == SOUTH)
            bridge(sector);
    }
    return floor;
}

} // namespace

Pieces Room_Scenery::floor(const Tile_Set& set, const Room_Sectors& sectors, int seed) {
    switch (set.style) {
    case Tile_Set::Style::River: return platforms(set, sectors);
    case Tile_Set::Style::Bridge: return {{std::string(set.background)}, {"mcBridgeFloor"}};
    default: return tiles(set, sectors, seed);
    }
}

Pieces Room_Scenery::cover(const Tile_Set& set, const Room_Sectors& sectors) {
    Pieces cover;
    for (const Seam& seam : seams) {
        const std::string art(set.cover.*seam.art);
        if (art.empty() || sectors.isOpen(seam.first) || sectors.isOpen(seam.second))
            continue;
        // If NW alone is filled, its seam with NORTH lies at (288, -224); if both are, it moves
        // down to (288, -96). A corner's seam with itself is dropped once the corner is filled.
        if (!sectors.isFat(seam.first) || !sectors.isFat(seam.second))
            cover.push_back({art, seam.at});
        else if (seam.first != seam.second)
            cover.push_back({art, seam.whenFat});
    }
    return cover;
}
