#pragma once

#include "core/Game_Inventory.h"
#include "talents/Game_Talent.h"
#include "talents/TalentIds.h"

#include <string>
#include <string_view>

/// The names and icons of the talent classes and their nodes. What has no name or icon gives an empty one.
namespace DB_Talent {

/// The class (as id) and the level of a talent id; (0, 0) for what is none.
Game_Inventory convertTID(int tid);

std::string_view getTalentName(int tClass);
std::string_view getTalentIcon(int tClass);
/// The numeral of a level: "I" for 0.
std::string_view getTalentLevel(int level);

/// "ATK +3". A spell node goes by its spell's name and icon instead.
std::string getStatName(const Game_Talent& node);
std::string_view getStatIcon(const Game_Talent& node);
std::string_view getStatIconType(int kind);

} // namespace DB_Talent
