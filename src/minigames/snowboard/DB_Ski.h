#pragma once

#include "minigames/snowboard/Ski_Unit.h"

#include <optional>
#include <string>
#include <string_view>

/// The snowboard course: what stands on its slope, and what its tracks ask and pay. Tracks count from 1.
namespace DB_Ski {

constexpr int NUM_TRACK = 3;
constexpr int ROOM_WIDTH = 480;
constexpr int ROOM_HEIGHT = 480;

enum Kind : int { HERO, TREE, JUMP, COIN, YETI, FINISH };
enum Medal : int { GOLD, SILVER, BRONZE };

/// Any kind but the HERO, who is a Ski_Hero.
Ski_Unit getUnit(Kind kind);

// For a track or a medal that there is not, these answer "" and -1.
std::string getTrackName(int track);
int getReward(int track);
/// The slowest time that still earns the medal, in milliseconds.
int getTimeTrack(int track, int medal);

/// The best medal that a time earns. A time of 0 stands for a track never finished.
std::optional<Medal> medalFor(int track, int time);
/// The medal's clip.
std::string_view getMedal(int medal);

struct Result {
    std::optional<Medal> medal;
    std::optional<int> reward;
};

/// Enters a finished run in the party's records. Only a new best earns its medal, and only a track's first gold pays.
Result recordRun(int track, int time);

} // namespace DB_Ski
