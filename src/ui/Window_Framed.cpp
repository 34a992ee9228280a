/*
 * Adds the menu frame and wires its BACK button to the cancel sound and close(), which ends the
 * window and returns the focus to its parent.
 */
#include "ui/Window_Framed.h"

#include "core/Game_System.h"

Window_Framed::Window_Framed(std::string_view title, Window_Base* parentWindow, bool isBG)
    : Window_Base(parentWindow), wBackground(add<Window_Menu_Background>(title, isBG)) {
    listen(wBackground->getExitButton(), Pointer::Click, [this] { runExit(); });
}

void Window_Framed::refuse(std::string_view reason) const {
    Game_System::playSoundWrong();
    helpText().setText(reason);
}

void Window_Framed::runExit() {
    Game_System::playSoundCancel();
    close();
}
