/*
 * Builds the root node of the game: it prepares data and sound, listens to the stage, and changes
 * to the title scene once all of that is in place. Deactivate mutes the sound and gives up keeping
 * the device awake, and Activate undoes both.
 */
#include "app/App.h"

#include "app/Wiring.h"
#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "core/screens/Scene_Title.h"
#include "core/screens/Screen_Feedback.h"
#include "runtime/Host.h"
#include "runtime/display/Stage.h"
#include "ui/Window_Prompt.h"

App::App() : myScreens(wireScreens()), myFeedback(std::make_shared<Screen_Feedback>()) {
    Game_System::setFeedback(myFeedback);
    DB_Data::init();
    Game_System::setMute(false);
    Host::get().keepAwake(true);

    listen(stage(), Stage::Activate, [this] { handleActivate(); });
    listen(stage(), Stage::Deactivate, [this] { handleDeactivate(); });
    listen(stage(), Stage::SoundCue, &Game_System::playSound);
    listen(stage(), Stage::Back, [this] { handleBack(); });

    Game_System::sceneChange(*make<Scene_Title>());
}

void App::handleBack() {
    // A set pointer means that the prompt is open, so pressing back again adds no second one.
    if (quitprompt)
        return;
    quitprompt = add<Window_Prompt>("QUIT GAME?\nAll unsaved progress\nwill be lost.");
    listen(*quitprompt, Game_Event::PROMPT_ANS, [this](const Game_Event& e) { runQuit(e.promptAnswer()); });
}

void App::runQuit(bool confirmed) {
    // Empties the member before closing, so that a later back press can open a new prompt.
    std::exchange(quitprompt, nullptr)->close();
    if (confirmed)
        Host::get().quit();
}

void App::handleActivate() {
    Host::get().keepAwake(true);
    Game_System::setMute(false);
}

void App::handleDeactivate() {
    Host::get().keepAwake(false);
    Game_System::setMute(true);
}
