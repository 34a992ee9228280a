#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The names by which a script speaks of the game's heroes, items and towns. Each throws a Story_Error at a stranger.
namespace Story_Names {

int hero(std::string_view name);
int guest(std::string_view name);
int item(std::string_view name);
int town(std::string_view name);

/// Replaces each `{lina}` by what `nameOf` calls that hero, and each `{LINA}` by the same in capitals.
std::string fill(std::string_view text, const std::function<std::string(int heroID)>& nameOf);
/// The text as it is, once it is known that fill() will accept it.
std::string checked(std::string_view text);

} // namespace Story_Names
