#pragma once

#include "town/screens/Window_Town_Frame.h"
#include "ui/Double_Click.h"
#include "ui/Window_Base.h"

class Window_Selection_TopMenu;

/// A town: a menu of services over its picture. Arriving completes a main quest that leads here.
class Scene_Town : public Window_Base {
public:
    /// The frames from "Exit to Map" until the map shows.
    static constexpr int COUNTDOWN_TIMER = 30;

    explicit Scene_Town(int id);

    int getID() const { return myID; }
    void refreshGold() { wFrame->showGold(); }
    void playTownMusic() const;

    /// Nothing responds afterwards, but the town stays on the display until the scene changes.
    void destroy() override;

private:
    void regainFocus() override;
    void createServices();
    void offer(Window_Button& button, std::string_view help, std::function<void()> open);
    void createPetButton();
    void refreshGiftIcon();
    void checkQuest();

    void runMenu(int entry);
    void runInn();
    void sleep();
    void runPet();
    void runCard();
    void runExit();
    void countDown();

    int myID;
    int countdown = COUNTDOWN_TIMER;
    /// Every window's BACK lies over "Exit to Map".
    Double_Click myBack;
    Ref<Window_Town_Frame> wFrame;
    Ref<Window_Selection_TopMenu> wMenu;
    Ref<Window_Button> bPet;
    Ref<Node> sprIconGift;
};
