/*
 * Passes what payRewards() returns straight to a frame, so building this window twice for one win
 * would call payRewards() twice.
 */
#include "minigames/defence/screens/Window_Rts_Defend_Victory.h"

#include "minigames/defence/Rts_Campaign.h"
#include "ui/Window_Object_Frame.h"

namespace {
constexpr Point REWARDS = {160, 80};
} // namespace

Window_Rts_Defend_Victory::Window_Rts_Defend_Victory(int level) : Window_Menu_Background("VICTORY!") {
    add<Window_Object_Frame>(Rts_Campaign::payRewards(level), getHelpText())->moveTo(REWARDS);
}
