/*
 * Lays out one card per slot in a grid and turns a click on a card into a question. ask() keeps a
 * single prompt open at a time, and its answer leads either to the subclass's runConfirmed() or
 * back to freshly built cards. Both steps go through myDoubleClick, so one quick double click
 * cannot open the prompt and answer it too.
 */
#include "core/screens/Window_Menu_Slots.h"

#include "core/Game_System.h"
#include "core/saves/Save_Slot.h"
#include "core/screens/Window_Menu_Save_Slot.h"

namespace {
constexpr Point FIRST_CARD = {80, 48};
constexpr Point CARD_PITCH = {352, 128};
constexpr int COLUMNS = 2;
constexpr double LOCKED_ALPHA = 0.5;
} // namespace

Window_Menu_Slots::Window_Menu_Slots(std::string_view title, bool offersAutosave)
    : bAutosave(offersAutosave), wFrame(add<Window_Menu_Background>(title)), layerCards(add<Node>()) {
    listen(wFrame->getExitButton(), Pointer::Click, [this] {
        Game_System::playSoundCancel();
        runExit();
    });
    buildSaveButtons();
}

void Window_Menu_Slots::buildSaveButtons() {
    layerCards->removeAllChildren();
    for (int slot = 1; slot <= Save_Slot::NUM_SLOTS; ++slot) {
        const auto card = layerCards->add<Window_Menu_Save_Slot>(slot);
        // Slots count from 1: slot 4 gives div(3, 2), row 1 and column 1, so its card stands at
        // (432, 176).
        const auto [row, column] = std::div(slot - 1, COLUMNS);
        card->moveTo(FIRST_CARD + Point{column * CARD_PITCH.x, row * CARD_PITCH.y});
        if (slot == Save_Slot::AUTOSAVE && !bAutosave) {
            card->alpha = LOCKED_ALPHA;
            card->handCursor = false;
        } else {
            listen(*card, Pointer::Click, [this, slot] { ask(slot); });
        }
    }
}

void Window_Menu_Slots::ask(int slot) {
    if (wPrompt || myDoubleClick.isSecondHalf())
        return;
    myDoubleClick.begin();
    Game_System::playSoundClick();
    wPrompt = add<Window_Prompt>(questionFor(slot));
    listen(*wPrompt, Game_Event::PROMPT_ANS, [this, slot](const Game_Event& e) {
        if (myDoubleClick.isSecondHalf())
            return;
        myDoubleClick.begin();
        // Emptied before the answer is acted on, since ask() refuses every click while wPrompt is
        // set.
        std::exchange(wPrompt, nullptr)->close();
        if (e.promptAnswer())
            return runConfirmed(slot);
        Game_System::playSoundCancel();
        buildSaveButtons();
    });
}
