#pragma once

#include "cutscenes/Screenplay.h"
#include "ui/Window_Base.h"

class Dialogue_Box;
class Dialogue_Stage;
class Window_Prompt;
class Window_Rename;

/// Plays a cutscene over whatever it is added to, from the moment it is added. It takes no focus and pauses nothing.
/// At its end it removes itself and dispatches CUTSCENE_FINISH with the town to wake in, or -1.
class Scene_Dialogue : public Window_Base {
public:
    explicit Scene_Dialogue(std::string_view name);
    explicit Scene_Dialogue(Screenplay screenplay);
    ~Scene_Dialogue() override;

    /// Counted from 1.
    int currentPage() const { return static_cast<int>(myPage) + 1; }

    /// Completes the line if it is still being typed, and else turns the page.
    void runPageNext();
    /// Asks whether to skip.
    void runSkip();

    void destroy() override;

private:
    const Screenplay::Page& page() const { return myPlay.pages[myPage]; }

    void begin();
    void showPage();
    void removeCinematic();
    void watchClips();

    void runPrompt(bool skip);
    void keyCommand();

    Screenplay myPlay;
    std::size_t myPage = 0;

    Ref<Dialogue_Stage> layerArt;
    Ref<Node> layerOther;
    Ref<Dialogue_Box> layerText;
    Ref<Node> layerUI;
    Ref<Window_Button> bSkip;
    Ref<Window_Button> bNext;
    Ref<Window_Prompt> wPrompt;
    Ref<Window_Rename> wName;
    Ref<Clip> transitionCover;
    Ref<Clip> cinematic; ///< the opening movie too
};
