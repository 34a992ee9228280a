#pragma once

#include "enemies/Game_Troop.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One challenge of the arena: its troop, its tune, and the quests that open it.
class Game_Arena_Event {
public:
    const std::string& getTitle() const { return mTitle; }
    void setTitle(std::string title) { mTitle = std::move(title); }

    /// The first enemy bars the arena's end room; the others only join the battle.
    void addEnemy(int enID) { mTroop.emplace_back(enID, mTroop.empty() ? Game_Troop::sSTATIC : Game_Troop::sHIDDEN); }
    const std::vector<Game_Troop>& getTroop() const { return mTroop; }

    void addPreq(int quest) { mPreq.push_back(quest); }
    const std::vector<int>& getPreq() const { return mPreq; }
    /// Closes the event if the party has yet to complete one of its quests.
    void checkPreq();
    bool isEventOk() const { return isOk; }

    /// By library name; empty for the arena's usual tune.
    std::string_view getMusic() const { return music; }
    void setMusic(std::string_view name) { music = name; }

private:
    std::string mTitle;
    std::vector<Game_Troop> mTroop;
    std::vector<int> mPreq;
    bool isOk = true;
    std::string_view music;
};
