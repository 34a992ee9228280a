#pragma once

#include "core/DB_Data.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "playtest/Rig.h"
#include "ui/Game_Event.h"
#include "units/Game_Hero.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A new game with all four heroes and an empty scene, to put widgets on and click them.
class OnScreen : public testing::Test {
protected:
    OnScreen() {
        DB_Data::runInit();
        Game_System::sceneChange(*scene);
    }

    static Game_Hero& hero(int place) { return *Game_System::Hero.at(place); }

    /// Collects in `heard` the values that a widget dispatches.
    void hear(Object& widget, const Game_Event::Type& type) {
        scene->listen(widget, type, [this](const Game_Event& e) { heard.push_back(e.value()); });
    }

    /// All that can be read, in the order in which it was added, separated by bars.
    std::string readable() {
        std::string all = "|";
        for (const auto& shown : rig.texts())
            if (!rig.missingAssets().contains(shown.text)) // the label of a stand-in
                all = "|" + shown.text + all;
        return all;
    }

    Rig rig;
    Ref<Node> scene = make<Node>();
    std::vector<int> heard;
};
