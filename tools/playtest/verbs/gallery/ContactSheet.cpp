/*
 * Lays groups of drawings out in rows on a sheet of fixed width and saves the sheet as a PNG. Each
 * group is measured as a whole, then each shot claims a cell from a cursor running left to right,
 * and its commands are moved into that cell in one shared list. Nothing is painted until the sheet
 * is saved.
 */
#include "playtest/verbs/gallery/ContactSheet.h"

#include "playtest/Registry.h"
#include "runtime/display/Text.h"
#include "runtime/render/Painter.h"

namespace {

constexpr double SHEET_WIDTH = 1200;
constexpr double TALLEST_SHEET = 20000;
constexpr double SHEET_SCALE = 1.5;
constexpr double GAP = 6;
constexpr double LABEL_SIZE = 11;
constexpr double LABEL_HEIGHT = 16;
constexpr double SMALLEST_CELL = 40;
constexpr Point LARGEST_STILL = {392, 240};
constexpr Point LARGEST_FRAME = {143, 200};
constexpr Rgb PAPER = 0x24222e;
constexpr Rgb CELL_COLOUR = 0x666a80;
constexpr Rgb CAPTION_COLOUR = 0xffd45e;

Ref<Text> makeLabel(const std::string& text) {
    auto label = make<Text>(text);
    label->setSize(LABEL_SIZE);
    return label;
}

} // namespace

void ContactSheet::add(const std::string& name, const std::vector<Shot>& shots) {
    Rect view;
    for (const Shot& shot : shots)
        for (const DrawCommand& command : shot.drawn.commands())
            view = view.united(command.extent());

    const Point largest = shots.size() > 1 ? LARGEST_FRAME : LARGEST_STILL;
    // Shrinks but never enlarges: a lone still 784 by 240 gets min(1, 392 / 784, 240 / 240) = 0.5.
    // An empty view keeps 1, so its sizes are never divisors.
    const double scale = view.empty() ? 1 : std::min({1.0, largest.x / view.width, largest.y / view.height});
    const double count = static_cast<double>(shots.size());
    // The name runs over the whole strip, so each cell bears a share: 114 wide over 3 shots asks
    // (114 + 6) / 3 = 40 of each.
    const double forName = (makeLabel(name)->textWidth() + GAP) / count;
    const Point size{std::ceil(std::max({view.width * scale, SMALLEST_CELL, forName})),
                     std::ceil(std::max(view.height * scale, SMALLEST_CELL))};
    // Keeps a strip on one row where it can: 8 cells of 143 take 8 * 149 = 1192 and fit. A longer
    // strip is broken by claim instead.
    if (myNext.x + count * (size.x + GAP) > SHEET_WIDTH)
        startRow();

    for (const Shot& shot : shots) {
        const Rect cell = claim(size);
        myList.addFill({}, cell, CELL_COLOUR);
        // Read from the right: the view's centre goes to the origin, is scaled there, then lands
        // on the cell's centre.
        place(shot.drawn, Matrix::placement(cell.centre(), scale, scale, 0) *
                              Matrix::translation(-view.centre().x, -view.centre().y));
        write(shot.caption, {cell.x, cell.y}, CAPTION_COLOUR);
        if (&shot == &shots.front())
            write(name, {cell.x, cell.y - LABEL_HEIGHT}, 0xffffff);
    }
}

Rect ContactSheet::claim(Point size) {
    if (myNext.x + GAP + size.x > SHEET_WIDTH)
        startRow();
    // Leaves room above each cell for the name, and the cursor stops at the cell's edge, since the
    // next claim adds the gap.
    const Rect cell{myNext.x + GAP, myNext.y + GAP + LABEL_HEIGHT, size.x, size.y};
    myNext.x = cell.right();
    myBottom = std::max(myBottom, cell.bottom());
    if (myBottom > TALLEST_SHEET)
        throw PlaytestFailure("too much for one sheet: match fewer names, or ask for --frames 1");
    return cell;
}

void ContactSheet::startRow() {
    // The lowest edge so far, so a new row clears the tallest cell above it.
    myNext = {0, myBottom};
}

void ContactSheet::place(const DrawList& drawn, const Matrix& placement) {
    for (DrawCommand command : drawn.commands()) {
        command.state.matrix = placement * command.state.matrix;
        // The clip has to move with the drawing, or it would cut at the old place.
        command.state.clip = placement.apply(command.state.clip);
        myList.add(std::move(command));
    }
}

void ContactSheet::write(const std::string& text, Point at, Rgb colour) {
    const auto label = makeLabel(text);
    label->moveTo(at);
    label->colour = colour;
    label->draw(myList, {});
}

void ContactSheet::save(const std::string& path) const {
    const Point size{SHEET_WIDTH, myBottom + GAP};
    DrawList sheet;
    // Added first so that it lies under everything else.
    sheet.addFill({}, {0, 0, size.x, size.y}, PAPER);
    for (const DrawCommand& command : myList.commands())
        sheet.add(command);
    if (!Painter().photograph(sheet, size, SHEET_SCALE).savePng(path))
        throw PlaytestFailure("cannot write " + path);
}
