/*
 * Waits for the frame labelled "music", then stops watching frames, so that the music and the
 * click listener are started only once.
 */
#include "core/screens/mcSplashScreen.h"

#include "core/Game_System.h"

mcSplashScreen::mcSplashScreen() : Clip("mcSplashScreen") {
    hitAsWhole = true;
    listen(*this, FrameEntered, [this] {
        if (currentLabel() == "music")
            startMusic();
    });
}

void mcSplashScreen::startMusic() {
    unlisten(*this, FrameEntered);
    Game_System::playMusic("Music_Title");
    listen(*this, Pointer::Click, [this] { gotoAndStop("end"); });
}
