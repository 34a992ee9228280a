/*
 * Asks for a slot, loads it, and reports back to the title, which owns this window and closes it
 * on success and on exit.
 */
#include "core/screens/Window_Menu_Load.h"

#include "core/Game_System.h"
#include "core/screens/Scene_Title.h"
#include "core/screens/Window_Menu_Save_Slot.h"

Window_Menu_Load::Window_Menu_Load(Scene_Title& title) : Window_Menu_Slots("Load Game", true), sTitle(title) {
    setHelp("Select a SAVE FILE to Load");
}

std::string Window_Menu_Load::questionFor(int slot) const {
    return "Load " + Window_Menu_Save_Slot::nameOf(slot) + "?";
}

void Window_Menu_Load::runConfirmed(int slot) {
    setHelp("LOADING...");
    if (Game_System::loadData(slot)) {
        setHelp("LOAD COMPLETE");
        // Closes this window by way of the title, so it has to stay the last step here.
        sTitle.startLoadedGame();
    } else {
        setHelp("Select a Save Slot to Load");
        // After a failed load the window stays open with its slots built again.
        buildSaveButtons();
    }
}

void Window_Menu_Load::runExit() {
    sTitle.destroyWindowLoad();
}
