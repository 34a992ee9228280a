#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class Game_Equipment;
class Game_Unit;

/// Puts into words what a piece of equipment does.
namespace Equipment_Text {

constexpr std::array<std::string_view, 5> STAT_NAMES = {"HP", "MP", "ATK", "MAG", "SPD"};
using Stats = std::array<int, STAT_NAMES.size()>;

Stats statsOf(const Game_Equipment& piece);
Stats statsOf(const Game_Unit& unit);

/// One line for each guard and each status: "Resist FIRE -20%", "Init REGEN", "Low HP ATK UP".
std::vector<std::string> specials(const Game_Equipment& piece);

struct Change {
    std::string label;
    std::string before;
    std::string after;
};

/// The stats and guards that an upgraded piece has, beside what they were.
std::vector<Change> changes(const Game_Equipment& before, const Game_Equipment& after);

} // namespace Equipment_Text
