#pragma once

#include "town/Game_Shop.h"

namespace DB_Shop {

/// A node that is no town sells nothing.
Game_Shop getShop(int town);

} // namespace DB_Shop
