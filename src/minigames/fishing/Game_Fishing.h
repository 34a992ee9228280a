#pragma once

#include "minigames/fishing/DB_Fish.h"

#include <optional>
#include <string>

/// One visit to a fishing spot, tick by tick. It pays the party for what is landed. The pauses are the screen's:
/// it rests in S_IDLE until it is told to go on.
class Game_Fishing {
public:
    enum State : int { S_IDLE = -1, S_CAST, S_REEL, S_BITE };
    enum Outcome : int { NOTHING, LANDED, GOT_AWAY };

    static constexpr int TICK_MS = 50;
    /// The top of both gauges.
    static constexpr double FULL = 100;

    explicit Game_Fishing(int spot);

    /// Sets the gauge sweeping.
    void startCast();
    /// Stops the gauge and rolls for a rare. The line is in the air until startReel().
    void cast();
    void startReel() { myState = S_REEL; }
    /// One turn of the handle, against a fighting fish.
    void reel();
    Outcome tick();

    State state() const { return myState; }
    double distance() const { return dist; }
    /// What the gauge shows. A tug or a turn of the handle reaches it with the next tick.
    double linePower() const { return myGaugePower; }
    /// Whether the power is outside the band in which the line holds.
    bool strained() const;
    /// What has bitten on this cast.
    const std::optional<Game_Fish>& fish() const { return myFish; }

    std::string rateText() const;
    std::string rareListText() const;

private:
    enum Direction : int { D_UP, D_DOWN };

    void sweep();
    void reelIn();
    void tryBite();
    Outcome fight();
    void land();

    int myLevel;
    std::vector<int> arrFish;
    /// Those that are still to be caught.
    std::vector<int> arrRareFish;
    State myState = S_IDLE;
    double dist = 0;
    Direction dir = D_UP;
    double power = 0;
    double myGaugePower = 0;
    int snapCtr = 0;
    int rareRate = DB_Fish::RAREINIT;
    bool rareBoost = false;
    bool rareMode = false;
    std::optional<Game_Fish> myFish;
};
