/*
 * Shows one label of a list beside two arrows. A click goes through stepTo(), which drops an index
 * outside the list and otherwise shows and dispatches it; the constructor calls show() directly,
 * so the first label sends no event.
 */
#include "ui/Window_Stepper.h"

#include "runtime/display/Picture.h"
#include "ui/Window_Button_Icon.h"

namespace {
constexpr Rect VALUE_BOX = {4, 16, 88, 32};
constexpr double LABEL_ROOM = 78;
constexpr double BACK_X = 96;
constexpr double NEXT_X = 160;
} // namespace

Window_Stepper::Window_Stepper(std::vector<std::string> options, int index, double posX, double posY, bool small)
    : arrOptions(std::move(options)) {
    moveTo(posX, posY);
    add<Picture>("field-wide", VALUE_BOX.x, VALUE_BOX.y);
    myText = add<Window_Text>("", VALUE_BOX, small ? Window_Text::CENTER : Window_Text::DOUBLECENTER);
    // Each label is tried once and the size only goes down, so it ends up small enough for the
    // widest and stays the same from step to step.
    for (const std::string& label : arrOptions) {
        myText->setText(label);
        myText->shrinkToFit(LABEL_ROOM);
    }
    myText->centreVertically();
    bDown = makeButton<Window_Button_Icon>("iconBack", BACK_X);
    bUp = makeButton<Window_Button_Icon>("iconNext", NEXT_X);
    listen(*bDown, Pointer::Click, [this] { stepTo(mySelect - 1); });
    listen(*bUp, Pointer::Click, [this] { stepTo(mySelect + 1); });
    show(std::clamp(index, 0, lastIndex()));
    focus(true);
}

void Window_Stepper::stepTo(int index) {
    if (index < 0 || index > lastIndex())
        return;
    // Shown before the dispatch, so a listener that calls getValue() gets the new index.
    show(index);
    dispatch(Game_Event(Game_Event::PROMPT_ANS, index));
}

void Window_Stepper::show(int index) {
    mySelect = index;
    myText->setText(arrOptions[index]);
    bDown->turnEnabled(index > 0);
    bUp->turnEnabled(index == 0 || index < lastIndex());
}
