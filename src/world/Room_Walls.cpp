/*
 * Turns a room's plan into the walls that stand in it. build() picks a table by style, and a Mason
 * goes through it sector by sector: fill() chooses the pieces that suit the sector's kind, and
 * place() gives each its size and art. Outdoors flank() adds the corner pieces, which depend on
 * whether neighbouring sides are open. A bridge has no use for the sectors and gets two fixed
 * railings.
 */
#include "world/Room_Walls.h"

#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "world/Room_Sectors.h"
#include "world/TileIds.h"
#include "world/Tile_Set.h"

#include <span>

namespace {

using enum Room_Sectors::Sector;
using Sector = Room_Sectors::Sector;

constexpr int C_W = 320, C_H = 224;
constexpr int H_W = 320, H_H = 128;
constexpr int V_W = 160, V_H = 224;
constexpr int M_W = 160, M_H = 96;
constexpr int MS_W = 64, MS_H = 64;
// River sides are 96 high instead of 128, so the lower row of riverPlan starts at 192 + 96 = 288,
// where the indoor one starts at 192 + 128 = 320.
constexpr int RIVER_H_H = H_H - 32;
constexpr int RAILING_H = 160;
constexpr int TUNNEL_VARIANT_PERCENT = 10;

enum Shape { NOTHING, CORNER, SIDE_H, SIDE_V, RIVER_H, MIDDLE, SMALL };

// An empty {} in the tables has the shape NOTHING and puts up no wall. A HOLE in NORTH or SOUTH
// therefore looks just like REG.
struct Piece {
    Shape shape = NOTHING;
    int x = 0;
    int y = 0;
};

/// What a sector gets for each of its kinds. All but a filled one get its edge pieces too.
struct SectorPlan {
    // No table has an entry for CENTRE, so whatever kind it draws, it gets no wall.
    Sector sector;
    // Indoors a filled NW is one corner from (-32, -32) to (288, 192), just up to the NORTH column
    // and the WEST row. Its two edge pieces reach in to 64 instead, one from above and one from
    // the left.
    Piece fat;
    Piece pillar;
    Piece hole;
    Piece edges[2];
};

/// Outdoors a closed side is flanked from end to end, and an open one only has a post where it meets another.
struct OutdoorSide {
    Sector side;
    Piece flanks[2];
    Sector neighbours[2];
    Piece posts[2];
};

// clang-format off
constexpr SectorPlan indoorPlan[] = {
    {NW,    {CORNER,  -32, -32}, {SMALL, 160, 128}, {MIDDLE,  64,  64}, {{CORNER,  -32, -160}, {CORNER, -256, -32}}},
    {NORTH, {SIDE_V,  288, -32}, {SMALL, 336, 128}, {},                 {{SIDE_V,  288, -160}}},
    {NE,    {CORNER,  448, -32}, {SMALL, 512, 128}, {MIDDLE, 512,  64}, {{CORNER,  448, -160}, {CORNER,  672, -32}}},
    {WEST,  {SIDE_H,  -32, 192}, {SMALL, 224, 224}, {MIDDLE,  64, 208}, {{SIDE_H, -256,  192}}},
    {EAST,  {SIDE_H,  448, 192}, {SMALL, 448, 224}, {MIDDLE, 512, 208}, {{SIDE_H,  672,  192}}},
    {SW,    {CORNER,  -32, 320}, {SMALL, 160, 320}, {MIDDLE,  64, 352}, {{CORNER, -256,  320}, {CORNER,  -32, 448}}},
    {SOUTH, {SIDE_V,  288, 320}, {SMALL, 336, 320}, {},                 {{SIDE_V,  288,  448}}},
    {SE,    {CORNER,  448, 320}, {SMALL, 512, 320}, {MIDDLE, 512, 352}, {{CORNER,  672,  320}, {CORNER,  448, 448}}},
};

// Borrows the top row by index, so the first three entries of indoorPlan have to stay NW, NORTH
// and NE.
constexpr SectorPlan riverPlan[] = {
    indoorPlan[0], indoorPlan[1], indoorPlan[2],
    {WEST,  {RIVER_H, -32, 192}, {SMALL, 224, 208}, {MIDDLE,  64, 192}, {{RIVER_H, -256, 192}}},
    {EAST,  {RIVER_H, 448, 192}, {SMALL, 448, 208}, {MIDDLE, 512, 192}, {{RIVER_H,  672, 192}}},
    {SW,    {CORNER,  -32, 288}, {SMALL, 160, 320}, {MIDDLE,  64, 320}, {{CORNER,  -256, 288}, {CORNER,  -32, 416}}},
    {SOUTH, {SIDE_V,  288, 288}, {SMALL, 336, 320}, {},                 {{SIDE_V,   288, 416}}},
    {SE,    {CORNER,  448, 288}, {SMALL, 512, 320}, {MIDDLE, 512, 320}, {{CORNER,   448, 416}, {CORNER,  672, 288}}},
};

// The corners have neither a filled piece nor edges here, because their walls come from
// outdoorSides. A FAT corner adds nothing of its own.
constexpr SectorPlan outdoorPlan[] = {
    {NW,    {},                  {SMALL, 160, 128}, {MIDDLE,  64,  64}, {}},
    {NORTH, {SIDE_V,  288, -32}, {SMALL, 336, 128}, {},                 {{SIDE_V,  288, -160}}},
    {NE,    {},                  {SMALL, 512, 128}, {MIDDLE, 512,  64}, {}},
    {WEST,  {SIDE_H,  -32, 192}, {SMALL, 224, 224}, {MIDDLE,  64, 192}, {{SIDE_H, -256,  192}}},
    {EAST,  {SIDE_H,  448, 192}, {SMALL, 448, 224}, {MIDDLE, 512, 192}, {{SIDE_H,  672,  192}}},
    {SW,    {},                  {SMALL, 160, 320}, {MIDDLE,  64, 320}, {}},
    {SOUTH, {SIDE_V,  288, 320}, {SMALL, 336, 320}, {},                 {{SIDE_V,  288,  448}}},
    {SE,    {},                  {SMALL, 512, 320}, {MIDDLE, 512, 320}, {}},
};

// A closed NORTH gets corners at x -32 and 448. Each is 320 wide, so they leave 288 to 448 for the
// side piece from outdoorPlan. If NORTH and WEST are both open, a post at (-256, -160) covers the
// corner between them up to (64, 64).
constexpr OutdoorSide outdoorSides[] = {
    {NORTH, {{CORNER,  -32, -160}, {CORNER,  448, -160}}, {WEST, EAST},   {{CORNER, -256, -160}, {CORNER,  672, -160}}},
    {WEST,  {{CORNER, -256,  -32}, {CORNER, -256,  320}}, {NORTH, SOUTH}, {{CORNER, -256, -160}, {CORNER, -256,  448}}},
    {EAST,  {{CORNER,  672,  -32}, {CORNER,  672,  320}}, {NORTH, SOUTH}, {{CORNER,  672, -160}, {CORNER,  672,  448}}},
    {SOUTH, {{CORNER,  -32,  448}, {CORNER,  448,  448}}, {WEST, EAST},   {{CORNER, -256,  448}, {CORNER,  672,  448}}},
};
// clang-format on

/// Puts up the walls of one room, sector by sector.
class Mason {
public:
    Mason(const Tile_Set& set, const Room_Sectors& sectors) : mySet(set), mySectors(sectors) {}

    // Hands over the collected walls by moving them out, so a Mason is good for one call. Without
    // `sides` no sector is flanked.
    std::vector<Game_DWall> build(std::span<const SectorPlan> plans, std::span<const OutdoorSide> sides = {}) {
        for (const SectorPlan& plan : plans) {
            for (const OutdoorSide& side : sides)
                if (side.side == plan.sector)
                    flank(side);
            fill(plan);
        }
        return std::move(myWalls);
    }

private:
    // The index `end` ties together a flank, the neighbour at that end and the post shared with
    // it.
    void flank(const OutdoorSide& side) {
        for (const int end : {0, 1}) {
            if (!mySectors.isOpen(side.side))
                place(side.flanks[end]);
            else if (mySectors.isOpen(side.neighbours[end]))
                place(side.posts[end]);
        }
    }

    void fill(const SectorPlan& plan) {
        switch (mySectors[plan.sector]) {
        case Room_Sectors::NONE: return;
        // Returns before the edges, since the filled piece takes their place.
        case Room_Sectors::FAT: place(plan.fat); return;
        case Room_Sectors::PIL: place(plan.pillar); break;
        case Room_Sectors::HOLE: place(plan.hole); break;
        case Room_Sectors::REG: break;
        }
        for (const Piece& edge : plan.edges)
            place(edge);
    }

    void place(const Piece& piece) {
        const auto [shape, x, y] = piece;
        const Tile_Set::Walls& art = mySet.walls;
        switch (shape) {
        case NOTHING: break;
        case CORNER: myWalls.emplace_back(art.corner, C_W, C_H, x, y, true); break;
        case SIDE_H: myWalls.emplace_back(art.sideH, H_W, H_H, x, y, true); break;
        case SIDE_V: myWalls.emplace_back(drawSideV(), V_W, V_H, x, y, true); break;
        case RIVER_H: myWalls.emplace_back("", H_W, RIVER_H_H, x, y); break;
        case MIDDLE: myWalls.emplace_back(art.middle, M_W, M_H, x, y); break;
        case SMALL: myWalls.emplace_back(art.smallMiddle, MS_W, MS_H, x, y); break;
        }
    }

    // Rolled anew for each vertical side piece, and not with the room's own generator, so two such
    // pieces in one tunnel room may differ. Other tile sets do not roll at all.
    std::string_view drawSideV() const {
        const bool varies = mySet.id == DB_Dungeon::TILE_TUNNEL && DB_Data::roll(TUNNEL_VARIANT_PERCENT);
        return varies ? "mcTunnelV2" : mySet.walls.sideV;
    }

    const Tile_Set& mySet;
    const Room_Sectors& mySectors;
    std::vector<Game_DWall> myWalls;
};

std::vector<Game_DWall> railings() {
    constexpr int width = Game_System::ROOM_PIXEL_WIDTH;
    return {{"mcBridgeHigh", width, RAILING_H, 0, 0},
            {"mcBridgeLow", width, RAILING_H, 0, Game_System::ROOM_PIXEL_HEIGHT - RAILING_H}};
}

} // namespace

std::vector<Game_DWall> Room_Walls::build(const Tile_Set& set, const Room_Sectors& sectors) {
    std::vector<Game_DWall> walls;
    switch (set.style) {
    case Tile_Set::Style::Indoor: walls = Mason(set, sectors).build(indoorPlan); break;
    case Tile_Set::Style::Outdoor: walls = Mason(set, sectors).build(outdoorPlan, outdoorSides); break;
    case Tile_Set::Style::River: walls = Mason(set, sectors).build(riverPlan); break;
    // Returns at once, so the railings are not passed to join().
    case Tile_Set::Style::Bridge: return railings();
    }
    // Runs after all pieces are up, as it works on the whole list. The corner art is handed over
    // for mixed sets alone.
    Game_DWall::join(walls, set.walls.mixed ? set.walls.corner : std::string_view{}, set.walls.cornerOnTop);
    return walls;
}
