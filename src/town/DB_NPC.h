#pragma once

#include "town/Game_Town_NPC.h"

#include <vector>

namespace DB_NPC {

/// Everyone who is ever in a town's tavern, present or not.
std::vector<Game_Town_NPC> getNPC(int town);

} // namespace DB_NPC
