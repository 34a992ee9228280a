/*
 * Checks the match scene on a real stage: when the reset button works, when it is greyed, and that
 * the score stays readable. One test scripts the board so that its only move uses up all moves,
 * then tries the reset at set times. Another follows the button's state second by second, and the
 * last compares the rectangles of texts and buttons in several kinds of match. Since the cooldown
 * runs on with the frames, each wait is part of what is tested.
 */
#include "minigames/match/screens/Scene_Match.h"
#include "support/OnScreen.h"
#include "support/ScriptedRandom.h"
#include "ui/Window_Button_Icon.h"

namespace {

using MatchScreen = OnScreen;

TEST_F(MatchScreen, ABoardWithoutMovesSaysSoUntilAResetThatHasCooledDown) {
    constexpr Point RESET = {512, 416};
    constexpr int SECOND = FRAMES_PER_SECOND;
    scene->add<Scene_Match>(1, DB_Match::MODE_CLASSIC, DB_Match::D_EASY);
    rig.until("GO!");
    {
        // Slanting stripes hold no move; the only one is in the top row, and what falls in leaves none.
        ScriptedRandom random;
        const auto deal = [&](int type) { random.queue({(type + 0.5) / Game_Match::NUM_PIECES}); };
        // One draw per cell in grid order; the three fives in the top row become a run when the
        // first two cells change places.
        for (const auto [col, row] : Gem_Grid::cells())
            deal(row == 0 && (col == 0 || col == 2 || col == 3) ? 5 : (col + row) % 3);
        for (const int type : {3, 4, 5})
            deal(type);
        // Lets the board be dealt from the script before the first click.
        rig.wait(SECOND + 1);
        // The middles of the first two cells of the top row, 48 pixels apart.
        rig.click(Point{56, 32});
        rig.click(Point{104, 32});
        rig.wait(SECOND);
    }
    EXPECT_TRUE(rig.shows("SCORE: 5"));
    // Too early: the first cooldown is still running, so the message stays.
    rig.click(RESET);
    EXPECT_TRUE(rig.shows("NO MORE MOVES"));

    rig.wait(4 * SECOND);
    rig.click(RESET);
    EXPECT_FALSE(rig.shows("NO MORE MOVES"));

    // Refers to the cell and not to one gem, so after a reset it shows the new gem. The serial is
    // copied to compare with.
    const Game_Gem& corner = rig.find<Match_Board>()->game().grid()[{0, 0}];
    const int serial = corner.serial;
    rig.wait(4 * SECOND);
    rig.click(RESET);
    // Four seconds after a reset the next one is still refused; one second more and it works.
    EXPECT_EQ(corner.serial, serial);
    rig.wait(SECOND);
    rig.click(RESET);
    EXPECT_NE(corner.serial, serial);
}

TEST_F(MatchScreen, TheResetButtonGreysOnlyWhileItsFirstCooldownIsCounted) {
    scene->add<Scene_Match>(1, DB_Match::MODE_CLASSIC, DB_Match::D_EASY);
    const Window_Button& reset = *rig.find<Window_Button_Icon>();
    EXPECT_EQ(reset.getState(), Window_Button::OFF); // no tick has counted yet
    // The extra frame makes sure that the first second has been counted.
    rig.wait(FRAMES_PER_SECOND + 1);
    EXPECT_EQ(reset.getState(), Window_Button::DISABLED);
    rig.wait(9 * FRAMES_PER_SECOND);
    EXPECT_EQ(reset.getState(), Window_Button::DISABLED); // the tenth tick brings the count to 0
    rig.wait(FRAMES_PER_SECOND);
    EXPECT_EQ(reset.getState(), Window_Button::OFF);
}

TEST_F(MatchScreen, NothingCoversTheScore) {
    // A stage's match, under the stage's EXIT; a trigger match, with its BOOM!; a timed one, with its counter.
    for (const auto& [opener, args] : {std::pair<std::string, Arguments>{"gem-stage", {"1", "104"}},
                                       std::pair<std::string, Arguments>{"gem-match", {"1", "1", "0"}},
                                       std::pair<std::string, Arguments>{"gem-match", {"1", "2", "0"}}}) {
        rig.open(opener, args);
        // Only some of these openers stop at a start button.
        if (rig.shows("Start"))
            rig.click("Start");
        rig.until("GO!");
        // By now the counters and other texts that could get in the way have had time to appear.
        rig.wait(2 * FRAMES_PER_SECOND);
        const Rect score = rig.findText("SCORE: 0").value().box;
        for (const auto& seen : rig.texts()) {
            if (seen.text != "SCORE: 0") {
                EXPECT_FALSE(score.intersects(seen.box)) << opener << ": " << seen.text;
            }
        }
        std::vector<Rect> buttons;
        // Walks the tree and skips whatever lies below a hidden node. The lambda receives itself,
        // as it can't call itself by name. Bounds are taken relative to the stage so they can be
        // compared with the score's.
        const auto collect = [&](auto&& self, const Node& node) -> void {
            if (const auto* button = dynamic_cast<const Window_Button*>(&node); button && node.visible)
                buttons.push_back(button->boundsIn(stage()));
            for (const auto& child : node.children())
                if (child->visible)
                    self(self, *child);
        };
        collect(collect, stage());
        // Without any button the loop below would pass without having checked anything.
        ASSERT_FALSE(buttons.empty()) << opener;
        for (const Rect& button : buttons)
            EXPECT_FALSE(score.intersects(button)) << opener << " at " << button.x << ", " << button.y;
    }
}

} // namespace
