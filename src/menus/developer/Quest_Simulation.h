#pragma once

#include <string>

class Game_Troop;
struct Game_Quest;

/// Gives the party all that playing a quest or a dungeon through would, without the playing.
class Quest_Simulation {
public:
    /// Completes the main quest. Both answer a report of what a dungeon held, which is empty if none was run.
    static std::string simQuest();
    static std::string simDungeon(int node);

private:
    explicit Quest_Simulation(int node) : myNode(node) {}

    void runFloors();
    void fight(const Game_Troop& member);
    void openChest(int id);
    void sumUp();
    void finishQuests();
    void payRewards(const Game_Quest& quest);

    int myNode;
    int totalAP = 0;
    int totalGold = 0;
    std::string myReport;
    std::string myLoot;
};
