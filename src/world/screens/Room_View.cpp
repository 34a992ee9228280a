#include "world/screens/Room_View.h"

#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "runtime/library/MissingAssets.h"
#include "world/Game_Room.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr Rect ROOM = {0, 0, Game_System::ROOM_PIXEL_WIDTH, Game_System::ROOM_PIXEL_HEIGHT};

/// How deep into its box an edge piece draws its rim along the top and the sides, and its face along the bottom.
constexpr double RIM = 32;
constexpr double FACE = 48;
/// How far in from an edge the plain top lies that is laid over the rim or the face where another piece meets it.
/// Whole tiles of 32, so that a pattern on the top runs on.
constexpr double ACROSS = 64;
constexpr double DOWN = 64;
constexpr double UP = 32;
/// How far in from a side that meets the floor the rim along the top still turns, under woods that stand on it.
constexpr double RIM_TURN = 24;
/// How far the rim along the top of a piece may stand above its box.
constexpr double OVERHANG = 8;
/// The rows of the face itself, which runs the same from one end of a piece to the other.
constexpr double FACE_ROWS = 32;
/// How far a wall's art may rise above its box.
constexpr int RISE = 32;

/// How wide a small prop stands.
constexpr double SMALL_WIDTH = 64;

using Span = Game_DWall::Span;

/// The lengths that a platform's underside is built of. Its first and last are its ends.
constexpr double LENGTH = 32;

/// The underside of a platform ends round where nothing goes on beside it. Where the underside of the platform
/// beside goes on from its end, it runs straight on into it: that end is drawn as one more of its own middle lengths.
void layUnderside(Node& layer, const std::string& art, Point at, Rect box, bool west, bool east) {
    if (!west && !east) {
        layer.add<Clip>(art, at.x, at.y);
        return;
    }
    const auto holder = layer.add<Node>();
    holder->moveTo(at.x, at.y);
    holder->add<Clip>(art + "/body");
    const auto end = [&](bool goesOn, const std::string& part, double from, double shift) {
        if (!goesOn) {
            holder->add<Clip>(art + part);
            return;
        }
        const auto length = holder->add<Clip>(art + "/body", shift, 0.0);
        length->mask = Rect{from - shift, box.y, LENGTH, box.height};
    };
    end(west, "/west", 0, -LENGTH);
    end(east, "/east", box.width - LENGTH, LENGTH);
    if (Picture::exists(art + "/fixtures"))
        holder->add<Clip>(art + "/fixtures");
}

void lay(const Game_Room::Pieces& pieces, Node& layer) {
    layer.mask = ROOM;
    struct Underside {
        Rect box;
        double left, right, y;
    };
    std::vector<std::optional<Underside>> undersides;
    for (const auto& [art, at] : pieces) {
        if (!Picture::exists(art + "/body")) {
            undersides.emplace_back();
            continue;
        }
        const Rect box = make<Clip>(art)->bounds();
        undersides.push_back(Underside{box, at.x, at.x + box.width, at.y});
    }
    const auto meets = [&](double y, auto&& touches) {
        return std::ranges::any_of(undersides, [&](const std::optional<Underside>& other) {
            return other && other->y == y && touches(*other);
        });
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& [art, at] = pieces[i];
        if (!undersides[i]) {
            layer.add<Clip>(art, at.x, at.y);
            continue;
        }
        const Underside& mine = *undersides[i];
        layUnderside(layer, art, at, mine.box, meets(mine.y, [&](const Underside& o) { return o.right == mine.left; }),
                     meets(mine.y, [&](const Underside& o) { return o.left == mine.right; }));
    }
}

/// Where two sets of stretches overlap, each cut to [from, to).
std::vector<Span> within(const std::vector<Span>& spans, double from, double to) {
    std::vector<Span> cut;
    for (const Span& span : spans) {
        const int start = std::max(span.from, static_cast<int>(from));
        const int end = std::min(span.to, static_cast<int>(to));
        if (start < end)
            cut.push_back({start, end});
    }
    return cut;
}

/// Takes a stretch out of those in order.
void removeSpan(std::vector<Span>& spans, int from, int to) {
    std::vector<Span> kept;
    for (const Span& span : spans) {
        if (span.from < std::min(span.to, from))
            kept.push_back({span.from, std::min(span.to, from)});
        if (std::max(span.from, to) < span.to)
            kept.push_back({std::max(span.from, to), span.to});
    }
    spans = std::move(kept);
}

/// How far apart two lamps or features stand at least.
constexpr int LAMP_GAP = 8;

/// The stretches of columns that each lamp or feature on a face covers, as its picture is drawn. What runs along
/// more than half the piece, as a hedge along its foot, is no lamp: it is cut where the face gives way.
std::vector<Span> lampsOf(const std::string& fixtures, int width) {
    const PictureAsset* picture = library().picture(fixtures);
    if (!picture || picture->file.empty() || picture->hitMask.cells.empty())
        return {};
    const HitMask& grid = picture->hitMask;
    const int rows = static_cast<int>(grid.cells.size()) / grid.columns;
    std::vector<Span> lamps;
    for (int column = 0; column < grid.columns; ++column) {
        bool drawn = false;
        for (int row = 0; row < rows && !drawn; ++row)
            drawn = grid.cells[row * grid.columns + column];
        if (!drawn)
            continue;
        const int from = static_cast<int>(picture->drawn.x) + column * HitMask::CELL;
        const int to = from + HitMask::CELL;
        if (!lamps.empty() && from - lamps.back().to < LAMP_GAP)
            lamps.back().to = to;
        else
            lamps.push_back({from, to});
    }
    std::erase_if(lamps, [width](const Span& lamp) { return 2 * (lamp.to - lamp.from) > width; });
    return lamps;
}

/// Lays a copy of the ground of a piece, taken from `shift` further in, over a part of its box.
void patch(Node& sprite, const std::string& ground, Rect area, Point shift) {
    if (area.empty())
        return;
    const auto copy = sprite.add<Clip>(ground, shift.x, shift.y);
    copy->mask = Rect{area.x - copy->x, area.y - copy->y, area.width, area.height};
}

/// How many rows the top of a piece of the edge takes to come out from its own side to a prop right beside it, and how
/// far it comes out by then: past its inset side and a little under the prop's own rounded edge.
constexpr int JUT_ROWS = 20;
constexpr double JUT = 22;
/// How far the woods' own side, which wanders within this much of the box's edge, comes out to meet a prop beside it.
constexpr double ACROSS_SIDE = 12;

/// Where a prop stands right beside a piece of the edge, the piece's side comes out to the prop, and goes back in at
/// the prop's other end, as its own outline runs rather than in a square step: each row is the piece's own side, from
/// rows where it runs straight, moved out a little further. `piece` is where the piece stands in the sprite, `columns`
/// the columns of the sprite that show it, `row` the first row of the stretch beside the prop (or the row past its
/// last), in the piece's rows, and `out` +1 or -1, the way its side comes out. With `under`, the rows go in under what
/// the sprite holds, from that place on.
void jut(Node& sprite, const std::string& ground, Point piece, double height, Span columns, int row, bool first,
         double out, std::size_t* under = nullptr, double reach = JUT) {
    for (int step = 0; step < JUT_ROWS; ++step) {
        const int at = first ? row + step : row - 1 - step;
        const double part = (step + 0.5) / JUT_ROWS;
        const int from = std::clamp(at, static_cast<int>(RIM), static_cast<int>(height - FACE) - 1);
        const auto copy = make<Clip>(ground);
        copy->moveTo(piece.x + out * reach * part * part, piece.y + at - from);
        copy->mask = Rect{columns.from - copy->x, piece.y + at - copy->y, 1.0 * columns.to - columns.from, 1};
        sprite.addChildAt(*copy, under ? (*under)++ : sprite.children().size());
    }
}

/// Whether a piece's own side stands a few pixels inside its box where it runs straight, as rock's does, so that its
/// top comes out to a prop beside it; the woods' side comes out to the box's edge of itself.
bool inset(const std::string& ground, double height, double column) {
    const auto art = make<Clip>(ground);
    for (double row = RIM; row < height - FACE; row += 4)
        if (art->hit({column, row}))
            return false;
    return true;
}

/// Whether the top that runs on over a prop ends at this x beside the floor.
bool opensAt(const Game_DWall& wall, int x) {
    return std::ranges::find(wall.joints().open, x) != wall.joints().open.end();
}

/// How far up the top of a piece is laid again where it runs on over the foot of a prop behind it: its own rim then
/// stands at the top of the corner window, over the prop's face.
constexpr double LIFT = 26;
/// The row of that top's own rim, below which the top is plain.
constexpr double RIM_ROWS = 4;

/// Over the foot of a prop that stands right against its top, the piece's top runs on up, over the prop's face, with
/// its own rim along its upper edge; where the floor lies beside it, its ends are the piece's own ends, so that it
/// stops short of the prop's side as the piece stops short of its box.
void overProp(Unit_Sprite& sprite, const Game_DWall& wall, const std::string& ground, const Span& span) {
    const double width = wall.getWidth();
    const bool openLeft = opensAt(wall, span.from);
    const bool openRight = opensAt(wall, span.to);
    const double from = span.from + (openLeft ? RIM : 0);
    const double to = span.to - (openRight ? RIM : 0);
    patch(sprite, ground, {from, -RISE, to - from, RIM + RISE}, {0, -LIFT});
    if (openLeft) {
        patch(sprite, ground, {1.0 * span.from, RIM_ROWS, RIM, RIM - RIM_ROWS}, {0, -LIFT});
        patch(sprite, ground, {1.0 * span.from, -RISE, RIM, RISE + RIM_ROWS}, {1.0 * span.from, -LIFT});
    }
    if (openRight) {
        patch(sprite, ground, {span.to - RIM, RIM_ROWS, RIM, RIM - RIM_ROWS}, {0, -LIFT});
        patch(sprite, ground, {span.to - RIM, -RISE, RIM, RISE + RIM_ROWS}, {span.to - width, -LIFT});
    }
}

/// Over a prop that stands right against its foot, the top runs on down to the prop in place of the face (the
/// joints do that); where the floor lies beside it, the face beside ends as the piece's face ends at its own sides.
void downToProp(Unit_Sprite& sprite, const Game_DWall& wall, const std::string& ground, const Span& span) {
    const double width = wall.getWidth();
    const double height = wall.getHeight();
    // The face's end, with the rim that turns up over it, and the top that runs on down beside it where the face stops
    // short of the box's side (as rock's does, by a few pixels).
    constexpr double INSET = 8;
    const double rows = FACE_ROWS + RIM_ROWS;
    if (opensAt(wall, span.from)) {
        patch(sprite, ground, {span.from - INSET, height - FACE, INSET, FACE}, {0, DOWN});
        patch(sprite, ground, {span.from - RIM, height - rows, RIM, rows}, {span.from - width, 0});
    }
    if (opensAt(wall, span.to)) {
        patch(sprite, ground, {1.0 * span.to, height - FACE, INSET, FACE}, {0, DOWN});
        patch(sprite, ground, {1.0 * span.to, height - rows, RIM, rows}, {1.0 * span.to, 0});
    }
}

/// Where another piece of the edge meets this one, its rim or face gives way to more of its top, so that the two
/// read as one mass with one face, where it meets the floor. The things that lie on the top are drawn over it all.
void join(Unit_Sprite& sprite, const Game_DWall& wall) {
    const Game_DWall::Joints& joints = wall.joints();
    const std::string groundName = std::string(wall.mc()) + "/ground";
    // Along the foot the hedge and its shade give way to whatever stands below, and where that is a piece of another
    // stuff, the thicket ends in its own leaves on that one's top.
    std::vector<Span> foot = joints.below;
    for (const Game_DWall::Under& other : wall.under())
        if (other.side == Game_DWall::Under::Side::Below)
            foot.push_back(other.span);
    std::ranges::sort(foot, {}, &Span::from);
    if ((joints.empty() && foot.empty()) || !Picture::exists(groundName))
        return;
    sprite.mc().visible = false;
    const double width = wall.getWidth();
    const double height = wall.getHeight();
    // Where the whole foot stands on another piece, the face is left out, so that none of it shows through where the
    // top laid in its place ends, at a side that meets the floor.
    const double bottom = joints.below == std::vector<Span>{{0, wall.getWidth()}} ? height - FACE : height + 2 * RISE;
    // Where the face meets another's side by side, the shade at its foot is laid once, from further in, up to the
    // joint: the rounded end of the piece's own shade stays out of the strip along that side.
    // Both draw their half of the rock that lies over the joint, or neither does.
    const std::string joint = std::string(wall.mc()) + "Joint";
    std::vector<double> seams;
    for (const Game_DWall::Joints::Seam& seam : joints.seams)
        if (Picture::exists(joint) && Picture::exists(std::string(seam.clip) + "Joint"))
            seams.push_back(seam.x);
    const auto seamAt = [&](double x) { return std::ranges::find(seams, x) != seams.end(); };
    const bool seamLeft = seamAt(0);
    const bool seamRight = seamAt(width);
    const auto drawGround = [&](Rect area) {
        const double below = std::max(area.y, height);
        if ((seamLeft || seamRight) && area.bottom() > below) {
            const double left = seamLeft ? std::max(area.x, RIM) : area.x;
            const double right = seamRight ? std::min(area.right(), width - RIM) : area.right();
            if (right > left)
                sprite.add<Clip>(groundName)->mask = Rect{left, below, right - left, area.bottom() - below};
            area.height = below - area.y;
        }
        if (!area.empty())
            sprite.add<Clip>(groundName)->mask = area;
    };
    if (joints.above.empty()) {
        drawGround({-ACROSS, -2.0 * RISE, width + 2 * ACROSS, bottom + 2 * RISE});
    } else {
        // The rim that stands above the box is left out where the piece behind goes on there, so that its top, and
        // what lies on it, shows up to this one's edge.
        drawGround({-ACROSS, 0, width + 2 * ACROSS, bottom});
        double from = -ACROSS;
        for (const Span& span : joints.above) {
            drawGround({from, -2.0 * RISE, span.from - from, 2.0 * RISE});
            from = span.to;
        }
        drawGround({from, -2.0 * RISE, width + ACROSS - from, 2.0 * RISE});
    }
    // Along the sides the top goes on to the box's edge, and so does the face, which is the same from end to end: the
    // lamps that stand against it, or the bushes along it, are drawn apart, over it.
    const std::string fixtures = std::string(wall.mc()) + "/fixtures";
    const bool hasFixtures = Picture::exists(fixtures);
    const auto alongSide = [&](const Span& span) {
        return span.to < height || hasFixtures ? span : Span{span.from, static_cast<int>(height - FACE_ROWS)};
    };
    // Over the piece behind, the top takes the place of the rim along the top, whose part above the box is left out
    // (above). Over the foot of a prop that stands right against it, the top runs on up as far as a wall's art may
    // rise.
    for (const Span& span : joints.above)
        patch(sprite, groundName, {1.0 * span.from, 0, 1.0 * span.to - span.from, RIM}, {0, -UP});
    // Beside the end of the face of the piece on top, the flank rises to the top of that face, taken from further
    // down the side, where it runs straight.
    for (const Span& span : joints.flank)
        patch(sprite, groundName, {1.0 * span.from, -FACE_ROWS, 1.0 * span.to - span.from, FACE_ROWS},
              {0, -2 * FACE_ROWS});
    for (const Span& span : joints.props)
        overProp(sprite, wall, groundName, span);
    // Under the foot of woods that stand on it, the top runs on to the box's edge, and no higher: above the box lies
    // the foot of the woods. At a side that meets the floor the rim still turns, round, under the end of the woods.
    const auto joinedAtTop = [](const std::vector<Span>& spans) {
        return std::ranges::any_of(spans, [](const Span& span) { return span.from <= 0; });
    };
    for (const Span& span : joints.beneath) {
        const double start = span.from == 0 && !joinedAtTop(joints.left) ? RIM_TURN : span.from;
        const double end = span.to == wall.getWidth() && !joinedAtTop(joints.right) ? width - RIM_TURN : span.to;
        patch(sprite, groundName, {start, 0, end - start, RIM}, {0, -UP});
    }
    // Where the face meets another's, the top, the face and the shade at its foot are all taken from further in.
    const auto sideRows = [&](const Span& span, bool seam) {
        if (seam && span.to == height)
            return std::pair{1.0 * span.from, bottom};
        const Span cut = alongSide(span);
        return std::pair{1.0 * cut.from, 1.0 * cut.to};
    };
    // Beside a prop, the side comes out to it, and goes back in past it, over a few rows at each end.
    // What is left of the stretches along the sides, where the top runs on square to the edge.
    std::vector<Span> squareLeft, squareRight;
    const auto side = [&](const Span& span, const std::vector<Span>& props, bool seam, Span columns, double out,
                          std::vector<Span>& square) {
        auto [from, to] = sideRows(span, seam);
        const bool juts = inset(groundName, height, out > 0 ? width - 3 : 2);
        for (const Span& prop : props) {
            // The woods' side, which runs out nearly to the box's edge of itself, comes out to it over the rows above
            // the prop, as the strip under the prop's side does, rather than in a square step.
            if (!juts && prop.from == span.from && prop.from - JUT_ROWS >= -RISE)
                jut(sprite, groundName, {0, 0}, height, columns, prop.from - JUT_ROWS, true, out, nullptr, ACROSS_SIDE);
            // Where the piece runs on past the prop's foot, the strip under the prop's side ends in the woods' own foot
            // (below), and so do the side's last rows beside it, over the side that runs on down.
            if (!juts && prop.to == span.to && span.to < height && to - from > RIM) {
                patch(sprite, groundName, {1.0 * columns.from, to - RIM, 1.0 * columns.to - columns.from, RIM},
                      {out * ACROSS, to - height});
                to -= RIM;
            }
            if (!juts || prop.to - prop.from < 2 * JUT_ROWS)
                continue;
            if (prop.from == span.from) {
                jut(sprite, groundName, {0, 0}, height, columns, prop.from, true, out);
                from += JUT_ROWS;
            }
            if (prop.to == span.to && span.to < height) {
                jut(sprite, groundName, {0, 0}, height, columns, prop.to, false, out);
                to -= JUT_ROWS;
            }
        }
        patch(sprite, groundName, {1.0 * columns.from, from, 1.0 * columns.to - columns.from, to - from},
              {out * ACROSS, 0});
        square.push_back({static_cast<int>(from), static_cast<int>(to)});
    };
    for (const Span& span : joints.left)
        side(span, joints.propsLeft, seamLeft, {0, static_cast<int>(RIM)}, -1, squareLeft);
    for (const Span& span : joints.right)
        side(span, joints.propsRight, seamRight, {static_cast<int>(width - RIM), static_cast<int>(width)}, 1,
             squareRight);
    for (const Span& span : joints.below)
        patch(sprite, groundName, {1.0 * span.from, height - FACE, 1.0 * span.to - span.from, FACE}, {0, DOWN});
    for (const Span& span : joints.propsBelow)
        downToProp(sprite, wall, groundName, span);
    // Where the face gives way to the top over the woods that stand below, it ends round, as where it meets the floor:
    // the top's edge turns down into it along a quarter of a circle, in bands of 2 rows.
    constexpr double RADIUS = 20;
    constexpr int BANDS = 12;
    constexpr double BAND = 2;
    const double roundTop = height - FACE_ROWS - 8;
    const auto covered = [&](const std::vector<Span>& spans, double x) {
        return std::ranges::any_of(spans, [x](const Span& span) { return span.from <= x && span.to >= x; });
    };
    for (const Span& span : joints.below) {
        const bool roundFrom =
            span.from > 0 && covered(joints.standing, span.from) && !covered(joints.below, span.from - 1);
        const bool roundTo =
            span.to < width && covered(joints.standing, span.to) && !covered(joints.below, span.to + 1);
        for (int band = 0; band < BANDS; ++band) {
            const double depth = (BANDS - band - 0.5) / BANDS;
            const double inset = std::round(RADIUS * (1 - std::sqrt(1 - depth * depth)));
            const double top = roundTop + BAND * band;
            if (roundFrom)
                patch(sprite, groundName, {span.from - inset, top, inset, BAND}, {0, DOWN});
            if (roundTo)
                patch(sprite, groundName, {1.0 * span.to, top, inset, BAND}, {0, DOWN});
        }
    }
    // In a corner of the box that meets others on both its edges, the top is taken from further in on both.
    const auto corner = [&](const std::vector<Span>& acrossSpans, double left, const std::vector<Span>& downSpans,
                            double top, double depth, Point shift) {
        for (const Span& x : within(acrossSpans, left, left + RIM))
            for (const Span& y : within(downSpans, top, top + depth))
                patch(sprite, groundName, {1.0 * x.from, 1.0 * y.from, 1.0 * x.to - x.from, 1.0 * y.to - y.from},
                      shift);
    };
    corner(joints.above, 0, squareLeft, 0, RIM, {-ACROSS, -UP});
    corner(joints.above, width - RIM, squareRight, 0, RIM, {ACROSS, -UP});
    corner(joints.beneath, 0, squareLeft, 0, RIM, {-ACROSS, -UP});
    corner(joints.beneath, width - RIM, squareRight, 0, RIM, {ACROSS, -UP});
    corner(joints.below, 0, squareLeft, height - FACE, FACE, {-ACROSS, DOWN});
    corner(joints.below, width - RIM, squareRight, height - FACE, FACE, {ACROSS, DOWN});
    // The lamps stand against the face, and go with it where the top runs on over it; one that stands across the end
    // of such a stretch is left out whole, rather than cut in two.
    if (hasFixtures) {
        std::vector<Span> kept = {{0, wall.getWidth()}};
        for (const Span& span : foot)
            removeSpan(kept, span.from, span.to);
        for (const Span& lamp : lampsOf(fixtures, wall.getWidth()))
            if (std::ranges::any_of(foot, [&](const Span& span) { return span.from < lamp.to && span.to > lamp.from; }))
                removeSpan(kept, lamp.from, lamp.to);
        for (const Span& span : kept)
            sprite.add<Clip>(fixtures)->mask =
                Rect{1.0 * span.from, -RISE, 1.0 * span.to - span.from, height + 2 * RISE};
    }
    // A rock of the mass lies over the joint of two faces, centred on it and standing on their foot: each piece draws
    // its own half of it.
    for (const double x : seams)
        sprite.add<Clip>(joint, x, height);
    sprite.add<Clip>(std::string(wall.mc()) + "/dressing");
}

/// How many rows of the foot of woods the top below runs on under, and how far it stops short of a side there.
constexpr double FOOT_ROWS = 16;
constexpr double FOOT_INSET = 32;

/// Where a piece of the edge stands on one of another stuff, as woods on a hill, it keeps its own uneven edge there,
/// and the other's top runs on under it, as if that one's box went on: its plain top, taken from whole tiles further
/// in, and its face along the foot.

void standOn(Unit_Sprite& sprite, const Game_DWall& wall) {
    using enum Game_DWall::Under::Side;
    std::size_t under = 0;
    const auto lay = [&](const std::string& ground, Point at, Rect area) {
        if (area.empty())
            return;
        const auto copy = make<Clip>(ground);
        copy->moveTo(at.x, at.y);
        copy->mask = Rect{area.x - copy->x, area.y - copy->y, area.width, area.height};
        sprite.addChildAt(*copy, under++);
    };
    for (const Game_DWall::Under& other : wall.under()) {
        const std::string ground = std::string(other.clip) + "/ground";
        if (!Picture::exists(ground))
            continue;
        const double from = other.span.from;
        const double length = other.span.to - other.span.from;
        if (other.side == Below) {
            // Only the last rows, between the leaves of the thicket's foot; at a side that meets the floor, it stops
            // short of the edge, where the thicket's own edge turns.
            const double height = wall.getHeight();
            const auto joined = [&](const std::vector<Span>& spans) {
                return std::ranges::any_of(spans, [&](const Span& span) { return span.to >= height; });
            };
            const double start = from == 0 && !joined(wall.joints().left) ? from + FOOT_INSET : from;
            const double end = other.span.to == wall.getWidth() && !joined(wall.joints().right)
                                   ? from + length - FOOT_INSET
                                   : from + length;
            lay(ground, {1.0 * other.x, other.y - DOWN}, {start, height - FOOT_ROWS, end - start, FOOT_ROWS});
            continue;
        }
        const bool onLeft = other.side == Left;
        const Point at = {other.x + (onLeft ? ACROSS : -ACROSS), 1.0 * other.y};
        const Rect band = {onLeft ? 0 : wall.getWidth() - RIM, from, RIM, length};
        // Where the other's face gives way to its top beside this piece, so does what runs on under this one.
        const double faceTop =
            other.faceGone ? std::clamp(other.y + other.height - FACE, band.y, band.bottom()) : band.bottom();
        lay(ground, at, {band.x, band.y, band.width, faceTop - band.y});
        lay(ground, {at.x, at.y + DOWN}, {band.x, faceTop, band.width, band.bottom() - faceTop});
    }
}

/// Where a crown set across a side joint stands: its foot on rows of this spacing down the room, rising this high above
/// it, and clear of the hedge along the foot of the pieces by this much.
constexpr int CROWN_SPACING = 64;
constexpr int CROWN_FOOT = 8;
constexpr int CROWN_HEIGHT = 70;
constexpr int CROWN_CLEAR = 16;
/// Where the foot of the crown lies in its picture.
constexpr Point CROWN_AT = {40, 46};

/// Where two pieces of woods stand side by side, crowns stand across the joint, each drawn by both pieces, so that the
/// rows of trees run on from one to the other rather than ending on either side of a band of thicket.
void crowns(Unit_Sprite& sprite, const Game_DWall& wall, const std::vector<Game_DWall>& walls) {
    for (const Game_DWall& other : walls) {
        if (!other.isEdge() || other.mc().empty())
            continue;
        const bool onLeft = other.getSRight() == wall.getSLeft();
        if ((!onLeft && other.getSLeft() != wall.getSRight()) ||
            (onLeft ? wall.joints().left : wall.joints().right).empty())
            continue;
        // Both draw the crown of the piece on the left.
        const std::string crown = std::string(onLeft ? other.mc() : wall.mc()) + "Crown";
        const std::string otherCrown = std::string(onLeft ? wall.mc() : other.mc()) + "Crown";
        if (!Picture::exists(crown) || !Picture::exists(otherCrown))
            continue;
        const int top = std::max(wall.getSTop(), other.getSTop()) - RISE + CROWN_HEIGHT;
        const int bottom = std::min(wall.getSBottom(), other.getSBottom()) - CROWN_CLEAR;
        const int joint = onLeft ? wall.getSLeft() : wall.getSRight();
        // Beneath the rows that lie on the piece, where it is drawn in its parts: they end on either side of it.
        const bool inParts = !wall.joints().empty() && !sprite.mc().visible;
        for (int foot = top + (((CROWN_FOOT - top) % CROWN_SPACING) + CROWN_SPACING) % CROWN_SPACING; foot <= bottom;
             foot += CROWN_SPACING) {
            const auto tree = make<Clip>(crown, joint - CROWN_AT.x - wall.x, foot - CROWN_AT.y - wall.y);
            sprite.addChildAt(*tree, inParts ? sprite.children().size() - 1 : sprite.children().size());
        }
    }
}

/// How far the face of a piece of the edge runs on under the side of the piece beside it, where its foot ends above
/// that one's foot.
constexpr double TUCK = 16;

/// Where the face of a piece beside ends against this one's side, over the floor, it runs on a little under this
/// one's side, as it runs on to its own edge, so that no floor shows between its end and this one's flank.
void tuck(Unit_Sprite& sprite, const Game_DWall& wall) {
    std::size_t under = 0;
    for (const Game_DWall::Beside& beside : wall.tucked()) {
        const std::string ground = std::string(beside.clip) + "/ground";
        if (!Picture::exists(ground))
            continue;
        const auto copy = make<Clip>(ground);
        copy->moveTo(beside.x + (beside.onLeft ? ACROSS : -ACROSS), beside.y);
        const double from = beside.onLeft ? 0 : wall.getWidth() - TUCK;
        copy->mask = Rect{from - copy->x, beside.rows.from - copy->y, TUCK, 1.0 * beside.rows.to - beside.rows.from};
        sprite.addChildAt(*copy, under++);
    }
}

/// How far the top of an edge piece runs on under the side of a prop that stands right beside it.
constexpr double UNDER = 32;

/// Where a prop stands right beside a piece of the edge wall, the piece's top runs on under the prop's own edge and
/// ends there as it ends where it meets the floor, so that no floor shows between the two.
void underlay(Unit_Sprite& sprite, const Game_DWall& prop) {
    std::size_t under = 0;
    for (const Game_DWall::Beside& beside : prop.beside()) {
        const std::string ground = std::string(beside.clip) + "/ground";
        if (!Picture::exists(ground))
            continue;
        const auto copy = make<Clip>(ground);
        copy->moveTo(beside.x + (beside.onLeft ? UNDER : -UNDER), beside.y);
        const double from = beside.onLeft ? 0 : prop.getWidth() - UNDER;
        double to = beside.rows.to;
        double top = beside.rows.from;
        // The strip comes out from the piece's side, and goes back in, as the piece's own top does beside the prop.
        const bool juts = beside.rows.to - beside.rows.from >= 2 * JUT_ROWS &&
                          inset(ground, beside.height, beside.onLeft ? beside.width - 3.0 : 2.0);
        const bool runsOn = beside.rows.to == prop.getHeight() && beside.y + beside.height > prop.getHeight();
        const Span columns = {static_cast<int>(from), static_cast<int>(from + UNDER)};
        const Point piece = {1.0 * beside.x, 1.0 * beside.y};
        const double out = beside.onLeft ? 1 : -1;
        // The woods' side runs out to the box's edge of itself: above the prop's top, over a few rows of the corner
        // window, it comes out in its own leaves to the strip beside the prop, rather than the strip starting square.
        if (!juts && beside.rows.from - JUT_ROWS >= -RISE)
            jut(sprite, ground, piece, beside.height, columns, beside.rows.from - JUT_ROWS - beside.y, true, out,
                &under, UNDER);
        if (juts) {
            jut(sprite, ground, piece, beside.height, columns, beside.rows.from - beside.y, true, out, &under);
            top += JUT_ROWS;
            if (runsOn) {
                jut(sprite, ground, piece, beside.height, columns, beside.rows.to - beside.y, false, out, &under);
                to -= JUT_ROWS;
            }
        }
        // Where the piece runs on past the prop's foot, floor lies under the foot, beside the piece: there the strip
        // ends as the piece itself ends at its own foot, level with the prop's. Where that is a face, as rock's, the
        // strip stops over it, with the rim, so that the prop's face is the only one there.
        if (!juts && runsOn) {
            copy->y = beside.rows.to - beside.height;
            if (copy->hit({from + UNDER / 2, beside.rows.to - 2.0}))
                to = beside.rows.to - FACE_ROWS + RIM_ROWS;
        }
        copy->mask = Rect{from - copy->x, top - copy->y, UNDER, to - top};
        sprite.addChildAt(*copy, under++);
    }
}

/// Where a small prop stands right against the top of a larger one, the larger one's top runs on back, under its own
/// art, over the foot of the small one, so that the two read as one mass with one face.
void back(Unit_Sprite& sprite, const Game_DWall& prop) {
    const std::string picture = std::string(prop.mc()) + "Back";
    if (prop.isEdge() || !Picture::exists(picture))
        return;
    for (const Span& span : prop.joints().props) {
        const auto art = make<Clip>(picture);
        art->x = span.from;
        art->scaleX = (span.to - span.from) / SMALL_WIDTH;
        sprite.addChildAt(*art, 0);
    }
}

} // namespace

Room_View::Room_View(const Game_Room& room) {
    takesPointer = false;
    lay(room.floor, *layerBG);
    lay(room.cover, *layerSFX);
    for (const Game_DWall& wall : room.walls) {
        if (wall.mc().empty())
            continue;
        const Ref<Unit_Sprite> sprite = addUnit(wall);
        sprite->mask = wall.visiblePart();
        join(*sprite, wall);
        standOn(*sprite, wall);
        crowns(*sprite, wall, room.walls);
        tuck(*sprite, wall);
        underlay(*sprite, wall);
        back(*sprite, wall);
        myWalls.push_back({wall, sprite});
    }
}

std::optional<Rect> Room_View::coveredPart(const Game_DUnit& unit) const {
    // A wall is drawn over those who stand higher in the room, and only what rises above its box can reach them; the
    // rim along its top, a few pixels high, hides no one.
    constexpr int STEP = 4;
    Rect part;
    for (const auto& [wall, sprite] : myWalls) {
        if (!wall.hides(unit))
            continue;
        const int top = std::max(unit.getSTop(), wall.getSTop() - RISE);
        const int bottom = std::min(unit.getSBottom(), wall.getSTop() - static_cast<int>(OVERHANG));
        const int left = std::max(unit.getSLeft(), wall.getSLeft());
        const int right = std::min(unit.getSRight(), wall.getSRight());
        const auto drawnOver = [&] {
            for (int y = top + STEP / 2; y < bottom; y += STEP)
                for (int x = left + STEP / 2; x < right; x += STEP)
                    if (sprite->hit({1.0 * x, 1.0 * y}))
                        return true;
            return false;
        };
        if (drawnOver())
            part = part.united({1.0 * wall.getSLeft(), 1.0 * wall.getSTop() - RISE, 1.0 * wall.getWidth(),
                                1.0 * wall.getHeight() + RISE});
    }
    if (part.empty())
        return std::nullopt;
    return part;
}

void Room_View::sortUnits() {
    layerUnit->sortByDepth();
}
