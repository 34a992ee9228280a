/*
 * Asks before a slot is overwritten, saves into it, and shows the result in the help line. The
 * window stays open afterwards until the player leaves it.
 */
#include "core/screens/Window_Menu_Save.h"

#include "core/Game_System.h"

Window_Menu_Save::Window_Menu_Save(std::function<void()> closed)
    : Window_Menu_Slots("Save Game", false), myClosed(std::move(closed)) {}

std::string Window_Menu_Save::questionFor(int slot) const {
    // Shown numbers are one lower than the slot's, as in nameOf(): slot 3 is "2".
    return "Overwrite slot " + std::to_string(slot - 1) + "?";
}

void Window_Menu_Save::runConfirmed(int slot) {
    Game_System::playSoundClick();
    setHelp("SAVING...");
    setHelp(Game_System::saveData(slot) ? "SAVE COMPLETE!" : "SAVE FAILED!");
    // Built again so that the slots show what is now stored.
    buildSaveButtons();
}

void Window_Menu_Save::destroy() {
    retire();
    if (myClosed)
        std::exchange(myClosed, {})();
}
