#pragma once

#include "core/AchievementIds.h"
#include "core/Game_Object.h"

#include <optional>

/// The achievement table. Game_System keeps the counters.
namespace DB_Achievements {

/// The name, the icon and the description, which tells the count so far where there is one.
std::optional<Game_Object> getAchievement(int id);
/// The count at which the achievement is reached.
int getGoal(int id);
/// Whether a counter at this count has reached the achievement: some at their goal exactly, the rest at it or beyond.
bool isReached(int id, int count);

} // namespace DB_Achievements
