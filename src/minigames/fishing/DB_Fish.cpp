/*
 * Describes the fish of each spot through two tables, one for ordinary ids and one for rares.
 * createFish() copies a shared manner of biting and fighting, then fills in the id and the reward:
 * an ordinary fish pays its own id, a rare the object in its row. The lists by spot supply the ids
 * to pass to it.
 */
#include "minigames/fishing/DB_Fish.h"

#include "core/Id_List.h"
#include "minigames/pet/PetIds.h"
#include "units/ItemIds.h"

namespace DB_Fish {
namespace {

using namespace DB_Items;
using namespace DB_Pet;

constexpr Game_Fish nibbler = {.size = Game_Fish::SIZE_SMALL, .str = 2, .agi = 2, .ratio = 18, .spawn = 10};
constexpr Game_Fish swimmer = {.size = Game_Fish::SIZE_MEDIUM, .str = 3, .agi = 5, .ratio = 16, .spawn = 40};
constexpr Game_Fish fighter = {.size = Game_Fish::SIZE_MEDIUM, .str = 5, .agi = 5, .ratio = 14, .spawn = 60};
// Game_Fishing offers bites at multiples of 10, so even a full cast gives a rare only three
// chances, at 90, 80 and 70. For a single rare that makes 1 - 0.6 * 0.6 * 0.6, about 78%.
constexpr Game_Fish monster = {.size = Game_Fish::SIZE_LARGE, .str = 5, .agi = 5, .ratio = 40, .spawn = 70};

struct OrdinaryRow {
    int id;
    const Game_Fish& manner;
};

struct RareRow {
    int id;
    int reward;
};

// clang-format off
constexpr OrdinaryRow ordinary[] = {
    {FISH1, nibbler}, {FISH6, nibbler}, {FISH12, nibbler},
    {FISH2, swimmer}, {FISH4, swimmer}, {FISH7, swimmer}, {FISH10, swimmer}, {FISH13, swimmer},
    {FISH3, fighter}, {FISH5, fighter}, {FISH8, fighter}, {FISH11, fighter},
};

constexpr RareRow rares[] = {
    {RARE11, FISH14}, {RARE12, FISH15}, {RARE13, HAND2},
    {RARE21, FISH14}, {RARE22, FISH16}, {RARE23, HAND3},
    {RARE31, FISH15}, {RARE32, FISH17}, {RARE33, HAND5},
    {RARE41, FISH16}, {RARE42, FISH18}, {RARE43, HAND7},
    {RARE51, FISH14}, {RARE52, FISH15}, {RARE53, FISH18}, {RARE54, HAT10}, {RARE55, HAND10}, {RARE56, COMPONENT6},
};
// clang-format on

} // namespace

bool isRare(int id) {
    return findRow(rares, id) != nullptr;
}

Game_Fish createFish(int id) {
    const RareRow* rare = findRow(rares, id);
    const OrdinaryRow* row = findRow(ordinary, id);
    // An unknown id yields the default fish, whose id and reward are both -1.
    if (!rare && !row)
        return {};
    Game_Fish fish = rare ? monster : row->manner;
    fish.id = id;
    fish.fish = rare ? rare->reward : id;
    return fish;
}

std::vector<int> getFishes(int spot) {
    switch (spot) {
    case 1: return {FISH1, FISH2, FISH3};
    case 2: return {FISH1, FISH4, FISH5};
    case 3: return {FISH6, FISH4, FISH7, FISH8};
    case 4: return {FISH6, FISH10, FISH7, FISH11};
    case 5: return {FISH10, FISH11, FISH12, FISH13};
    default: return {};
    }
}

std::vector<int> getRareFishes(int spot) {
    std::vector<int> ids;
    // Integer division takes the spot out of the id: 23 / 10 = 2.
    for (const RareRow& rare : rares)
        if (rare.id / 10 == spot)
            ids.push_back(rare.id);
    return ids;
}

} // namespace DB_Fish
