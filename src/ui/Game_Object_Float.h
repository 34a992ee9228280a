#pragma once

#include "core/Game_Inventory.h"
#include "ui/Game_Float.h"

/// Something that the party has just got, rising as a greyed row centred on a point.
class Game_Object_Float : public Game_Float {
public:
    /// With `map` it shows the map, whatever the pair.
    explicit Game_Object_Float(Game_Inventory item, double posX = 0, double posY = 0, bool map = false);
};
