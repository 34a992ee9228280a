/*
 * Builds the level screen once, from what Rts_Campaign reports at that moment: a panel for the
 * next level, and a menu that opens the mercenary viewer or starts the level through the scene.
 * EXIT destroys that same scene. The constructor, the viewer and EXIT share one Double_Click, so
 * that a click meant for a window on top does not also leave the screen.
 */
#include "minigames/defence/screens/Window_Rts_Map.h"

#include "minigames/defence/DB_Rts.h"
#include "minigames/defence/Rts_Campaign.h"
#include "minigames/defence/screens/Scene_Rts.h"
#include "minigames/defence/screens/Window_Rts_Upgrades.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Selection.h"

namespace {

constexpr Point EXIT_BUTTON = {640, -32}; // it hangs from the top edge, like a menu's BACK
constexpr Point MENU = {536, 268};
constexpr Point PANEL = {72, 140};
constexpr double PANEL_SCALE = 0.8;
constexpr double PANEL_WIDTH = 410;

// Within the panel. The crest hangs over its top edge, unless it has the panel to itself.
constexpr double CREST_Y = 40;
constexpr double CREST_Y_ALONE = 160;
constexpr double NAME_ABOVE_CREST = 16;
constexpr Rect HEADING = {0, 92, PANEL_WIDTH, 32};
constexpr Point WELL = {32, 136};
constexpr Point ICON = {44, 146};
constexpr Point INFO = {120, 150};
constexpr double INFO_SIZE = 14;

} // namespace

Window_Rts_Map::Window_Rts_Map(Scene_Rts& scene) : rts(scene) {
    // Begun at once, because this screen can appear under a BACK that has just been clicked.
    myBackClick.begin();
    add<Clip>("mcRtsMap");
    const auto bExit = add<Window_Button>("", EXIT_BUTTON.x, EXIT_BUTTON.y);
    bExit->setDescription("EXIT");
    listen(*bExit, Pointer::Click, [this] {
        if (!myBackClick.isSecondHalf())
            rts.destroy();
    });

    showLevel();

    wMenu = add<Window_Selection>(1, MENU.x, MENU.y);
    wMenu->addLarge("View Mercenaries", VIEW);
    wMenu->addLarge("Start", START, Window_Selection::NO_KEY, Rts_Campaign::canStart());
    wMenu->focus(true);
    listen(*wMenu, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runMenu(e.value()); });
}

void Window_Rts_Map::showLevel() {
    const auto panel = add<Node>();
    panel->moveTo(PANEL);
    panel->add<Picture>("fMenuStatus")->setScale(PANEL_SCALE);

    const int required = Rts_Campaign::requiredTower();
    // With nothing required, the crest sits at 160 and the name at 160 - 16 = 144. Otherwise they
    // move up to 40 and 24, which leaves room for the requirement below.
    const double crestY = required == DB_Rts::NONE ? CREST_Y_ALONE : CREST_Y;
    panel->add<Picture>("rts-crest", PANEL_WIDTH / 2, crestY);
    panel->add<Window_Text>(DB_Rts::getLevel(Rts_Campaign::nextLevel()).sName, 0, crestY - NAME_ABOVE_CREST,
                            PANEL_WIDTH, HEADING.height, Window_Text::DOUBLECENTER);
    if (required == DB_Rts::NONE)
        return;

    panel->add<Window_Text>("Required Mercenaries:", HEADING, Window_Text::DOUBLECENTER);
    panel->add<Picture>("rts-required-well", WELL.x, WELL.y);
    panel->add<Picture>(DB_Rts::getTowerIcon(required), ICON.x, ICON.y);
    panel->add<Window_Text>(DB_Rts::getTowerInfo(required), INFO.x, INFO.y)->setSize(INFO_SIZE);
}

void Window_Rts_Map::runMenu(int choice) {
    // Each click that reaches the viewer begins the timing again, so a double click on its BACK
    // does not run on into EXIT.
    if (choice == VIEW)
        listen(*add<Window_Rts_Upgrades>(*wMenu), Pointer::Click, [this] { myBackClick.begin(); });
    else
        rts.runStart();
}
