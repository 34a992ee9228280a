#pragma once

#include "core/Game_Inventory.h"
#include "talents/Game_Talent.h"
#include "talents/TalentIds.h"

#include <string>
#include <string_view>
#include <vector>

/// The talent table: what each hero can learn, at what price, and under which names and icons. What has no name or
/// icon gives an empty one.
namespace DB_Talent {

/// The nodes of a class-level in learning order, priced for the `tSequence`-th (from 0) that the hero has unlocked.
/// Empty for a guest, and for a class or a level that there is not.
std::vector<Game_Talent> getTalents(int heroID, int tClass, int tLevel, int tSequence);
/// The length of that list, which no position changes.
int getNumNodes(int heroID, int tid);

/// The price of the `num`-th (from 1) stat node. It depends on how late the class-level was unlocked, not on its level.
int tap(int tSequence, int num);
/// The level of the token won by finishing a class-level with so many unlocked; -1 once all are.
int sequenceUnlock(int unlocked);

/// The class (as id) and the level of a talent id; (0, 0) for what is none.
Game_Inventory convertTID(int tid);

std::string_view getTalentName(int tClass);
std::string_view getTalentIcon(int tClass);
/// The numeral of a level: "I" for 0.
std::string_view getTalentLevel(int level);
/// "Elementalist III"
std::string getTitle(int tClass, int level);

/// "ATK +3". A spell node goes by its spell's name and icon instead.
std::string getStatName(const Game_Talent& node);
std::string_view getStatIcon(const Game_Talent& node);
std::string_view getStatIconType(int kind);

} // namespace DB_Talent
