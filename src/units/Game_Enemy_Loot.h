#pragma once

/// An object that can be had by chance: a drop, a steal or one of the pet's finds.
struct Game_Enemy_Loot {
    int objectID = 0;
    /// The quantity, or the upgrade level of a piece of equipment.
    int objectLevel = 1;
    /// The chance, in percent.
    double ratio = 0;

    friend bool operator==(const Game_Enemy_Loot&, const Game_Enemy_Loot&) = default;
};
