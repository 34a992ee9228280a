/*
 * Folds quest completion into isOk, which can drop to false but never return.
 */
#include "town/Game_Arena_Event.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"

void Game_Arena_Event::checkPreq() {
    for (const int quest : mPreq)
        isOk = isOk && party().isQuestComplete(quest);
}
