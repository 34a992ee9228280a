#pragma once

#include "core/Game_Inventory.h"

#include <vector>

/// A recipe. It asks for so many of an item, or for one unworn piece of equipment at exactly the level given.
class Game_Alchemy {
public:
    Game_Inventory getResult() const { return res; }
    void setResult(Game_Inventory result) { res = result; }

    const std::vector<Game_Inventory>& getRequirements() const { return req; }
    void addRequirement(Game_Inventory requirement) { req.push_back(requirement); }

private:
    Game_Inventory res;
    std::vector<Game_Inventory> req;
};
