#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// The pair that bags, slots, rewards and status lists store. Its level is a quantity, the upgrade level of a piece
/// of equipment, an amount of gold or skill points, or what is left of a status. The default is an empty slot.
struct Game_Inventory {
    int id = -1;
    int level = -1;

    /// The name of the object that the pair stands for.
    std::string invName() const;

    friend bool operator==(Game_Inventory, Game_Inventory) = default;
};

/// The form in which pairs are saved: id, level, id, level, ...
inline std::vector<int> flattenPairs(const std::vector<Game_Inventory>& pairs) {
    std::vector<int> flat;
    for (const auto [id, level] : pairs)
        flat.insert(flat.end(), {id, level});
    return flat;
}

inline std::vector<Game_Inventory> unflattenPairs(const std::vector<int>& flat) {
    std::vector<Game_Inventory> pairs;
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2)
        pairs.push_back({flat[i], flat[i + 1]});
    return pairs;
}
