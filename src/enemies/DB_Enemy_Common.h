#pragma once

#include "units/StatRank.h"

#include <optional>

/// What the enemy tables of all chapters share.
namespace DB_Enemy_Common {

/// The stat rank of a key, whose tens are the chapter (11 to 13, 21, 22, ... 51) or the post-game (61 to 70).
std::optional<StatRank> rank(int key);

} // namespace DB_Enemy_Common
