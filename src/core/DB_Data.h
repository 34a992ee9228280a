#pragma once

#include "town/QuestIds.h"
#include "world/MapIds.h"

#include <string>

class Game_Object;
class Game_Unit;

/// The numbers that balance the game, a few shared helpers, and the making of a new game.
namespace DB_Data {

// Damage factors of the statuses that raise and lower a stat.
constexpr double ATKUPMULT = 1.4;
constexpr double MAGUPMULT = 1.4;
constexpr double ATKDOWNMULT = 0.66;
constexpr double MAGDOWNMULT = 0.66;
constexpr double DEFUPMULT = 0.66;
constexpr double MDEFUPMULT = 0.66;
constexpr double DEFDOWNMULT = 1.33;
constexpr double MDEFDOWNMULT = 1.33;

// Hitting and missing. Chances are in percent, and a bonus is what the matching passive adds.
constexpr double EVADE = 1;
constexpr double EVADEBONUS = 29;
constexpr double BLINDMISS = 80;
constexpr double CRIT = 5;
constexpr double CRITBONUS = 20;
constexpr double CRITMULT = 2;
constexpr double GUARDMULT = 0.8;
constexpr double NERFDMGMULT = 0.2; ///< The damage of a skill whose real purpose is to weaken.

constexpr int CONFUSE_SNAP = 25; ///< The chance of coming to one's senses after a confused action.
constexpr int D_RESIST = 10;     ///< Everyone's starting resistance to each ailment.
constexpr double HPCRIT = 0.3;   ///< At or below this share of its HP a unit is low on HP.
constexpr double SPEEDMOD = 1;

constexpr double FLEERATE = 70;
constexpr double FLEERATEBONUS = 30;

constexpr bool ISSTEALMULT = true; ///< Whether luck multiplies the chance to steal, or adds to it.
constexpr double STEALMULT = 2;
constexpr double STEALADD = 20;

// The passives.
constexpr double SE_ITEM_MASTER_TURN = 0.5; ///< The share of an item's turn cost that an item master pays.
constexpr double SE_RND_BUFFPROC = 50;
constexpr double SE_RND_NERFPROC = 50;
constexpr double SE_VAMPIRIC_DMG = 0.1;
constexpr int SE_BUFFPLUS = 4;
constexpr int SE_NERFPLUS = 4;
constexpr int SE_NERFMINUS = 4;
constexpr int SE_LOWHP = 2;
constexpr double SE_GUARDMULT = 0.5;
constexpr double SE_COUNTERMULT = 0.75;
constexpr double SE_HEAL = 0.5;

// How long the statuses last that armour grants at the start of a battle, and at low HP.
constexpr int AR_AUTODURATION = 4;
constexpr int AR_CRITDURATION = 6;

constexpr double BAT_ZOOM = 20;
constexpr double BAT_VOICE = 50;

// The spoils of victory.
constexpr double EXP_BONUS = 2;
constexpr double LOOT_BONUS = 4;
constexpr double MANA_RESTORE = 0.05;

constexpr double ENEMYSPAWNDISTANCE = 80; ///< No roaming enemy appears closer to the hero than this.
constexpr int GRID = 32;                  ///< The path puzzle's tile, in pixels.

constexpr int STARTING_MAP = DB_Map::CH1_FOREST1;
constexpr int STARTING_QUEST = DB_Events::MQ1_INTRO;

/// True with a chance of `percent`.
bool roll(double percent);
/// To the nearest whole number, halves going up: 2.5 gives 3 and -2.5 gives -2.
int round(double value);
int dist(double x1, double y1, double x2, double y2);
/// The direction from the second point to the first, in degrees anticlockwise from the right as seen on screen.
int calAngle(double x1, double y1, double x2, double y2);
constexpr int gridToPx(int tiles) {
    return tiles * GRID;
}
int pxToGrid(double pixels);
/// Milliseconds as minutes, seconds and hundredths: "01:01:23".
std::string parseTime(double time);
/// Whether `unit` pays only SE_ITEM_MASTER_TURN of the action's turn cost.
bool itemMaster(const Game_Object& spell, const Game_Unit& unit);

/// Called once, at start-up.
void init();
void initOptions();

/// Replaces the party, its belongings and the achievements by those of a new game.
void runInit();
/// The starting purse, potions, seed and quests.
void runFirstTimeRun();
/// Benches everyone but the first hero, until the story brings them in.
void startingParty();
/// Lays every dungeon out anew.
void randomizeSeed();

} // namespace DB_Data
