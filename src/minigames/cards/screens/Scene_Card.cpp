/*
 * Switches between the hall's menu and a duel, with one of them on screen at a time. A chosen rank
 * leads to startDuel(), and the duel's closing event books a win and brings back a new menu.
 */
#include "minigames/cards/screens/Scene_Card.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/cards/Card_Hall.h"
#include "minigames/cards/DB_Card_Opponent.h"
#include "minigames/cards/screens/Window_Card_Battle.h"
#include "minigames/cards/screens/Window_Card_Menu.h"
#include "runtime/display/Picture.h"
#include "ui/Screens.h"
#include "ui/Window_Menu_Background.h"

Scene_Card::Scene_Card() {
    add<Picture>("sprPaperBG");
    const bool firstVisit = Card_Hall::welcome();
    openMenu();
    // Added after the menu, so that the cutscene lies over it.
    if (firstVisit)
        addChild(*Screens::get().cutscene("CS_CARD1"));
}

void Scene_Card::openMenu() {
    layerMenu = add<Node>();
    Window_Button& bExit = layerMenu->add<Window_Menu_Background>("Card Battle", false)->getExitButton();
    bExit.setDescription("EXIT");
    listen(bExit, Pointer::Click, [] { Game_System::sceneChange(*Screens::get().town(party().getCurrMap())); });
    listen(*layerMenu->add<Window_Card_Menu>(), Game_Event::SELECTION_CLICKED,
           [this](const Game_Event& e) { startDuel(e.value()); });
}

void Scene_Card::startDuel(int rank) {
    // Empties the member before retiring the old menu; openMenu() fills it again after the duel.
    std::exchange(layerMenu, nullptr)->retire();
    const Game_Card_Opponent opponent = DB_Card_Opponent::getOpponent(rank);
    Window_Card_Battle& wBattle = *add<Window_Card_Battle>(opponent);
    // The opponent is a local that is gone when the duel ends, so his id is copied into the
    // listener.
    listen(wBattle, Game_Event::CARD, [this, &wBattle, rank, id = opponent.id](const Game_Event& e) {
        // A tie or a loss books nothing and just returns to the menu.
        if (e.value() == Card_Duel::WIN)
            Card_Hall::bookWin(rank, id);
        wBattle.retire();
        openMenu();
    });
}
