#pragma once

#include "battle/screens/Scene_Battle.h"
#include "playtest/Explorer.h"
#include "support/OnScreen.h"

/// Plays the real game by pointer, through dungeons, battles and cutscenes.
class Adventuring : public OnScreen {
protected:
    void strengthenParty() { Opener::named("fighters")(rig, {"9999", "9999", "500"}); }

    /// Clicks through cutscenes and battles until the party can walk again, or is back on the map.
    void settle() {
        for (int frame = 0; frame < 10 * Rig::PATIENCE; ++frame, rig.wait()) {
            const auto* dungeon = rig.find<Scene_Dungeon>();
            if ((dungeon && !dungeon->exploration().isPaused()) || rig.shows("ENTER"))
                return;
            if (auto* battle = rig.find<Scene_Battle>())
                fight(*battle);
            else if (rig.shows("SKIP >"))
                rig.click(rig.shows("YES") ? "YES" : "SKIP >");
        }
        throw PlaytestFailure("the party never came back");
    }

    void fight(Scene_Battle& scene) {
        if (rig.shows("EXIT")) {
            rig.click("EXIT");
        } else if (scene.battle().activeHero()) {
            const auto& enemies = scene.battle().field().enemies();
            const auto alive = std::ranges::find_if(enemies, [](const Game_Enemy& enemy) { return !enemy.isDead(); });
            rig.click("Attack");
            rig.click(scene.battlerOf(*alive).getPos());
            ++attacks;
        }
    }

    /// Opens every chest that it can on every floor, and leaves by the last door.
    void clearDungeon() {
        for (int leg = 0; leg < 500 && rig.find<Scene_Dungeon>(); ++leg) {
            if (Explorer explorer(rig); !explorer.walkTo(Explorer::Goal::Chest))
                explorer.walkTo(Explorer::Goal::EndDoor);
            settle();
        }
    }

    int attacks = 0;
};
