#pragma once

#include <span>

/// The two lists that give the party's bestiary its meaning.
namespace DB_Enemy {

/// The enemies that the bestiary shows, in its order.
std::span<const int> getBestiary();
/// The regular enemies, which count toward the bestiary achievement.
std::span<const int> getAchBestiary();
/// Whether a party's bestiary can hold the id, shown or not.
bool isRecordable(int id);

} // namespace DB_Enemy
