/*
 * Runs a visit as a state machine driven by tick(): the gauge sweeps, cast() freezes it as the
 * distance, reeling brings the hook back, and a bite leads to a fight that ends in S_IDLE. From
 * there the caller moves it on with startReel() or startCast(). One number, dist, is both gauge
 * and distance. startCast() clears what belongs to a single cast, whereas rareRate carries over to
 * the next.
 */
#include "minigames/fishing/Game_Fishing.h"

#include "core/AchievementIds.h"
#include "core/DB_Data.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"

#include <algorithm>
#include <cmath>

namespace {

// Distances a tick.
constexpr double CAST_SPEED = 5;
constexpr double REEL_SPEED = 1;
/// The fish get a chance at every multiple of this distance.
constexpr double BITE_INTERVAL = 10;
/// A hooked fish is landed from this near.
constexpr double REEL_DISTANCE = 8;

constexpr double REEL_POWER = 5;
constexpr double STEADY_POWER = 50;
constexpr double POWER_LEEWAY = 12.5;
/// The ticks for which a strained line holds.
constexpr int SNAP_TIME = 30;

bool caught(int rare) {
    return hasId(party().getArrFish(), rare);
}

} // namespace

Game_Fishing::Game_Fishing(int spot)
    : myLevel(spot), arrFish(DB_Fish::getFishes(spot)), arrRareFish(DB_Fish::getRareFishes(spot)) {
    std::erase_if(arrRareFish, caught);
}

void Game_Fishing::startCast() {
    myState = S_CAST;
    dist = power = myGaugePower = 0;
    dir = D_UP;
    rareBoost = rareMode = false;
    myFish.reset();
}

void Game_Fishing::cast() {
    myState = S_IDLE;
    // The sweep moves in whole steps of 5, so the exact comparison works, and it holds for one
    // tick at the top of each sweep. A rate of 5 is then rolled as 10.
    rareBoost = dist == FULL;
    rareMode = !arrRareFish.empty() && DB_Data::roll(rareBoost ? rareRate * DB_Fish::RAREBOOST : rareRate);
}

void Game_Fishing::reel() {
    power += REEL_POWER;
}

Game_Fishing::Outcome Game_Fishing::tick() {
    switch (myState) {
    case S_IDLE: break;
    case S_CAST: sweep(); break;
    case S_REEL: reelIn(); break;
    case S_BITE: return fight();
    }
    return NOTHING;
}

void Game_Fishing::sweep() {
    dist += dir == D_UP ? CAST_SPEED : -CAST_SPEED;
    if (dist <= 0 || dist >= FULL)
        dir = dist <= 0 ? D_UP : D_DOWN;
}

void Game_Fishing::reelIn() {
    dist -= REEL_SPEED;
    // Distances are whole numbers here, so the remainder is exact. The step comes before the test,
    // so a cast of 100 gets its first chance at 90.
    if (std::fmod(dist, BITE_INTERVAL) == 0)
        tryBite();
    if (!myFish && dist <= 0)
        startCast();
}

void Game_Fishing::tryBite() {
    for (const int id : rareMode ? arrRareFish : arrFish) {
        const Game_Fish fish = DB_Fish::createFish(id);
        if (fish.spawn <= dist && DB_Data::roll(fish.ratio)) {
            myFish = fish;
            myState = S_BITE;
            power = myGaugePower = STEADY_POWER;
            snapCtr = SNAP_TIME;
            return;
        }
    }
}

bool Game_Fishing::strained() const {
    return std::abs(power - STEADY_POWER) > POWER_LEEWAY;
}

Game_Fishing::Outcome Game_Fishing::fight() {
    dist -= REEL_SPEED / 2;
    power = myGaugePower = std::clamp(power - 1, 0.0, FULL);
    if (DB_Data::roll(myFish->agi))
        power -= myFish->str;
    // A single tick inside the band refills the counter. With no tug and no turn of the handle,
    // the power falls from 50 to 37 on tick 13, leaves the band of 37.5 to 62.5, and the line
    // snaps on tick 42.
    snapCtr = strained() ? snapCtr - 1 : SNAP_TIME;

    if (snapCtr > 0 && dist > REEL_DISTANCE)
        return NOTHING;
    myState = S_IDLE;
    // The snap is tested first, so it wins over a landing on the same tick.
    if (snapCtr <= 0) {
        rareRate = std::max(rareRate - DB_Fish::RAREMINUS, 0);
        return GOT_AWAY;
    }
    land();
    return LANDED;
}

void Game_Fishing::land() {
    party().addInventory({myFish->fish, 1});
    rareRate += rareBoost ? DB_Fish::RAREPLUSBOOST : DB_Fish::RAREPLUS;
    // A rare catch overrides the rise just added and puts the rate back to 5.
    if (rareMode) {
        rareRate = DB_Fish::RAREINIT;
        party().addFish(myFish->id);
        std::erase(arrRareFish, myFish->id);
        Game_System::addAchievement(DB_Achievements::ACH_FISH);
    }
}

std::string Game_Fishing::rateText() const {
    if (arrRareFish.empty())
        return "ALL RARES CAUGHT";
    return "RARE CHANCE: " + std::to_string(rareRate) + "%" +
           (rareBoost ? " x" + std::to_string(DB_Fish::RAREBOOST) : "");
}

std::string Game_Fishing::rareListText() const {
    std::string text = "RARES CAUGHT: ";
    int number = 0;
    for (const int id : DB_Fish::getRareFishes(myLevel))
        text += "\n" + std::to_string(++number) + ": " +
                (caught(id) ? Game_Inventory{DB_Fish::createFish(id).fish, 1}.invName() : "???");
    return text;
}
