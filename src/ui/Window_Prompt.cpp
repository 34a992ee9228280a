/*
 * Builds the question and its two buttons, and passes each click on as an event carrying the
 * answer.
 */
#include "ui/Window_Prompt.h"

#include "runtime/display/Picture.h"

namespace {
constexpr Rect MESSAGE = {304, 176, 192, 64};
constexpr Point YES_BUTTON = {320, 240};
constexpr Point NO_BUTTON = {416, 240};
} // namespace

Window_Prompt::Window_Prompt(std::string_view message, std::string_view yes, std::string_view no) {
    add<Picture>("fPrompt");
    const auto text = add<Window_Text>(message, MESSAGE, Window_Text::CENTER);
    text->setWrap(true);
    addAnswer(yes, YES_BUTTON, YES);
    addAnswer(no, NO_BUTTON, NO);
    focus(true);
}

void Window_Prompt::addAnswer(std::string_view label, Point place, Answer answer) {
    // Does not close the prompt, so a further click dispatches again until the owner closes it. NO
    // travels as 0 and YES as 1.
    listen(*makeButton(label, place.x, place.y, Window_Button::SMALL), Pointer::Click,
           [this, answer] { dispatch(Game_Event(Game_Event::PROMPT_ANS, answer)); });
}
