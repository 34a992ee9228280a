#pragma once

#include "runtime/Injected.h"
#include "runtime/display/Node.h"
#include "ui/Screens.h"

/// The game as a whole. It starts on the title, lies above every scene, and answers for the application: the back
/// key, and going to the background and coming back.
class App : public Node {
public:
    static constexpr const char* PROGRAM = "orvanta";

    App();

private:
    void handleActivate();
    void handleDeactivate();

    Screens myScreens;
    Injected<const Screens> myScreensInjection{myScreens};
};
