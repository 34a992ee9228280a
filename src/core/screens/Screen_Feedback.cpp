/*
 * Carries out the feedback calls of the rules through Game_System. The popups and floating texts
 * become children of the scene node, so they lie over what was added before them, and
 * sceneChange() retires those still showing.
 */
#include "core/screens/Screen_Feedback.h"

#include "core/Game_System.h"
#include "core/screens/Game_Achievement_Popup.h"
#include "ui/Game_Message_Float.h"
#include "ui/Game_Object_Float.h"

void Screen_Feedback::playSound(std::string_view name) {
    Game_System::playSound(name);
}

void Screen_Feedback::showAchievement(int id) {
    Game_System::scene().add<Game_Achievement_Popup>(id);
}

void Screen_Feedback::floatObject(int id, int level, Point at) {
    Game_System::scene().add<Game_Object_Float>(Game_Inventory{id, level}, at.x, at.y);
}

void Screen_Feedback::floatMessage(std::string_view text, Point at) {
    Game_System::scene().add<Game_Message_Float>(text, at.x, at.y);
}

double Screen_Feedback::musicPosition() const {
    return Game_System::getMusicPosition();
}
