#pragma once

#include "units/Game_Hero.h"

#include <array>
#include <cstddef>
#include <utility>

/// How far each number and list of a slot can go in play, from the tables. A slot beyond them is damaged.
namespace Save_Limits {

/// A name is typed in 8 characters at most; the tables' names are shorter still.
constexpr std::size_t MOST_NAME_BYTES = 8 * 4;
/// Enemies drop permanent gains without end, so play itself sets no highest stat. This one is far beyond any that a
/// hero reaches, and small enough that the battle's formulas cannot overflow.
constexpr int MOST_STAT = 1'000'000;

// How many rows a table has, and so how long a list of distinct ids from it can be.
std::size_t heroes();
std::size_t spells();
std::size_t quests();
std::size_t chests();
/// The opened chests are listed once for each thing a chest pays out, so a chest's id comes as often as it has
/// contents, and the list is at most as long as all the chests' contents together.
std::size_t chestEntries();
std::size_t chestContents(int chestID);
/// What a piece of equipment reaches: every piece comes at a level within its top, and an upgrade stops there.
int topLevel(int pieceID);
std::size_t bestiary();
std::size_t fish();
std::size_t opponents();
/// A weapon and each armour slot may lend every status.
std::size_t lentStatuses();
/// Whether some weapon or armour piece, at a level it can have, casts this status for so long at the start of a battle,
/// or at low HP. A hero's statuses of either kind come from what it wears and from nothing else.
bool isLentAtStart(Game_Inventory status);
bool isLentAtLowHP(Game_Inventory status);

enum Stat { MAXHP, MAXMP, ATTACK, MAGIC, SPEED, NUM_STATS };
using Stats = std::array<int, NUM_STATS>;

Stats statsOf(const Game_Hero& hero);
/// What the hero's weapon and armour add to its stats.
Stats wornBy(const Game_Hero& hero);
/// A hero's own stats, without what it wears, as its table gives them. Talents and permanent gains only add, and the
/// developer's chapter presets set more than any hero starts with.
Stats bare(int heroID);
/// The lowest that each stat of the hero can fall to: the lowest of its table, with the worst that a weapon of its
/// kind and three armour pieces take away. Guests share one row of stats in a save, and the developer's chapter
/// presets give whoever stands at a place the stats of the hero who belongs there, so a guest's lowest is that of any
/// hero with any weapon.
Stats lowest(int heroID);

/// The lowest and the highest that each of the hero's resistances to an ailment, and each of its guards against an
/// element, can reach: the table's, with the least and the most that a weapon and three armour pieces add.
std::pair<DB_StatusEffects::Resists, DB_StatusEffects::Resists> statusResists(int heroID);
std::pair<DB_Element::Resists, DB_Element::Resists> elementResists(int heroID);

} // namespace Save_Limits
