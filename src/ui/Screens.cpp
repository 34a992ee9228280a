/*
 * Builds the map at the party's node and changes to it.
 */
#include "ui/Screens.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Node.h"

void Screens::goToMap() {
    Game_System::sceneChange(*get().map(party().getCurrMap()));
}
