/*
 * Builds a button from two layers, one for the skin and one for icons, with the texts above them.
 * A table gives each size its skin, text box, width and label limit, and the constructor and later
 * calls look it up again by the stored size. The second line is made on first use and thrown away
 * when cleared, and the name moves up or down with it. States are labelled frames of the skin
 * clip.
 */
#include "ui/Window_Button.h"

#include "runtime/display/Picture.h"

#include <algorithm>

namespace {

using enum Window_Button::Size;
using enum Window_Text::Format;

struct Look {
    Window_Button::Size size;
    std::string_view skin;
    int width = 64;
    Rect name = {0, 24, 64, 16};
    double descriptionY = 32;
    Window_Text::Format format = CENTER;
    /// A longer label is set small.
    std::size_t longestLabel = std::string_view::npos;
};

// clang-format off
constexpr Look looks[] = {
    {.size = MEDIUM, .skin = "mcButton128x64", .width = 128, .name = {0, 24, 128, 24}},
    {.size = SMALL,  .skin = "mcButton64x64", .longestLabel = 7},
    {.size = LARGE,  .skin = "mcButton192x64", .width = 192, .name = {0, 24, 192, 24}},
    {.size = LARGE2, .skin = "mcButton192x64", .width = 192, .name = {72, 22, 128, 32}, .format = LEFT, .longestLabel = 15},
    {.size = NONE,   .skin = "", .name = {0, 0, 256, 32}, .descriptionY = 0},
    {.size = TAB,    .skin = "mcTab64x64", .longestLabel = 7},
    {.size = TALENT, .skin = "mcButtonTalent", .longestLabel = 7},
};
// clang-format on

constexpr double NAME_Y_ALONE = 24;
constexpr double NAME_Y_RAISED = 14;
constexpr double LABEL_MARGIN = 10;

// The result is dereferenced unchecked, so a value added to Size needs a row in the table as well.
const Look& lookOf(Window_Button::Size size) {
    return *std::ranges::find(looks, size, &Look::size);
}

} // namespace

Window_Button::Window_Button(std::string_view name, double posX, double posY, Size size, std::string_view icon)
    : mySize(size), layerBG(add<Node>()), layerIcon(add<Node>()) {
    moveTo(posX, posY);
    hitAsWhole = handCursor = true;

    const Look& look = lookOf(size);
    if (!look.skin.empty())
        mcbg = layerBG->add<Clip>(look.skin);
    if (!icon.empty())
        addIcon(icon);
    // With a limit of 7, a name of 7 keeps the normal format and one of 8 is set small.
    const bool longLabel = name.size() > look.longestLabel;
    txtName = add<Window_Text>(name, look.name,
                               !longLabel            ? look.format
                               : look.format == LEFT ? SMALLLEFT
                                                     : SMALLCENTER);
    // The room runs from the name's left edge to the margin: 64 - 0 - 10 = 54 for SMALL, 192 - 72
    // - 10 = 110 for LARGE2.
    if (longLabel)
        txtName->shrinkToFit(look.width - look.name.x - LABEL_MARGIN);
    turnOff();
}

void Window_Button::setDescription(std::string_view text, double boxWidth) {
    // addDescription() appends, so the old text has to go first.
    clearDescription();
    if (text.empty())
        return;
    addDescription(text);
    // -1 keeps the width that the size's look gives.
    if (boxWidth != -1)
        txtDesc->setBox(boxWidth, txtDesc->style().height);
}

void Window_Button::addDescription(std::string_view text) {
    if (!txtDesc)
        createDesc();
    txtName->y = NAME_Y_RAISED;
    txtDesc->setText(txtDesc->text() + std::string(text));
}

void Window_Button::setPrice(int gold) {
    addDescription(" " + std::to_string(gold) + " G");
}

void Window_Button::createDesc() {
    const Look& look = lookOf(mySize);
    txtDesc = add<Window_Text>("", look.name, look.format);
    txtDesc->y = look.descriptionY;
}

void Window_Button::clearDescription() {
    if (txtDesc)
        txtDesc->removeFromParent();
    txtDesc.reset();
    txtName->y = NAME_Y_ALONE;
}

void Window_Button::turn(State state, std::string_view label) {
    // Size NONE has no skin clip, so its state stays OFF whichever turn is asked for.
    if (!mcbg)
        return;
    myState = state;
    mcbg->gotoAndStop(label);
}

void Window_Button::turnBlink() {
    if (mcbg)
        mcbg->gotoAndPlay("blink");
}

int Window_Button::getButtonWidth() const {
    return lookOf(mySize).width;
}

void Window_Button::addIcon(std::string_view icon) {
    layerIcon->add<Picture>(icon);
}

void Window_Button::isAchievement() {
    removeBG();
    txtName->setFormat(LEFT);
    setName(getName());
}

void Window_Button::achieve() {
    // The picture takes the skin's place in the lowest layer, so icons and texts stay above it.
    removeBG();
    layerBG->add<Picture>("sprBGAchieve");
}
