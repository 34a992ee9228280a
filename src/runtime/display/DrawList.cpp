/*
 * Flattens looks and shapes into a list of commands that can be trimmed and compared. Nodes add
 * commands back to front, and fade() puts a Group command in front of those it gathers. A group
 * counts nested groups among its members, so a walk over the top level steps by 1 + members.
 */
#include "runtime/display/DrawList.h"

#include "runtime/library/Assets.h"

#include <algorithm>
#include <span>

namespace {

// `combine` must stay within 0 to 255, or a channel would spill into the next.
template <class Combine>
Rgb perChannel(Rgb first, Rgb second, Combine combine) {
    Rgb result = 0;
    for (const int shift : {0, 8, 16})
        result |= static_cast<Rgb>(std::lround(combine(first >> shift & 0xff, second >> shift & 0xff))) << shift;
    return result;
}

// Treats 255 as 1, so 0x80 by 0x80 gives 0x40. White changes nothing, and the shortcut skips the
// arithmetic.
Rgb multiplied(Rgb first, Rgb second) {
    if (first == 0xffffff || second == 0xffffff)
        return first & second;
    return perChannel(first, second, [](double x, double y) { return x * y / 255; });
}

} // namespace

bool DrawCommand::covers(const Rect& region) const {
    const bool solid = kind == Kind::Fill || (picture && picture->opaque);
    // The extent is an upright box around the shape, so for a turned one it would claim corners
    // that are not covered.
    return solid && state.look.alpha >= 1 && !state.look.additive && state.matrix.upright() &&
           extent().encloses(region);
}

Look Look::around(const Look& inner) const {
    Look look = {alpha * inner.alpha, multiplied(colour, inner.colour), tintColour, tint, additive || inner.additive};
    // Folds two tints into one: the outer tint covers its share, and the inner keeps its part of
    // the rest. Two of 0.5 give 0.75, with two thirds of the colour from the outer. The inner tint
    // colour is multiplied by the outer colour first, as the inner result would be. The check for
    // 0 also keeps the division below defined.
    if (const double innerTint = std::min(inner.tint, 1.0); innerTint > 0) {
        look.tint = tint + innerTint * (1 - tint);
        look.tintColour = perChannel(multiplied(colour, inner.tintColour), tintColour,
                                     [share = tint / look.tint](double x, double y) { return x + (y - x) * share; });
    }
    return look;
}

void DrawList::add(DrawCommand command) {
    if (command.state.look.alpha > 0 && command.state.matrix.invertible() && !command.extent().empty())
        myCommands.push_back(std::move(command));
}

void DrawList::addPicture(const DrawState& state, const PictureAsset& picture) {
    if (!picture.file.empty())
        add({.kind = DrawCommand::Kind::Picture, .state = state, .area = picture.drawn, .picture = &picture});
}

void DrawList::addFill(const DrawState& state, const Rect& area, Rgb colour) {
    add({.kind = DrawCommand::Kind::Fill, .state = state.enter({}, {.colour = colour}), .area = area});
}

// `first` must be an earlier size() of this list.
void DrawList::fade(std::size_t first, double alpha) {
    const std::span members = std::span(myCommands).subspan(first);
    // Light that is added to the scene cannot be collected on a sheet of its own first.
    const bool glows = std::ranges::any_of(members, [](const auto& member) { return member.state.look.additive; });
    if (members.size() < 2 || glows) {
        // Steps over the members of a group, which fade with it and would otherwise fade twice.
        for (std::size_t i = 0; i < members.size(); i += 1 + members[i].members)
            members[i].state.look.alpha *= alpha;
        return;
    }
    DrawCommand group = {.kind = DrawCommand::Kind::Group, .members = members.size()};
    group.state.look.alpha = alpha;
    // Extents are already in list coordinates, so the group keeps the identity matrix.
    for (const DrawCommand& member : members)
        group.area = group.area.united(member.extent());
    myCommands.insert(myCommands.begin() + static_cast<long>(first), group);
}

void DrawList::dropCovered(const Rect& screen) {
    std::size_t first = 0;
    // Finds the topmost cover. Members of a group are not tried: they may be faded, and cutting
    // inside a group would break its count.
    for (std::size_t i = 0; i < myCommands.size(); i += 1 + myCommands[i].members)
        if (myCommands[i].covers(screen))
            first = i;
    myHidden.clear();
    for (std::size_t i = 0; i < first; ++i)
        if (const PictureAsset* picture = myCommands[i].picture;
            picture && std::ranges::find(myHidden, picture) == myHidden.end())
            myHidden.push_back(picture);
    myCommands.erase(myCommands.begin(), myCommands.begin() + static_cast<long>(first));
}

Rect DrawList::difference(const DrawList& other) const {
    std::span<const DrawCommand> mine = myCommands;
    std::span<const DrawCommand> theirs = other.myCommands;
    // Matching from the far end first keeps the rest in step when something came or went in the middle.
    while (!mine.empty() && !theirs.empty() && mine.back() == theirs.back()) {
        mine = mine.first(mine.size() - 1);
        theirs = theirs.first(theirs.size() - 1);
    }
    // A changed command counts where it was and where it is now. Comparing A, B, C with A, C takes
    // C off the end, matches A by index and leaves only the extent of B.
    Rect changed;
    for (std::size_t i = 0; i < std::max(mine.size(), theirs.size()); ++i) {
        if (i < mine.size() && i < theirs.size() && mine[i] == theirs[i])
            continue;
        for (const auto& commands : {mine, theirs})
            if (i < commands.size())
                changed = changed.united(commands[i].extent());
    }
    return changed;
}
