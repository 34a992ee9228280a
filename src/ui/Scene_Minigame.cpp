/*
 * Puts the EXIT button above the game's layer; a click plays the cancel sound and changes to the
 * world map.
 */
#include "ui/Scene_Minigame.h"

#include "core/Game_System.h"
#include "ui/Screens.h"

Scene_Minigame::Scene_Minigame()
    : layerGame(add<Node>()), bExit(add<Window_Button>("EXIT", EXIT_BUTTON.x, EXIT_BUTTON.y)) {
    listen(*bExit, Pointer::Click, [this] { runExit(); });
}

void Scene_Minigame::runExit() {
    Game_System::playSoundCancel();
    exit();
}

void Scene_Minigame::exit() {
    Screens::goToMap();
}
