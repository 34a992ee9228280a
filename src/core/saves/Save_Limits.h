#pragma once

#include "units/Game_Hero.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

/// How far each number and list of a slot can go in play, from the tables. A slot beyond them is damaged.
namespace Save_Limits {

/// A name is typed in so many characters at most, each of up to 4 bytes; the tables' names are shorter still.
constexpr std::size_t MOST_NAME_BYTES = Game_Hero::LONGEST_NAME * 4;
/// A hero's own stats, without what it wears, stop here in play.
constexpr int MOST_STAT = Game_Hero::MOST_OWN_STAT;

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

/// Values that play computes from the rest of a hero, and so a slot has to hold exactly. Equipping adds what a piece
/// lends and taking it off takes that away, so each is the table's, without what the table has the hero wear, with
/// what the hero wears now.
DB_StatusEffects::Resists statusResists(const Game_Hero& hero);
DB_Element::Resists elementResists(const Game_Hero& hero);
/// The statuses cast at the start of a battle, or at low HP, sorted.
std::vector<Game_Inventory> autoStatuses(const Game_Hero& hero);
std::vector<Game_Inventory> critStatuses(const Game_Hero& hero);
/// The spells known, sorted: the table's, and those of the talent nodes learned, with throwing for a bomb. The player
/// only rearranges them.
std::vector<int> spellsOf(const Game_Hero& hero);
/// The ultimate level that the weapon sets; none for a weapon that sets none, as taking off the last one set it to 0.
int limitOf(const Game_Hero& hero);
/// Each quest that opens an armour slot gives every hero one more, up to the last slot.
int armourSlots(const Game_Hero& hero, const std::vector<int>& questsDone);
/// Whether some order of putting the armour on leaves all of it worn: the equipment screen takes off what belongs to
/// the family of the piece being put on. An upgrade stays within its piece's family.
bool isWornTogether(const Game_Hero& hero);
/// Whether the player could have typed this name: no longer than the box takes, and without a character that controls
/// the text rather than being shown, such as a line break or a tab. Emptying the box gives an empty name.
bool isTypeable(std::string_view name);

} // namespace Save_Limits
