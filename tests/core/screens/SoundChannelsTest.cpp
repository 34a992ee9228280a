/*
 * Checks through the mixer that a voice's reply and a tune's loop follow their first sounds
 * independently, and that losing the foreground silences music without forgetting its volume.
 */
#include "core/Game_System.h"
#include "playtest/Rig.h"

#include <gtest/gtest.h>

namespace {

int framesOf(std::string_view sound) {
    // Rounds up, so waiting this many frames covers a sound that ends partway through its last
    // frame.
    return static_cast<int>(std::ceil(library().sound(sound)->milliseconds * FRAMES_PER_SECOND / 1000));
}

bool playing(std::string_view sound) {
    return std::ranges::count(Mixer::get().playing(), sound) > 0;
}

TEST(SoundChannels, AVoicesReplyAndATunesLoopDoNotDisplaceEachOther) {
    Rig rig;
    Game_System::sceneChange(*make<Node>());
    Game_System::playIntroMusic("Music_Defeat", "musWorld");
    Game_System::playVoiceResponse("v_d_ready1", "v_l_ready");

    rig.wait(framesOf("v_d_ready1"));
    EXPECT_TRUE(playing("v_l_ready"));
    rig.wait(framesOf("Music_Defeat"));
    // By now the intro and both voices have ended.
    EXPECT_EQ(Mixer::get().playing(), std::vector<std::string_view>{"musWorld"});
}

TEST(SoundChannels, TheBackgroundMutesWithoutLosingTheVolumes) {
    Rig rig;
    rig.runtime().setForeground(false);
    EXPECT_EQ(Game_System::opVolMus(), 0);
    rig.runtime().setForeground(true);
    EXPECT_EQ(Game_System::opVolMus(), 80);
}

} // namespace
