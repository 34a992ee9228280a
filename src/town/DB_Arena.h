#pragma once

#include "town/ArenaIds.h"
#include "town/Game_Arena_Event.h"

/// The arena's programme.
namespace DB_Arena {

/// The wave events and the king events, in the order in which they are listed.
std::vector<int> createNormalEvent();
std::vector<int> createBossEvent();

/// Open or closed as the party's quests stand now.
Game_Arena_Event getEvent(int id);

} // namespace DB_Arena
