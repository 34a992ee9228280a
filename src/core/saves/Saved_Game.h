#pragma once

#include "core/Game_Hero_Data.h"
#include "runtime/Calendar.h"
#include "runtime/Store.h"
#include "units/Game_Hero.h"

#include <optional>
#include <vector>

/// All that a slot holds, apart from the game being played: it can be read, upgraded and checked without harm.
struct Saved_Game {
    struct Options {
        double volMus = 0;
        double volSnd = 0;
        double volVce = 0;
        int msgSpd = 0;
        int effects = 0;
        int camera = 0;
        // Old saves lack these two, and leave them as they are.
        std::optional<int> resolution{};
        std::optional<int> zoom{};
    };

    /// A copy of the game being played.
    static Saved_Game capture();
    /// Makes this the game being played, with its dungeons laid out anew.
    void restore() const;

    StoreRecord write() const;
    /// Throws Damaged_Save for a record of the wrong shape, or with a list longer than its table, before building
    /// anything from it. What its ids and numbers mean is left to check().
    static Saved_Game read(const StoreRecord& record);

    /// Brings a game of an old version up to date.
    void applyPatch();
    /// Throws Damaged_Save unless every id and index leads somewhere and every number lies within what play reaches.
    void check() const;

    std::optional<double> version;
    Date date = 0;
    Game_Hero_Data data;
    std::vector<Game_Hero> party;
    std::vector<Game_Hero> bench;
    std::vector<int> achievements;
    Options options;

private:
    void applyExpansionPatch();
};
