#pragma once

#include "core/Id_List.h"

#include <array>
#include <utility>
#include <vector>

/// What the pet, the snowboard, the mercenary campaign and fishing remember.
class Party_Minigames {
public:
    enum Record : int { MG_PET, MG_SKI, MG_RTS, MG_FISH, NUM_RECORDS };
    using Records = std::array<std::vector<int>, NUM_RECORDS>;

    const Records& getArrMinigames() const { return arrMinigames; }
    void setArrMinigames(Records records) { arrMinigames = std::move(records); }

    /// The part numbers that the pet wears: body, eyes, mouth, hat and hand.
    const std::vector<int>& getArrPet() const { return arrMinigames[MG_PET]; }
    void setArrPet(std::vector<int> parts) { arrMinigames[MG_PET] = std::move(parts); }
    void setArrPetOn(int slot, int part) { arrMinigames[MG_PET].at(slot) = part; }

    /// The best time of each track in milliseconds, 0 for none. Tracks count from 1.
    const std::vector<int>& getArrSki() const { return arrMinigames[MG_SKI]; }
    void setArrSki(std::vector<int> times) { arrMinigames[MG_SKI] = std::move(times); }
    int getArrSkiTrack(int track) const { return getArrSki().at(track - 1); }
    /// Keeps the time only if it is the track's best.
    void setArrSkiTrack(int track, int time) {
        int& best = arrMinigames[MG_SKI].at(track - 1);
        if (best == 0 || time < best)
            best = time;
    }

    /// One entry: the campaign level to play next.
    const std::vector<int>& getArrRTS() const { return arrMinigames[MG_RTS]; }
    void setArrRTS(std::vector<int> record) { arrMinigames[MG_RTS] = std::move(record); }
    int getRTSLevel() const { return getArrRTS().at(0); }
    void setRTSLevel(int level) { arrMinigames[MG_RTS].at(0) = level; }

    /// The rare fish caught, each once.
    const std::vector<int>& getArrFish() const { return arrMinigames[MG_FISH]; }
    void setArrFish(std::vector<int> ids) { arrMinigames[MG_FISH] = std::move(ids); }
    void addFish(int id) { addIdOnce(arrMinigames[MG_FISH], id); }

private:
    Records arrMinigames = {{{0, 0, 0, 0, 0}, {0, 0, 0}, {0}, {}}};
};
