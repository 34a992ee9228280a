/*
 * Builds the title screen and leads from it to the map, either with fresh data or with a loaded
 * game. The splash lies over the buttons at first, and a frame handler waits until it is gone
 * before it gives the window the focus. Both ways into the game run DB_Data::runInit() first and
 * end in goToMap(), which destroys the title before the map is shown. The load window is owned
 * here and calls back through startLoadedGame() and destroyWindowLoad().
 */
#include "core/screens/Scene_Title.h"

#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "core/screens/Window_Menu_Load.h"
#include "core/screens/Window_Menu_Options.h"
#include "core/screens/cCredits.h"
#include "core/screens/cSupport.h"
#include "core/screens/mcSplashScreen.h"
#include "runtime/Trace.h"
#include "ui/Screens.h"
#include "ui/Window_Button_Icon.h"
#include "ui/Window_Object_Button.h"

namespace {
constexpr Point NEW_GAME = {128, 256};
constexpr Point LOAD_GAME = {128, 320};
constexpr Point OPTION = {732, 256};
constexpr Point CREDITS = {732, 320};
constexpr Rect VERSION = {480, 0, 256, 24};
} // namespace

Scene_Title::Scene_Title() {
    trace("[scene] Scene_Title");
    add<Clip>("bgTitleScreen");

    listen(*makeButton<Window_Object_Button>("NEW GAME", "iconSpells", NEW_GAME.x, NEW_GAME.y), Pointer::Click,
           [this] { newGame(); });
    listen(*makeButton<Window_Object_Button>("LOAD GAME", "iconSave", LOAD_GAME.x, LOAD_GAME.y), Pointer::Click,
           [this] { loadGame(); });
    addSmallButton("OPTION", "iconSettingsSmall", OPTION, &Scene_Title::runOption);
    addSmallButton("CREDITS", "iconCreditsSmall", CREDITS, &Scene_Title::runCredits);
    add<Window_Text>(Game_System::VER, VERSION, Window_Text::RIGHT);

    // Added last, so that it covers the buttons.
    mcSplash = add<mcSplashScreen>();
    // The click that dismisses the splash starts the double click that newGame() asks about.
    listen(*mcSplash, Pointer::Click, [this] { mySkip.begin(); });
    onFrame(&Scene_Title::runMusicDelay);
}

void Scene_Title::addSmallButton(std::string_view caption, std::string_view icon, Point place,
                                 void (Scene_Title::*action)()) {
    // The small button shows an icon, so its caption goes into the description.
    const auto button = makeButton<Window_Button_Icon>(icon, place.x, place.y);
    button->setDescription(caption);
    listen(*button, Pointer::Click, [this, action] { (this->*action)(); });
}

void Scene_Title::runMusicDelay() {
    // The reference keeps the splash alive after it has left the screen, so its parent can still
    // be asked for; no parent means that it is gone.
    if (mcSplash->parent())
        return;
    // The handler must stop before the splash is let go, as the next call would go through an
    // empty reference.
    offFrame(&Scene_Title::runMusicDelay);
    mcSplash.reset();
    focus(true);
}

void Scene_Title::newGame() {
    // The second half of a double click on the splash lands on the button beneath and is dropped
    // here.
    if (mySkip.isSecondHalf())
        return;
    Game_System::playSoundClick();
    DB_Data::runInit();
    goToMap();
}

void Scene_Title::loadGame() {
    Game_System::playSoundClick();
    // A saved game is laid over a fresh one.
    DB_Data::runInit();
    // Kept so that the window can be closed later, by its own exit or after a successful load.
    wLoad = add<Window_Menu_Load>(*this);
}

void Scene_Title::startLoadedGame() {
    destroyWindowLoad();
    goToMap();
}

void Scene_Title::destroyWindowLoad() {
    // Nothing happens if no load window is open, and the reset makes a second call harmless.
    if (wLoad)
        wLoad->destroy();
    wLoad.reset();
}

void Scene_Title::runOption() {
    add<Window_Menu_Options>(this);
}

void Scene_Title::runCredits() {
    add<cCredits>();
}

void Scene_Title::runSupport() {
    add<cSupport>();
}

void Scene_Title::runNode() {
    destroy();
    Game_System::sceneChange(*Screens::get().nodeEditor());
}

void Scene_Title::goToMap() {
    // The title goes first, then the map takes its place.
    destroy();
    Screens::goToMap();
}

void Scene_Title::destroy() {
    trace("[destroy] Scene_Title");
    destroyBase();
}
