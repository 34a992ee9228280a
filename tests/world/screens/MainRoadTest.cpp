#include "battle/screens/Scene_Battle.h"
#include "playtest/Explorer.h"
#include "support/OnScreen.h"
#include "world/DB_Dungeon.h"
#include "world/TreasureIds.h"
#include "world/screens/Scene_Map.h"

namespace {

using enum DB_Map::Id;
using enum Explorer::Goal;

class MainRoad : public OnScreen {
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
            if (Explorer explorer(rig); !explorer.walkTo(Chest))
                explorer.walkTo(EndDoor);
            settle();
        }
    }

    int attacks = 0;
};

TEST_F(MainRoad, FromANewGameThroughTheSmallForestAndBackByTheAutosave) {
    rig.restart();
    rig.until("NEW GAME");
    rig.wait(60);
    rig.click("NEW GAME");
    settle();
    EXPECT_TRUE(rig.shows("Small Forest"));
    EXPECT_FALSE(rig.shows("Medium Forest"));
    strengthenParty();

    rig.click("ENTER");
    rig.until("SKIP >");
    settle();
    ASSERT_TRUE(Explorer(rig).walkTo(Enemy));
    settle();
    EXPECT_GT(attacks, 0);
    clearDungeon();
    EXPECT_TRUE(rig.shows("Medium Forest"));

    rig.restart();
    rig.until("LOAD GAME");
    rig.wait(60);
    rig.click("LOAD GAME");
    rig.click("[AUTOSAVE]");
    rig.click("YES");
    rig.until("Medium Forest");
    EXPECT_EQ(rig.find<Scene_Map>()->getCurrNodeId(), CH1_FOREST1);
    EXPECT_EQ(data().getMainQuest(), DB_Events::MQ1_THIEF);
    EXPECT_TRUE(data().getTreasure(DB_Treasure::TR_FOREST1_1));
}

TEST_F(MainRoad, ADungeonOfEachStyleCanBeWalkedToItsLastDoor) {
    strengthenParty();
    for (const int node : {CH1_TOWER1, FLAKE, CH4_FOREST1, CH1_BRIDGE1}) {
        Opener::named("dungeon")(rig, {std::to_string(node)});
        settle();
        clearDungeon();
        ASSERT_TRUE(rig.find<Scene_Map>()) << node;
        const Game_Dungeon floor = DB_Dungeon::generateDungeon(node, data().getCurrFloor(), false).value();
        EXPECT_EQ(data().getCurrFloor(), floor.getLastFloor());
        EXPECT_TRUE(data().getDungeonMapDataOn(floor.getEndCell().getX(), floor.getEndCell().getY())) << node;
    }
}

} // namespace
