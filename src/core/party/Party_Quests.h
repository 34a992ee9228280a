#pragma once

#include "core/Id_List.h"
#include "town/QuestIds.h"
#include "world/MapIds.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// How far the story has come: quests, the map nodes that they opened, cutscenes still due, and opened chests.
/// A cutscene goes by its name, and an empty name is none.
class Party_Quests {
public:
    int getMainQuest() const { return myMain.quest; }
    int getSideQuest() const { return mySide.quest; }
    /// Opens the quest's target node and starts its cutscenes from the intro.
    void setMainQuest(int quest) { begin(myMain, quest); }
    void setSideQuest(int quest) { begin(mySide, quest); }

    /// Records the quest and applies what it opens, unlocks and counts toward. Its rewards are the caller's to pay.
    void completeQuest(int quest);
    void progressMainQuest(int quest, int next);
    void progressSideQuest(int quest, int next);
    bool isQuestComplete(int quest) const { return hasId(myQuest, quest); }
    /// The completed quests, in order.
    const std::vector<int>& getQuestArr() const { return myQuest; }
    void setQuestArr(std::vector<int> quests) { myQuest = std::move(quests); }

    /// Whether each node is open, by id.
    const std::vector<bool>& getMapNodes() const { return myMapNodes; }
    /// Nodes that a short list does not reach are closed.
    void setMapNodes(std::vector<bool> open);
    void openMapNode(int node);
    void openNodeQuest(int quest);

    /// The cutscene to play in the dungeon at `node`, each only once. A start room asks for CS_INTRO, and the last
    /// floor's end room for CS_BEFORE, which is also where the cutscene after the boss is handed out.
    std::string getCutscene(int node, int request);
    /// The boss of the main (MQ) or the side quest (SQ) has fallen, and `cutscene` waits to be played.
    void killBoss(std::string_view cutscene, int side);
    const std::string& killedBoss() const { return bKilledBoss; }
    void clearKilledBoss() { bKilledBoss.clear(); }

    int getCSMQStatus() const { return myMain.stage; }
    void setCSMQStatus(int stage) { myMain.stage = stage; }
    int getCSSQStatus() const { return mySide.stage; }
    void setCSSQStatus(int stage) { mySide.stage = stage; }

    void addTreasure(int chest) { myTreasure.push_back(chest); }
    /// Whether the chest has been opened.
    bool getTreasure(int chest) const { return hasId(myTreasure, chest); }
    const std::vector<int>& getTreasureData() const { return myTreasure; }
    void setTreasureData(std::vector<int> chests) { myTreasure = std::move(chests); }

private:
    struct Current {
        int quest = DB_Events::NO_QUEST;
        int stage = DB_Events::CS_INTRO;
    };

    void begin(Current& current, int quest);

    Current myMain;
    Current mySide;
    std::vector<int> myQuest;
    std::vector<bool> myMapNodes = std::vector<bool>(DB_Map::NUM_NODES);
    std::vector<int> myTreasure;
    std::string bKilledBoss;
};
