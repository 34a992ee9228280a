/*
 * Lays a shade over the screen beneath the question, and runs the callback on YES.
 */
#include "ui/Window_Prompt_Modal.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "ui/Double_Click.h"

namespace {
constexpr Rgb SHADE = 0x0b0718;
constexpr double SHADE_OPACITY = 0.45;
} // namespace

Window_Prompt_Modal::Window_Prompt_Modal(std::string_view message, std::function<void()> onYes)
    : Window_Prompt(message) {
    // Index 0 puts the shade behind the prompt's picture, text and buttons.
    addChildAt(*make<Shape>(Stage::SCREEN, SHADE, SHADE_OPACITY), 0);
    Double_Click asking;
    asking.begin();
    listen(*this, Game_Event::PROMPT_ANS, [this, asking, onYes = std::move(onYes)](const Game_Event& e) {
        if (asking.isSecondHalf())
            return;
        // Closes before the callback, which therefore runs with the question already gone.
        close();
        if (e.promptAnswer())
            onYes();
    });
}
