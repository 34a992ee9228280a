#pragma once

#include "ui/Double_Click.h"
#include "ui/Window_Base.h"

class Window_Menu_Load;

/// The first scene: a new game, a saved one, the options or the credits. No way leads back to it.
class Scene_Title : public Window_Base {
public:
    Scene_Title();

    // For the load window.
    void startLoadedGame();
    void destroyWindowLoad();

    // None of the title's buttons leads to the support panel or to the editor of the map's nodes.
    void runSupport();
    void runNode();

    void destroy() override;

private:
    void addSmallButton(std::string_view caption, std::string_view icon, Point place, void (Scene_Title::*action)());
    void runMusicDelay();
    void newGame();
    void loadGame();
    void runOption();
    void runCredits();
    void goToMap();

    Ref<Node> mcSplash;
    /// Clicking the splash away twice must not start a new game, which would replace the autosave.
    Double_Click mySkip;
    Ref<Window_Menu_Load> wLoad;
};
