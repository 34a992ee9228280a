#pragma once

/// The rare fish: ten times the spot, plus the fish's number there. Saves store them. Ordinary fish go by the ids of
/// the items that they are.
namespace DB_Fish {

// clang-format off
enum Id : int {
    RARE11 = 11, RARE12, RARE13,
    RARE21 = 21, RARE22, RARE23,
    RARE31 = 31, RARE32, RARE33,
    RARE41 = 41, RARE42, RARE43,
    RARE51 = 51, RARE52, RARE53, RARE54, RARE55, RARE56,
};
// clang-format on

} // namespace DB_Fish
