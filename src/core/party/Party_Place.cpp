/*
 * Keeps the feedback object's current music position for a later resume.
 */
#include "core/party/Party_Place.h"

#include "core/Game_Feedback.h"
#include "core/Game_System.h"

void Party_Place::setDungeonMusicTime() {
    dMusicTime = Game_System::feedback()->musicPosition();
}
