/*
 * Turns a name into a library picture and answers for bounds, hits and drawing from that asset, or
 * from a labelled box when the lookup fails. After show() at most one of myAsset and myStandIn is
 * set, and neither for an empty name. The box is never added as a child, so it reaches the screen
 * only through drawOwn(), and a hit on it counts as a hit on this node.
 */
#include "runtime/display/Picture.h"

#include "runtime/display/DrawList.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "runtime/library/MissingAssets.h"

namespace {

Ref<Node> makeStandIn(std::string_view name) {
    constexpr Rect BOX = {0, 0, 64, 64};
    constexpr double LABEL_SIZE = 9;
    auto box = make<Shape>(BOX, 0xb0309a, 0.6);
    const auto label = box->add<Text>(name);
    label->setSize(LABEL_SIZE);
    label->setBox(BOX.width, BOX.height);
    label->setWrap(true);
    return box;
}

} // namespace

Picture::Picture(std::string_view name, double posX, double posY) {
    moveTo(posX, posY);
    show(name);
}

bool Picture::exists(std::string_view name) {
    return library().picture(name) || library().clip(name);
}

bool Picture::covers(const PictureAsset& picture, Point point) {
    if (picture.file.empty() || !picture.drawn.contains(point))
        return false;
    const HitMask& grid = picture.hitMask;
    if (grid.cells.empty())
        return true;
    // Cells lie row by row, so a column past the last would read the next row's first cell; the
    // clamp keeps it in its own row. The row is not clamped, and the size check below turns down a
    // cell beyond the grid.
    const int column = std::min(static_cast<int>(point.x - picture.drawn.x) / HitMask::CELL, grid.columns - 1);
    const std::size_t cell = static_cast<int>(point.y - picture.drawn.y) / HitMask::CELL * grid.columns + column;
    return cell < grid.cells.size() && grid.cells[cell];
}

void Picture::show(std::string_view name) {
    if (name == myName)
        return;
    myName = name;
    myAsset = name.empty() ? nullptr : library().picture(name);
    myStandIn.reset();
    if (!myAsset && !name.empty()) {
        MissingAssets::note(name);
        myStandIn = makeStandIn(name);
    }
}

Rect Picture::ownBounds() const {
    if (myStandIn)
        return myStandIn->bounds();
    return myAsset ? myAsset->box : Rect{};
}

Node* Picture::hitOwn(Point local) {
    const bool covered = myAsset ? covers(*myAsset, local) : ownBounds().contains(local);
    return covered ? this : nullptr;
}

void Picture::drawOwn(DrawList& list, const DrawState& state) const {
    if (myAsset)
        list.addPicture(state, *myAsset);
    else if (myStandIn)
        myStandIn->draw(list, state);
}
