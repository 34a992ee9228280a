#pragma once

#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "cutscenes/screens/Scene_Dialogue.h"
#include "playtest/Rig.h"
#include "ui/Game_Event.h"

#include <gtest/gtest.h>

/// A new game on an empty screen, over which to play scenes.
class StoryFixture : public testing::Test {
protected:
    static constexpr Point NEXT = {752, 400};

    StoryFixture() {
        DB_Data::runInit();
        Game_System::sceneChange(*screen);
    }

    template <class Window = Scene_Dialogue, class Script>
    Ref<Window> open(const Script& script) {
        const Ref<Window> window = screen->add<Window>(script);
        town.reset();
        screen->listen(*window, Game_Event::CUTSCENE_FINISH, [this](const Game_Event& e) { town = e.town(); });
        return window;
    }

    void skip() {
        rig.until("SKIP >");
        rig.click("SKIP >");
        rig.click("YES");
    }

    Rig rig;
    Ref<Node> screen = make<Node>();
    /// What the latest scene reported at its end.
    std::optional<int> town;
};
