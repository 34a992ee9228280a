#pragma once

#include "cutscenes/screens/Scene_Dialogue.h"
#include "playtest/Adventurer.h"
#include "support/OnScreen.h"

/// Plays cutscenes over the empty scene.
class StoryFixture : public OnScreen {
protected:
    static constexpr Point NEXT = Adventurer::NEXT_PAGE;

    template <class Window = Scene_Dialogue, class Script>
    Ref<Window> open(const Script& script) {
        Ref<Window> window = scene->add<Window>(script);
        town.reset();
        scene->listen(*window, Game_Event::CUTSCENE_FINISH, [this](const Game_Event& e) { town = e.town(); });
        return window;
    }

    void skip() {
        rig.until("SKIP >");
        rig.click("SKIP >");
        rig.click("YES");
    }

    /// What the latest scene reported at its end.
    std::optional<int> town;
};
