#pragma once

#include "minigames/defence/Game_Rts_Field.h"
#include "runtime/display/Node.h"
#include "ui/Double_Click.h"

class Game_Rts_Commands;
class Game_Rts_Stage;
class Game_Rts_Tutorial;
class Window_Rts_Defend_UI;
class Window_Rts_Towers;

/// A level of the mercenary defence as it is played: it ticks the field, and shows the tutorial, the pause menu and the
/// ending over it. It dispatches RTS with a Result, upon which its owner retires it.
class Game_Rts_Defend : public Node {
public:
    enum Result : int { DEFEND_RETRY = 1, DEFEND_WIN = 2, DEFEND_EXIT = 3 };

    explicit Game_Rts_Defend(int lvl);

    Game_Rts_Field& field() { return myField; }

    // For the tutorial.
    void setCanBuild(bool canBuild);
    Window_Rts_Towers& getWTowers() const { return *wTowers; }
    Node* getBuildArea() const;
    Node& getUnitArea() const;
    const Node* getCommandBar() const;

private:
    void run();
    void refreshGold();
    void showTutorial(int id);
    void tutorialFinish();

    /// Shows a window in place of the last one, and keeps the pointer from all that lies beneath.
    template <class Window, class... Args>
    Window& openModal(Args&&... args);
    void closeModal();
    void runClickUI();
    void runDefenseMenu(int choice);
    void confirm(std::string_view question, Result result);
    void resume();

    void endLevel();
    void wait();
    void report(Result result);

    int iLevel;
    Ref<Game_Rts_Stage> myStage;
    Game_Rts_Field myField;
    Ref<Window_Rts_Towers> wTowers;
    Ref<Window_Rts_Defend_UI> wUI;
    Ref<Game_Rts_Commands> myCommands;
    Ref<Game_Rts_Tutorial> tutorial;
    Ref<Node> myModal;
    Double_Click myMenuClick; ///< YES comes up where RETRY and EXIT were
    bool bPaused = false;     ///< one flag for the tutorial and the menu: either may clear it
    int waitTimer = 0;
};
