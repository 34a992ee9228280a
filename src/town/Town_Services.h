#pragma once

#include "core/Game_Inventory.h"

class Game_Alchemy;
class Game_Hero;

/// What the inn, the shop, the armory and the alchemist do to the party. A service that is refused changes nothing.
namespace Town_Services {

enum class Outcome {
    Done,
    /// The party lacks the gold or the goods.
    Lacking,
    /// A piece of equipment would not fit into the bag.
    BagFull,
};

// The inn
constexpr int INN_FEE = 50;
bool canAffordInn();
/// Heals and revives the active party, for the fee.
Outcome sleepAtInn();

// The shop
constexpr int MOST_PER_DEAL = 99;
/// How many the purse can pay for in one deal; 0 when not even one.
int mostToBuy(int id);
Outcome buy(int id, int quantity);
bool isSellable(Game_Inventory entry);
/// Sells from an entry of the bags: some of a stack, or the one piece.
Outcome sell(Game_Inventory entry, int quantity);

// The armory. Slot 0 is the weapon, and the armour follows.
constexpr int NUM_SLOTS = 4;
bool checkEUpgradable(Game_Inventory piece);
/// Raises a worn piece by a level for Scrap Metal, or from its top level into the next tier for a gem.
Outcome upgrade(Game_Hero& hero, int slot);

// Alchemy
bool canCombine(const Game_Alchemy& recipe);
Outcome combine(const Game_Alchemy& recipe);
/// Breaks up a piece from the bag.
Outcome dismantle(Game_Inventory piece);

} // namespace Town_Services
