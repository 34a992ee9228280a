#pragma once

#include <utility>
#include <vector>

/// The enemies that the party has beaten.
class Party_Bestiary {
public:
    const std::vector<int>& getBestiary() const { return myBestiary; }
    void setBestiary(std::vector<int> ids) { myBestiary = std::move(ids); }
    /// The first time, records the enemy with its later forms and counts its achievements.
    void addBestiary(int id);

private:
    std::vector<int> myBestiary;
};
