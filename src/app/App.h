#pragma once

#include "runtime/Injected.h"
#include "runtime/display/Node.h"
#include "ui/Screens.h"

#include <memory>

class Game_Feedback;
class Window_Prompt;

/// The game as a whole. It starts on the title, lies above every scene, and answers for the application: the back
/// key, and going to the background and coming back.
class App : public Node {
public:
    static constexpr const char* PROGRAM = "orvanta";
    /// The hero's face in a gilt ring, which the desktop shows for the window as for the game's entry in its menu.
    static constexpr const char* ICON = "port64D";

    App();

private:
    void handleActivate();
    void handleDeactivate();
    void handleBack();
    void runQuit(bool confirmed);

    Screens myScreens;
    Injected<const Screens> myScreensInjection{myScreens};
    std::shared_ptr<Game_Feedback> myFeedback;
    Ref<Window_Prompt> quitprompt;
};
