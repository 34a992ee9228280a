#pragma once

#include "runtime/display/Clip.h"

/// The opening animation over the title. Once it has started the music a click ends it; either way it removes itself.
class mcSplashScreen : public Clip {
public:
    mcSplashScreen();

private:
    void startMusic();
};
