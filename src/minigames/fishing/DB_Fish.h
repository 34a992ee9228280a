#pragma once

#include "minigames/fishing/FishIds.h"
#include "minigames/fishing/Game_Fish.h"

#include <vector>

/// What lives in the five fishing spots, which count from 1.
namespace DB_Fish {

// The chance of a rare, in percent: where it starts, and what moves it.
constexpr int RAREINIT = 5;
constexpr int RAREPLUS = 3;
constexpr int RAREPLUSBOOST = 4;
constexpr int RAREMINUS = 2;
constexpr int RAREBOOST = 2;

bool isRare(int id);
Game_Fish createFish(int id);

// In the order in which they are asked to bite.
std::vector<int> getFishes(int spot);
std::vector<int> getRareFishes(int spot);

} // namespace DB_Fish
