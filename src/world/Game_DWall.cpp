#include "world/Game_DWall.h"

#include "core/Game_System.h"

#include <algorithm>

namespace {
/// How far a wall's art may stand above its box.
constexpr double RISE = 32;
/// How far the shadow and lamplight of a piece along the top of the room may fall below its box.
constexpr double SPILL = 64;
} // namespace

Game_DWall::Game_DWall(std::string_view clip, int width, int height, int posX, int posY, bool corner)
    : Game_DUnit(clip, width, height), isCorner(corner) {
    x = posX;
    y = posY;
}

std::optional<Rect> Game_DWall::visiblePart() const {
    if (!isCorner)
        return std::nullopt;
    const Rect art = {0, -RISE, 1.0 * getWidth(), getHeight() + RISE + (y < 0 ? SPILL : 0)};
    return art.intersected(
        {-position().x, -position().y, Game_System::ROOM_PIXEL_WIDTH, Game_System::ROOM_PIXEL_HEIGHT});
}

bool Game_DWall::hides(const Game_DUnit& unit) const {
    return !mc().empty() && unit.y < y && unit.getSBottom() > y - RISE && unit.getSRight() > getSLeft() &&
           unit.getSLeft() < getSRight();
}

namespace {

using Span = Game_DWall::Span;

/// Adds a stretch, merging it with those it touches, and keeps them in order.
void addSpan(std::vector<Span>& spans, int from, int to) {
    if (from >= to)
        return;
    spans.push_back({from, to});
    std::ranges::sort(spans, {}, &Span::from);
    std::vector<Span> merged;
    for (const Span& span : spans) {
        if (!merged.empty() && span.from <= merged.back().to)
            merged.back().to = std::max(merged.back().to, span.to);
        else
            merged.push_back(span);
    }
    spans = std::move(merged);
}

/// Takes a stretch out.
void removeSpan(std::vector<Span>& spans, int from, int to) {
    std::vector<Span> kept;
    for (const Span& span : spans) {
        if (span.from < from)
            kept.push_back({span.from, std::min(span.to, from)});
        if (span.to > to)
            kept.push_back({std::max(span.from, to), span.to});
    }
    std::erase_if(kept, [](const Span& span) { return span.from >= span.to; });
    spans = std::move(kept);
}

/// How high a wall's face stands: the last rows of its box.
constexpr int FACE_ROWS = 32;
/// How far inside its box a natural wall's side lies where it meets the floor, with its flank: in a corner of the room,
/// the face of the piece along the top goes on that far in, under that side, so that no square end shows, and the rim
/// of the piece along the bottom begins where that side's flank ends.
constexpr int FACE_TUCK = 16;
constexpr int RIM_TUCK = 10;

} // namespace

void Game_DWall::join(std::vector<Game_DWall>& walls, std::string_view otherCorner, bool cornerOnTop) {
    for (Game_DWall& prop : walls) {
        if (prop.isCorner || prop.mc().empty())
            continue;
        prop.myBeside.clear();
        prop.myJoints = {};
        // Where another prop stands right against its top, its top runs on back under the foot of that one.
        for (const Game_DWall& other : walls)
            if (&other != &prop && !other.isCorner && !other.mc().empty() && other.getSTop() < prop.getSTop() &&
                other.getSBottom() >= prop.getSTop())
                addSpan(prop.myJoints.props, std::max(prop.getSLeft(), other.getSLeft()) - prop.x,
                        std::min(prop.getSRight(), other.getSRight()) - prop.x);
        for (const Game_DWall& edge : walls) {
            const bool onLeft = edge.getSRight() == prop.getSLeft();
            if (!edge.isCorner || edge.mc().empty() || (!onLeft && edge.getSLeft() != prop.getSRight()))
                continue;
            const int from = std::max(prop.getSTop(), edge.getSTop()) - prop.y;
            const int to = std::min(prop.getSBottom(), edge.getSBottom()) - prop.y;
            if (from < to)
                prop.myBeside.push_back({edge.mc(),
                                         edge.x - prop.x,
                                         edge.y - prop.y,
                                         {from, to},
                                         onLeft,
                                         edge.getHeight(),
                                         edge.getWidth()});
        }
    }
    for (Game_DWall& piece : walls) {
        if (!piece.isCorner || piece.mc().empty())
            continue;
        piece.myJoints = {};
        piece.myTucked.clear();
        piece.myUnder.clear();
        Joints& joints = piece.myJoints;
        const bool onTop = !otherCorner.empty() && (piece.mc() == otherCorner) == cornerOnTop;
        for (const Game_DWall& other : walls) {
            if (&other == &piece || other.mc().empty())
                continue;
            const bool alike = otherCorner.empty() || (piece.mc() == otherCorner) == (other.mc() == otherCorner);
            // Stretches of the rows just above and below the box, and of the columns just beside it, that the other
            // box covers.
            const int fromX = std::max(piece.getSLeft(), other.getSLeft()) - piece.x;
            const int toX = std::min(piece.getSRight(), other.getSRight()) - piece.x;
            const int fromY = std::max(piece.getSTop(), other.getSTop()) - piece.y;
            const int toY = std::min(piece.getSBottom(), other.getSBottom()) - piece.y;
            // Where this piece stands on one of another stuff, it keeps its own edge, and the other's top runs on under
            // it; where the other stands on this one, this one's top runs on to its edge, under the other's.
            const bool overOther = other.isCorner && !alike && onTop;
            const auto meet = [&](std::vector<Span>& spans, Under::Side side, int from, int to) {
                if (!overOther)
                    addSpan(spans, from, to);
                else if (from < to)
                    piece.myUnder.push_back(
                        {other.mc(), other.x - piece.x, other.y - piece.y, other.getHeight(), side, {from, to}});
            };
            // A prop that stands right against the foot or a side of the wall takes the place of its face or rim there,
            // as another piece would; where floor lies between the two, the face or the rim shows.
            if (other.getSTop() <= piece.getSBottom() && other.getSBottom() > piece.getSBottom()) {
                meet(joints.below, Under::Side::Below, fromX, toX);
                if (!other.isCorner)
                    addSpan(joints.propsBelow, fromX, toX);
                if (other.isCorner && !alike && !onTop)
                    addSpan(joints.standing, fromX, toX);
            }
            // So does one right against its top: the top runs on over the foot of the prop.
            if (other.getSTop() < piece.getSTop() && other.getSBottom() >= piece.getSTop()) {
                if (!other.isCorner)
                    addSpan(joints.props, fromX, toX);
                else if (alike)
                    addSpan(joints.above, fromX, toX);
                else if (!onTop)
                    addSpan(joints.beneath, fromX, toX);
            }
            if (other.getSLeft() < piece.getSLeft() && other.getSRight() >= piece.getSLeft()) {
                meet(joints.left, Under::Side::Left, fromY, toY);
                if (!other.isCorner)
                    addSpan(joints.propsLeft, fromY, toY);
            }
            if (other.getSLeft() <= piece.getSRight() && other.getSRight() > piece.getSRight()) {
                meet(joints.right, Under::Side::Right, fromY, toY);
                if (!other.isCorner)
                    addSpan(joints.propsRight, fromY, toY);
            }
        }
        // Where the top runs on over or under a prop and ends inside the box, the floor may lie beside that end.
        const auto floorAt = [&](int px, int py) {
            return std::ranges::none_of(walls, [&](const Game_DWall& wall) {
                return !wall.mc().empty() && wall.getSLeft() <= px && px < wall.getSRight() && wall.getSTop() <= py &&
                       py < wall.getSBottom();
            });
        };
        const auto findEnds = [&](const std::vector<Span>& spans, int row) {
            for (const Span& span : spans) {
                if (span.from > 0 && floorAt(piece.x + span.from - 1, row))
                    joints.open.push_back(span.from);
                if (span.to < piece.getWidth() && floorAt(piece.x + span.to, row))
                    joints.open.push_back(span.to);
            }
        };
        findEnds(joints.propsBelow, piece.getSBottom());
        findEnds(joints.props, piece.getSTop() - 1);
        for (const Game_DWall& other : walls) {
            if (&other == &piece || !other.isCorner || other.mc().empty() || other.getSBottom() != piece.getSBottom() ||
                other.getSTop() >= piece.getSBottom())
                continue;
            const bool onLeft = other.getSRight() == piece.getSLeft();
            if (!onLeft && other.getSLeft() != piece.getSRight())
                continue;
            const int joint = onLeft ? piece.getSLeft() : piece.getSRight();
            const bool inRoom = joint > 0 && joint < Game_System::ROOM_PIXEL_WIDTH && piece.getSBottom() >= 0 &&
                                piece.getSBottom() < Game_System::ROOM_PIXEL_HEIGHT;
            if (inRoom && floorAt(joint - 1, piece.getSBottom()) && floorAt(joint, piece.getSBottom()))
                joints.seams.push_back({joint - piece.x, other.mc()});
        }
        // Where a piece of the edge beside ends above this one's foot with nothing under it, its face shows there, and
        // this one's rim begins level with the top of that face. A foot level with this one's counts where this one
        // goes on down, at that end, into a piece of its own stuff that stands under it: the mass's foot lies lower.
        for (const Game_DWall& other : walls) {
            if (&other == &piece || !other.isCorner || other.mc().empty() || other.getSBottom() <= piece.getSTop() ||
                other.getSBottom() > piece.getSBottom())
                continue;
            // Beside it, or reaching across its side, as the piece along the top in a corner of the room does.
            const bool onLeft = other.getSLeft() < piece.getSLeft() && other.getSRight() >= piece.getSLeft();
            const bool onRight = other.getSLeft() <= piece.getSRight() && other.getSRight() > piece.getSRight();
            if (!onLeft && !onRight)
                continue;
            if (other.getSBottom() == piece.getSBottom()) {
                const auto sameStuff = [&](const Game_DWall& wall) {
                    return otherCorner.empty() || (piece.mc() == otherCorner) == (wall.mc() == otherCorner);
                };
                const int end = onLeft ? piece.getSLeft() : piece.getSRight() - 1;
                const bool goesOnDown = sameStuff(other) && std::ranges::any_of(walls, [&](const Game_DWall& below) {
                                            return &below != &piece && sameStuff(below) && !below.mc().empty() &&
                                                   below.getSTop() <= piece.getSBottom() &&
                                                   below.getSBottom() > piece.getSBottom() && below.getSLeft() <= end &&
                                                   below.getSRight() > end;
                                        });
                if (!goesOnDown)
                    continue;
            }
            // The column just beside this piece, under the other.
            const int column = onLeft ? piece.getSLeft() - 1 : piece.getSRight();
            const bool standsOn = std::ranges::any_of(walls, [&](const Game_DWall& below) {
                return !below.mc().empty() && below.getSTop() <= other.getSBottom() &&
                       below.getSBottom() > other.getSBottom() && below.getSLeft() <= column &&
                       below.getSRight() > column;
            });
            if (standsOn)
                continue;
            const Span face = {other.getSBottom() - FACE_ROWS - piece.y, other.getSBottom() - piece.y};
            removeSpan(onLeft ? joints.left : joints.right, face.from, face.to);
            // One that reaches across this one's side carries its face on under it itself.
            if (other.getSRight() == piece.getSLeft() || other.getSLeft() == piece.getSRight())
                piece.myTucked.push_back({other.mc(), other.x - piece.x, other.y - piece.y, face, onLeft});
        }
    }
    // In a corner of the room, the face of the piece along the top runs on a little under the side of the piece that
    // stands under its end, and the rim of the piece along the bottom under the side of the one that stands on its end.
    for (Game_DWall& piece : walls) {
        if (!piece.isCorner || piece.mc().empty())
            continue;
        for (const Game_DWall& other : walls) {
            if (&other == &piece || !other.isCorner || other.mc().empty())
                continue;
            const auto floorAt = [&](int column, int row) {
                return column >= 0 && column < Game_System::ROOM_PIXEL_WIDTH && row >= 0 &&
                       row < Game_System::ROOM_PIXEL_HEIGHT && std::ranges::none_of(walls, [&](const Game_DWall& wall) {
                           return !wall.mc().empty() && wall.getSLeft() <= column && wall.getSRight() > column &&
                                  wall.getSTop() <= row && wall.getSBottom() > row;
                       });
            };
            const bool under = other.getSTop() <= piece.getSBottom() && other.getSBottom() > piece.getSBottom();
            const bool over = other.getSTop() < piece.getSTop() && other.getSBottom() >= piece.getSTop();
            if (!under && !over)
                continue;
            std::vector<Span>& spans = under ? piece.myJoints.below : piece.myJoints.above;
            const int tuck = under ? FACE_TUCK : RIM_TUCK;
            const int row = under ? piece.getSBottom() : piece.getSTop() - 1;
            if (other.getSLeft() > piece.getSLeft() && other.getSLeft() < piece.getSRight() &&
                floorAt(other.getSLeft() - 1, row))
                removeSpan(spans, other.getSLeft() - piece.x, other.getSLeft() + tuck - piece.x);
            if (other.getSRight() > piece.getSLeft() && other.getSRight() < piece.getSRight() &&
                floorAt(other.getSRight(), row))
                removeSpan(spans, other.getSRight() - tuck - piece.x, other.getSRight() - piece.x);
            // A piece that stands right under the end of that face raises its flank beside it, up to the top of the
            // face, so that the face ends behind it.
            // Woods that stand on rock keep their own edge there instead.
            const bool alike = otherCorner.empty() || (piece.mc() == otherCorner) == (other.mc() == otherCorner);
            if (over && other.getSBottom() == piece.getSTop() && alike) {
                if (other.getSLeft() < piece.getSLeft() && other.getSRight() > piece.getSLeft() &&
                    floorAt(piece.getSLeft() - 1, piece.getSTop()))
                    addSpan(piece.myJoints.flank, 0, FACE_TUCK);
                if (other.getSLeft() < piece.getSRight() && other.getSRight() > piece.getSRight() &&
                    floorAt(piece.getSRight(), piece.getSTop()))
                    addSpan(piece.myJoints.flank, piece.getWidth() - FACE_TUCK, piece.getWidth());
            }
        }
    }
    // Beside a piece that stands on it, a piece's face may give way to its top; what runs on under the other does too.
    for (Game_DWall& piece : walls)
        for (Under& other : piece.myUnder) {
            if (other.side == Under::Side::Below)
                continue;
            const auto found = std::ranges::find_if(walls, [&](const Game_DWall& wall) {
                return wall.isCorner && wall.mc() == other.clip && wall.x == piece.x + other.x &&
                       wall.y == piece.y + other.y;
            });
            if (found == walls.end())
                continue;
            const int column = other.side == Under::Side::Left ? found->getWidth() - 1 : 0;
            other.faceGone = std::ranges::any_of(
                found->myJoints.below, [column](const Span& span) { return span.from <= column && span.to > column; });
        }
}
