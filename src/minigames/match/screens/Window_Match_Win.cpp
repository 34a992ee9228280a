/*
 * Puts a heading and a frame with the won items on a menu background; an empty reward list leaves
 * the heading alone.
 */
#include "minigames/match/screens/Window_Match_Win.h"

#include "ui/Window_Object_Frame.h"

namespace {
constexpr Rect HEADING = {0, 64, 800, 32};
constexpr Point REWARDS = {144, 96};
} // namespace

Window_Match_Win::Window_Match_Win(const std::vector<Game_Inventory>& rewards) : Window_Menu_Background("WIN!") {
    add<Window_Text>("REWARDS!", HEADING, Window_Text::DOUBLECENTER);
    if (!rewards.empty())
        add<Window_Object_Frame>(rewards, getHelpText())->moveTo(REWARDS);
}
