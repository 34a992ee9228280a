#pragma once

#include "core/Game_Inventory.h"
#include "talents/TalentIds.h"

#include <string_view>
#include <vector>

/// One quest: where it leads, who ends it, what frames it and what comes of it. An id of -1 is none.
struct Game_Quest {
    static constexpr int U_NONE = -1;
    /// One more armour slot for every hero. A lower `unlock` is a level of talent classes.
    static constexpr int U_ACCESSORY = DB_Talent::MAX_LEVEL + 1;

    int id = -1;
    /// The main quest that follows.
    int nextId = -1;
    /// What must be completed before a job board offers it.
    std::vector<int> preq{};
    /// The boss. A gem-match job only shows this enemy on its poster.
    int monsterId = -1;
    int nodeFromId = -1;
    /// The target. A quest without one plays on the world map itself.
    int nodeToId = -1;
    bool repeatable = false;
    std::vector<Game_Inventory> reward{};
    /// The nodes that completing it opens.
    std::vector<int> nodeOpen{};
    std::string_view qtitle{};
    std::string_view qdesc{};
    /// The poster keeps the boss a mystery.
    bool qrand = false;
    int unlock = U_NONE;
    // The cutscenes on arrival, before the boss and after it, by name; empty for none.
    std::string_view cIntro{};
    std::string_view cBefore{};
    std::string_view cAfter{};

    const std::vector<int>& getPreq() const { return preq; }
    const std::vector<Game_Inventory>& getRewards() const { return reward; }
    const std::vector<int>& getNodes() const { return nodeOpen; }
};
