/*
 * Turns a slot's number into the name of its store entry, and what the store reads there into a
 * state. Only a game that is read, upgraded and checked without a Damaged_Save is kept. The
 * getters follow the pointer to it without asking, so getState() has to say Good first.
 */
#include "core/saves/Save_Slot.h"

#include "core/AchievementIds.h"
#include "core/saves/Damaged_Save.h"
#include "core/saves/Saved_Game.h"
#include "runtime/Trace.h"

namespace {

struct Milestone {
    int achievement;
    std::string_view label;
};

// The furthest first.
constexpr Milestone milestones[] = {
    {DB_Achievements::ACH_MQ_EXP, "POST GAME"}, {DB_Achievements::ACH_CH5, "CHAPTER 6"},
    {DB_Achievements::ACH_CH4, "CHAPTER 5"},    {DB_Achievements::ACH_CH3, "CHAPTER 4"},
    {DB_Achievements::ACH_CH2, "CHAPTER 3"},    {DB_Achievements::ACH_CH1, "CHAPTER 2"},
};

} // namespace

std::string Save_Slot::entryName(int slot) {
    return slot == AUTOSAVE ? "KZ4SaveAuto" : "KZ4Save" + std::to_string(slot - AUTOSAVE);
}

Save_Slot::Save_Slot(int slot) : Save_Slot(Store::get().read(entryName(slot))) {
    if (myState == State::Damaged)
        trace(entryName(slot) + " is damaged in " + myFault);
}

Save_Slot::Save_Slot(const Store::Entry& entry) {
    if (entry.state == State::Damaged) {
        myFault = "the file as a whole";
        return;
    }
    if (entry.record.empty()) {
        myState = State::Empty;
        return;
    }
    try {
        Saved_Game game = Saved_Game::read(entry.record);
        // Upgraded before the check, so that an old game is judged as it would be played.
        game.applyPatch();
        game.check();
        myGame = std::make_shared<const Saved_Game>(std::move(game));
        myState = State::Good;
    } catch (const Damaged_Save& fault) {
        // The state is still the Damaged it began with, since Good is set last.
        myFault = fault.what();
    }
}

Date Save_Slot::getDate() const {
    return myGame->date;
}

std::vector<int> Save_Slot::getParty() const {
    std::vector<int> ids;
    for (const Game_Hero& hero : myGame->party)
        ids.push_back(hero.getHeroID());
    return ids;
}

std::string_view Save_Slot::getProgress() const {
    // The first label reached wins: with both ACH_CH1 and ACH_CH2 at 1, the answer is "CHAPTER 3".
    for (const auto& [achievement, label] : milestones)
        if (myGame->achievements[achievement] >= 1)
            return label;
    return "CHAPTER 1";
}
