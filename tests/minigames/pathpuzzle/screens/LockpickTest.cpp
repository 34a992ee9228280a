/*
 * Plays the lockpick board by clicking its cells, as a player would, once to the chest and once
 * into a crash. The clicks follow the bot's position, read from the running scene, so the board is
 * changed while the bot moves.
 */
#include "core/AchievementIds.h"
#include "minigames/pathpuzzle/screens/Scene_Path.h"
#include "support/OnScreen.h"
#include "world/screens/Scene_Dungeon.h"

namespace {

class Lockpick : public OnScreen {
protected:
    // Adding 16 hits the middle of a 32-pixel cell; only the columns are shifted by the board's
    // offset.
    void click(Path_Cell cell) { rig.click(Point{Path_Board::OFFSET + cell.col * 32 + 16, cell.row * 32.0 + 16}); }
    const Game_Path& game() { return rig.find<Scene_Path>()->game(); }
};

TEST_F(Lockpick, PassingOneArrowAlongOpensTheChest) {
    rig.open("lockpick", {"1"});
    for (int row = 11; row > 4; --row) {
        // For row 11 this waits until the bot is above y 352; the fail status ends a wait that
        // would otherwise never finish.
        while (game().bot().position().y >= row * 32 && !game().bot().getFailStatus())
            rig.wait();
        click({7, row});
        click({7, row - 1});
    }
    rig.until("ITEMS RECEIVED:");
    EXPECT_FALSE(party().getTreasureData().empty());
    EXPECT_EQ(Game_System::getAchievementCount(DB_Achievements::ACH_LOCK), 1);
    rig.click("BACK");
    EXPECT_TRUE(rig.find<Scene_Dungeon>());
}

TEST_F(Lockpick, AFailureOffersAFreshBoardOrTheWayOut) {
    rig.open("lockpick", {"7"});
    // YES has to bring a board that can fail again in the second round; NO then leads out.
    for (const std::string_view answer : {"YES", "NO"}) {
        click({7, 12});
        click({5, 3});
        rig.wait();
        EXPECT_TRUE(rig.shows("Error: 101\nLina.bot has crashed!"));
        rig.click(answer);
    }
    EXPECT_TRUE(rig.find<Scene_Dungeon>());
    EXPECT_TRUE(party().getTreasureData().empty());
}

} // namespace
