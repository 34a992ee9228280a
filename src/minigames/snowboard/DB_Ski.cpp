/*
 * Keeps the tables of what stands on the slope and what the tracks ask and pay, and answers
 * lookups in them by id. A finished run is judged against the party's stored best, with the medal
 * and the reward derived from both times before the new time replaces the old.
 */
#include "minigames/snowboard/DB_Ski.h"

#include "core/AchievementIds.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "units/ItemIds.h"

#include <cassert>

namespace DB_Ski {
namespace {

struct UnitRow {
    Kind id;
    Ski_Unit::Type type;
    std::string_view clip;
    int width;
    int height;
};

// HERO has no row, so asking for it trips the assert in getUnit. The finish spans the whole width
// of the room.
constexpr UnitRow units[] = {
    {.id = TREE, .type = Ski_Unit::T_WALL, .clip = "mcSkiTree", .width = 32, .height = 32},
    {.id = JUMP, .type = Ski_Unit::T_JUMP, .clip = "mcSkiJump", .width = 128, .height = 32},
    {.id = COIN, .type = Ski_Unit::T_COIN, .clip = "mcSkiCoin", .width = 32, .height = 32},
    {.id = YETI, .type = Ski_Unit::T_YETI, .clip = "mcSkiYeti", .width = 96, .height = 64},
    {.id = FINISH, .type = Ski_Unit::T_FINISH, .clip = "mcSkiFinish", .width = ROOM_WIDTH, .height = 64},
};

struct TrackRow {
    int id;
    // Indexed by Medal, gold first, so the times must rise from left to right.
    int limits[BRONZE + 1];
    int reward;
};

constexpr TrackRow tracks[NUM_TRACK] = {
    {.id = 1, .limits = {65'000, 70'000, 75'000}, .reward = DB_Items::HMPOT2},
    {.id = 2, .limits = {75'000, 80'000, 85'000}, .reward = DB_Items::G_SELL},
    {.id = 3, .limits = {80'000, 85'000, 90'000}, .reward = DB_Items::COMPONENT3},
};

} // namespace

Ski_Unit getUnit(Kind kind) {
    const UnitRow* row = findRow(units, kind);
    assert(row);
    return {row->type, row->clip, row->width, row->height};
}

std::string getTrackName(int track) {
    return findRow(tracks, track) ? "TRACK " + std::to_string(track) : "";
}

int getReward(int track) {
    const TrackRow* row = findRow(tracks, track);
    return row ? row->reward : -1;
}

int getTimeTrack(int track, int medal) {
    const TrackRow* row = findRow(tracks, track);
    // The medal is checked before it serves as an index.
    return row && medal >= GOLD && medal <= BRONZE ? row->limits[medal] : -1;
}

std::optional<Medal> medalFor(int track, int time) {
    // From best to worst, so the first limit met is the best medal. On track 1 a time of 72,000
    // misses 65,000 and 70,000 but meets 75,000: bronze. An unknown track has a limit of -1, which
    // no real time meets.
    for (const Medal medal : {GOLD, SILVER, BRONZE})
        if (time != 0 && time <= getTimeTrack(track, medal))
            return medal;
    return {};
}

std::string_view getMedal(int medal) {
    switch (medal) {
    case SILVER: return "mcSkiSilver";
    case BRONZE: return "mcSkiBronze";
    // Gold ends up here too and shares the coin's clip.
    default: return "mcSkiCoin";
    }
}

Result recordRun(int track, int time) {
    const int best = party().getArrSkiTrack(track);
    // Equalling the best is not a new best. A stored 0 means no run yet, so any time gets past.
    if (best != 0 && best <= time)
        return {};

    Result result;
    result.medal = medalFor(track, time);
    // Needs the old best, so it must come before the record is overwritten. On track 1, going from
    // 68,000 to 64,000 pays, while going on to 60,000 earns gold again but no second reward.
    if (result.medal == GOLD && medalFor(track, best) != GOLD) {
        result.reward = getReward(track);
        party().addInventory({getReward(track), 1});
    }
    if (result.medal == GOLD && track == NUM_TRACK)
        Game_System::addAchievement(DB_Achievements::ACH_SKI);
    party().setArrSkiTrack(track, time);
    return result;
}

} // namespace DB_Ski
