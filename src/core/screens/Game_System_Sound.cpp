/*
 * Passes music, effects and voices to the mixer, turning the options' percentages into fractions,
 * so 80 becomes 0.8. The mute flag and a weak reference to its button are shared by the functions
 * here. Sequences such as an intro and its loop are chained through the mixer's onComplete.
 */
#include "core/Game_System.h"

#include "runtime/audio/Mixer.h"
#include "runtime/display/Clip.h"

#include <string>

namespace {

bool muted = false;
Weak<Clip> muteButton;

} // namespace

void Game_System::playMusic(std::string_view name, bool once, double time) {
    // The mixer is told whether to loop, the opposite of once.
    Mixer::get().playMusic(name, opVolMus() / 100, time, !once);
}

void Game_System::playIntroMusic(std::string_view intro, std::string_view loop) {
    playMusic(intro, true);
    // The name is copied into a string, because the view may be gone when the intro ends.
    // playMusic() then runs with its default arguments.
    Mixer::get().onComplete(Mixer::get().music(), [next = std::string(loop)] { playMusic(next); });
}

void Game_System::stopMusic() {
    Mixer::get().stop(Mixer::get().music());
}

double Game_System::getMusicPosition() {
    return Mixer::get().position(Mixer::get().music());
}

void Game_System::playSound(std::string_view name) {
    Mixer::get().playSound(name, opVolSnd() / 100);
}

void Game_System::playVoice(std::string_view name) {
    if (!name.empty())
        Mixer::get().playSound(name, opVolVce() / 100);
}

void Game_System::playVoiceResponse(std::string_view line, std::string_view reply) {
    // The reply rides on its own line's channel, so it cannot displace the loop that waits for a tune's intro.
    const Mixer::Channel channel = Mixer::get().playSound(line, opVolVce() / 100);
    // The reply is copied for the same reason. An empty one stays silent, as playVoice() checks
    // for it.
    Mixer::get().onComplete(channel, [next = std::string(reply)] { playVoice(next); });
}

void Game_System::stopAllSounds() {
    Mixer::get().stopAll();
}

bool Game_System::isMute() {
    return muted;
}

void Game_System::setMute(bool mute) {
    muted = mute;
    // Setting the stored percentage again changes nothing in the options, but makes the mixer take
    // its volume anew from opVolMus().
    setOpVolMus(_opVolMus);
    // The button belongs to a screen and may be gone, while the flag stays.
    if (muteButton)
        muteButton->gotoAndStop(muted ? "on" : "off");
}

void Game_System::setMuteButton(Clip& mc) {
    muteButton = &mc;
}

void Game_System::setOpVolMus(double percent) {
    _opVolMus = percent;
    // Applies to the music that is already playing. The value comes through opVolMus(), not
    // straight from the stored percentage.
    Mixer::get().setVolume(Mixer::get().music(), opVolMus() / 100);
}
