#include "app/App.h"

#include "app/Wiring.h"
#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "runtime/Host.h"
#include "runtime/display/Stage.h"

App::App() : myScreens(wireScreens()) {
    DB_Data::init();
    Game_System::setMute(false);
    Host::get().keepAwake(true);

    listen(stage(), Stage::Activate, [this] { handleActivate(); });
    listen(stage(), Stage::Deactivate, [this] { handleDeactivate(); });
    listen(stage(), Stage::SoundCue, &Game_System::playSound);
}

void App::handleActivate() {
    Host::get().keepAwake(true);
    Game_System::setMute(false);
}

void App::handleDeactivate() {
    Host::get().keepAwake(false);
    Game_System::setMute(true);
}
