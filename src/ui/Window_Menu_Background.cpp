/*
 * Stacks the parts of a menu frame, backdrop first so that the rest lies over it.
 */
#include "ui/Window_Menu_Background.h"

#include "runtime/display/Picture.h"

namespace {
constexpr Point EXIT_BUTTON = {640, -32}; // it hangs from the top edge
constexpr Point TITLE = {96, 6};
constexpr Point HELP = {96, 424};
constexpr Point GOLD_ICON = {672, 416};
constexpr Rect GOLD_TEXT = {448, 416, 224, 32};
} // namespace

Window_Menu_Background::Window_Menu_Background(std::string_view title, bool isBG) : strTitle(title) {
    if (isBG)
        add<Picture>("bgMenu");
    bExit = add<Window_Button>("", EXIT_BUTTON.x, EXIT_BUTTON.y);
    // The button starts at -32, so a name would begin above the frame's top edge. The second line,
    // 32 down, lands at 0.
    bExit->setDescription("BACK");
    myTitleText = add<Window_Text>(title, TITLE.x, TITLE.y, Window_Text::DOUBLE);
    myHelpText = add<Window_Text>("", HELP.x, HELP.y);
}

// Each call adds another icon and text, so call it once.
Window_Text& Window_Menu_Background::createGoldText() {
    add<Picture>("iconGold", GOLD_ICON.x, GOLD_ICON.y)->setScale(0.5);
    myGoldText = add<Window_Text>("", GOLD_TEXT, Window_Text::DOUBLERIGHT);
    myGoldText->centreVertically();
    return *myGoldText;
}
