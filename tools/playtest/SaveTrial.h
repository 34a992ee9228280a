#pragma once

#include "playtest/Rig.h"
#include "runtime/Store.h"

#include <string>
#include <vector>

/// Lets the monkey loose on saved games, from the world map and from a battle, saving through the save window as it
/// goes, and holds every slot that play writes to load as good.
class SaveTrial {
public:
    struct Counts {
        long made = 0;     ///< damaged copies made
        long accepted = 0; ///< of those, copies that load
        long runs = 0;
        long failures = 0; ///< runs that ended at a dead end or a fault
        long written = 0;  ///< slots that play wrote
        long damaged = 0;  ///< of those, slots that do not load
        long refused = 0;  ///< saves that the game would not write, for they would not load
    };

    SaveTrial(Rig& rig, long frames) : myRig(rig), myFrames(frames) {}

    /// A copy of the save with a few of its values changed, as a damaged file might have them, that loads all the
    /// same; or none, if the tries run out. The same seed makes the same copy.
    std::optional<StoreRecord> acceptedCopy(const StoreRecord& sound, std::uint64_t seed);
    /// Plays from the save, once on the map and once from a battle.
    void playFrom(const StoreRecord& save);

    const Counts& counts() const { return myCounts; }
    /// What went wrong, one line each.
    const std::vector<std::string>& faults() const { return myFaults; }

private:
    class Watched;

    void run(const StoreRecord& save, bool inBattle);
    void saveThroughTheWindow();
    void checkSlots();
    static bool loads(const StoreRecord& record);

    Rig& myRig;
    long myFrames;
    Counts myCounts;
    std::vector<std::string> myFaults;
    std::vector<StoreRecord> mySeen;
    int myNextSlot = 0;
};
