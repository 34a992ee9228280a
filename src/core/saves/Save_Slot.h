#pragma once

#include "runtime/Calendar.h"
#include "runtime/Store.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Saved_Game;

/// What one of the six slots holds, read and checked whole. Reading changes nothing.
class Save_Slot {
public:
    using State = Store::State;

    /// Slots count from 1. The first is the autosave, so slot 2 is the player's save file 1.
    static constexpr int AUTOSAVE = 1;
    static constexpr int NUM_SLOTS = 6;

    static std::string entryName(int slot);

    explicit Save_Slot(int slot);
    /// What a load makes of an entry, as the store reads it.
    explicit Save_Slot(const Store::Entry& entry);

    State getState() const { return myState; }
    /// Why a slot that holds something is of no use, as the check words it: empty unless it is damaged.
    const std::string& getFault() const { return myFault; }

    // Only of a good slot.

    const Saved_Game& getGame() const { return *myGame; }
    Date getDate() const;
    /// The ids of the active party, in order.
    std::vector<int> getParty() const;
    /// "CHAPTER 1" to "CHAPTER 6", or "POST GAME".
    std::string_view getProgress() const;

private:
    State myState = State::Damaged;
    std::string myFault;
    std::shared_ptr<const Saved_Game> myGame;
};
