#pragma once

#include "runtime/Matrix.h"

#include <memory>
#include <vector>

struct PictureAsset;
struct TextLayout;

/// How colours change on their way to the screen: multiplied by `colour`, then drawn toward `tintColour`.
struct Look {
    double alpha = 1;
    Rgb colour = 0xffffff;
    Rgb tintColour = 0;
    double tint = 0;
    bool additive = false;

    /// The look of something that has the look `inner` and lies inside this one.
    Look around(const Look& inner) const;

    friend bool operator==(const Look&, const Look&) = default;
};

/// Where and how something is drawn, in the coordinates of the whole list.
struct DrawState {
    Matrix matrix;
    Look look;
    Rect clip = {-1e6, -1e6, 2e6, 2e6};

    /// The state for something inside, with a transform and a look of its own.
    DrawState enter(const Matrix& inner, const Look& innerLook = {}) const {
        return {matrix * inner, look.around(innerLook), clip};
    }

    DrawState clippedTo(const Rect& local) const { return {matrix, look, clip.intersected(matrix.apply(local))}; }

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

struct DrawCommand {
    enum class Kind {
        Picture,
        Text,
        Fill,
        Stroke, ///< a fill with soft long edges
        Group,  ///< the next `members` commands, faded as one picture
    };

    Kind kind = Kind::Fill;
    DrawState state;
    Rect area; ///< what it covers before its transform
    const PictureAsset* picture = nullptr;
    std::shared_ptr<const TextLayout> text;
    std::size_t members = 0;

    Rect extent() const { return state.matrix.apply(area).intersected(state.clip); }
    /// Whether nothing beneath shows through it anywhere in `region`.
    bool covers(const Rect& region) const;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

/// A frame, flattened: back to front, with nothing left to look up. Two equal lists give the same pixels, which is
/// how a still screen costs nothing without any node having to say that it changed.
class DrawList {
public:
    /// Leaves out what could not be seen.
    void add(DrawCommand command);
    void addPicture(const DrawState& state, const PictureAsset& picture);
    void addFill(const DrawState& state, const Rect& area, Rgb colour);

    /// Fades all that has been added since the list had `first` commands, as one picture.
    void fade(std::size_t first, double alpha);

    /// Drops all that lies beneath an opaque picture or fill that covers `screen`, and keeps its pictures aside.
    void dropCovered(const Rect& screen);
    /// The pictures that the last dropCovered() took out: what a scene holds beneath a curtain, and will soon show.
    const std::vector<const PictureAsset*>& hiddenPictures() const { return myHidden; }

    /// The rectangle outside which this list and `other` look the same.
    Rect difference(const DrawList& other) const;

    void clear() {
        myCommands.clear();
        myHidden.clear();
    }
    std::size_t size() const { return myCommands.size(); }
    const std::vector<DrawCommand>& commands() const { return myCommands; }

private:
    std::vector<DrawCommand> myCommands;
    std::vector<const PictureAsset*> myHidden; ///< leaves the pixels alone, and so is not compared
};
