/*
 * Joins an editable field and two arrows to one number. Typing, stepping and moving a bound all go
 * through setValue(), which clamps, corrects the field and dispatches the result. The constructor
 * alone stores its value directly and dispatches nothing.
 */
#include "ui/Window_Number.h"

#include "runtime/display/Picture.h"
#include "ui/Window_Button_Icon.h"

namespace {
constexpr Rect INPUT_BOX = {4, 16, 44, 32};
constexpr double DOWN_X = 48;
constexpr double UP_X = 112;
constexpr int MAX_DIGITS = 2;
} // namespace

Window_Number::Window_Number(int min, int max, int value, double posX, double posY)
    : nmin(min), nmax(max), nselect(value) {
    moveTo(posX, posY);
    add<Picture>("field-narrow", INPUT_BOX.x, INPUT_BOX.y);
    myText = add<Window_Text>(std::to_string(value), INPUT_BOX, Window_Text::DOUBLECENTER);
    myText->centreVertically();
    // Digits only, and two at most, so what is typed reads as 0 to 99.
    myText->makeEditable(MAX_DIGITS, "0123456789");
    myText->selectAll();

    listen(*myText, Text::Changed, [this] { readTyped(); });
    listen(*myText, Pointer::Click, [this] { myText->selectAll(); });
    listen(*makeButton<Window_Button_Icon>("iconDown", DOWN_X), Pointer::Click,
           [this] { setValue(nselect <= nmin ? nmax : nselect - 1); });
    listen(*makeButton<Window_Button_Icon>("iconUp", UP_X), Pointer::Click,
           [this] { setValue(nselect >= nmax ? nmin : nselect + 1); });
    focus(true);
}

void Window_Number::setMin(int min) {
    nmin = min;
    setValue(nselect);
}

void Window_Number::setMax(int max) {
    nmax = max;
    setValue(nselect);
}

void Window_Number::readTyped() {
    // An emptied field counts as 0, which setValue() raises to the lower bound if need be.
    setValue(myText->text().empty() ? 0 : std::stoi(myText->text()));
}

void Window_Number::setValue(int value) {
    // The lower bound is applied last and so wins: with bounds 1 and 0, a 5 becomes 0, then 1.
    nselect = std::max(std::min(value, nmax), nmin);
    if (const std::string digits = std::to_string(nselect); digits != myText->text()) {
        myText->setText(digits);
        // The next digit replaces what the player did not type, or nobody could get rid of a leading 1.
        myText->selectAll();
    }
    // Goes out even if the number is the same as before, as after a setMax() that changes nothing.
    dispatch(Game_Event(Game_Event::PROMPT_ANS, nselect));
}
