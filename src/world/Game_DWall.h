#pragma once

#include "world/Game_DUnit.h"

#include <optional>
#include <string_view>
#include <vector>

/// A piece of a room's wall, or an obstacle in it.
class Game_DWall : public Game_DUnit {
public:
    /// `corner` marks the pieces around the edge, which reach beyond the room.
    Game_DWall(std::string_view clip, int width, int height, int posX, int posY, bool corner = false);

    /// The part of the clip that shows, in its own coordinates; none for a piece that shows whole.
    std::optional<Rect> visiblePart() const;
    /// Whether the unit stands just behind it, where its art may rise above its box.
    bool hides(const Game_DUnit& unit) const;

    /// A stretch of one edge of the box, from its start to its end, in the piece's own coordinates.
    struct Span {
        int from = 0;
        int to = 0;

        friend bool operator==(const Span&, const Span&) = default;
    };
    /// Where the edges of the box meet another piece of the edge wall, so that the two read as one mass: the top
    /// goes on there without a face or a rim. Along the top and bottom the spans run in x, along the sides in y.
    struct Joints {
        std::vector<Span> above, below, left, right;
        /// Where a prop stands right against the top: the top runs on up over its foot. Props know this alone.
        std::vector<Span> props;
        /// Of the stretches below, those where a prop stands right against the foot: the top runs on down to it.
        std::vector<Span> propsBelow;
        /// The ends of the stretches where a prop stands against the top or the foot that meet the floor, in x: there
        /// the top that runs on ends as the piece ends at its own sides, and beside it the face ends so.
        std::vector<int> open;
        /// Where the face of the piece on top ends right above this one's side, over the floor: this one's flank
        /// rises there beside that face, up to its top.
        std::vector<Span> flank;
        /// Where a piece of another stuff stands on the top, as woods on a hill: the top runs on to the box's edge,
        /// under that one's foot, but not above the box, where that one's art lies.
        std::vector<Span> beneath;
        /// The stretches of `below` where such a piece stands under the foot: the face ends round where it gives way.
        std::vector<Span> standing;
        /// Of the stretches along the sides, those where a prop stands right beside: the top juts out to it there.
        std::vector<Span> propsLeft, propsRight;
        /// Where the face meets the face of another piece standing right beside this one, foot level with its foot,
        /// over the floor: 0 or the width. The two faces are not drawn to run on into each other, so a rock of the mass
        /// lies over the joint.
        struct Seam {
            int x = 0;
            /// The clip of the piece beside.
            std::string_view clip;

            friend bool operator==(const Seam&, const Seam&) = default;
        };
        std::vector<Seam> seams;

        bool empty() const {
            return above.empty() && below.empty() && left.empty() && right.empty() && props.empty() && flank.empty() &&
                   beneath.empty();
        }
        friend bool operator==(const Joints&, const Joints&) = default;
    };

    /// Where a prop stands right beside a piece of the edge wall: the rows of the prop's side that the piece covers,
    /// the piece's clip and its place from the prop's. The piece's top runs on a little under the prop's own edge.
    struct Beside {
        std::string_view clip;
        int x = 0;
        int y = 0;
        Span rows;
        bool onLeft = false;
        /// The piece's height and width.
        int height = 0;
        int width = 0;

        friend bool operator==(const Beside&, const Beside&) = default;
    };

    /// Where this piece stands on a piece of the edge of another stuff, as woods on a hill, and keeps its own edge
    /// there: that one's top runs on under it, drawn beneath its art along the stretch of the edge that they share.
    struct Under {
        enum class Side { Below, Left, Right };

        std::string_view clip;
        int x = 0; ///< that piece's place from this one's
        int y = 0;
        int height = 0; ///< that piece's
        Side side = Side::Below;
        Span span;
        /// Beside it, that one's face gives way to its top, as where something stands below it.
        bool faceGone = false;

        friend bool operator==(const Under&, const Under&) = default;
    };

    bool isEdge() const { return isCorner; }
    const std::vector<Under>& under() const { return myUnder; }
    /// The pieces of the edge wall that stand right beside a prop.
    const std::vector<Beside>& beside() const { return myBeside; }
    const Joints& joints() const { return myJoints; }
    /// The pieces of the edge wall right beside this one whose foot, and face, end above this one's foot, over the
    /// floor: the rows of their face, their clip and their place from this one's. Their face runs on a little under
    /// this one's side.
    const std::vector<Beside>& tucked() const { return myTucked; }
    /// Finds, for each piece of the edge wall, where the others meet it, and where a prop stands right against its
    /// foot. Where the corner pieces are of another stuff than the sides, those that stand on the others (the sides,
    /// or the corners with `cornerOnTop`) keep their own edges where they meet them, and the others' tops run on
    /// under those edges.
    static void join(std::vector<Game_DWall>& walls, std::string_view otherCorner = {}, bool cornerOnTop = false);

private:
    bool isCorner;
    Joints myJoints;
    std::vector<Beside> myBeside;
    std::vector<Beside> myTucked;
    std::vector<Under> myUnder;
};
