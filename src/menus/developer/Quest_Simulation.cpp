/*
 * Plays a dungeon or a quest on the real party, without battles or screens. simQuest hands a quest
 * set in a dungeon to simDungeon, which makes one run object and takes it through runFloors, sumUp
 * and finishQuests in that order. The run gathers gold, totals and report lines as it goes, while
 * AP, items, treasures and bestiary entries reach the party at once.
 */
#include "menus/developer/Quest_Simulation.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "enemies/DB_Enemy.h"
#include "enemies/DB_Troops.h"
#include "runtime/Random.h"
#include "runtime/display/Node.h"
#include "town/DB_Events.h"
#include "ui/Screens.h"
#include "world/DB_Dungeon.h"
#include "world/DB_Map.h"
#include "world/DB_Treasure.h"

namespace {

/// A cutscene changes the party as it begins, so it is begun off the screen and dropped without finishing.
void runFirstPage(std::string_view cutscene) {
    if (cutscene.empty())
        return;
    const auto offScreen = make<Node>();
    offScreen->addChild(*Screens::get().cutscene(cutscene));
    offScreen->retire();
}

std::string lootLine(std::string_view mark, Game_Inventory item) {
    return "      " + std::string(mark) + item.invName() + " x" + std::to_string(item.level) + "\n";
}

} // namespace

// A quest that leads to a town, or to SKI, has no floors to run: its intro is begun and the quest
// moves on, with an empty report.
std::string Quest_Simulation::simQuest() {
    const Game_Quest quest = DB_Events::getQuest(party().getMainQuest());
    if (DB_Map::getNode(quest.nodeToId).type != Game_Map_Node::TOWN && quest.nodeToId != DB_Map::SKI)
        return simDungeon(quest.nodeToId);
    runFirstPage(quest.cIntro);
    party().progressMainQuest(quest.id, quest.nextId);
    return {};
}

std::string Quest_Simulation::simDungeon(int node) {
    // Tries the first floor before anything is changed, so a node without a dungeon leaves the
    // party as it was.
    if (!DB_Map::isNode(node) || !DB_Dungeon::generateDungeon(node, 1, false))
        return {};
    Quest_Simulation run(node);
    run.runFloors();
    run.sumUp();
    run.finishQuests();
    return run.myReport;
}

void Quest_Simulation::runFloors() {
    // As on entering: a dungeon without a tune of its own is silent.
    if (const std::string_view tune = DB_Dungeon::getDungeonMusic(myNode); tune.empty())
        Game_System::stopMusic();
    else
        Game_System::playMusic(tune);
    // The floor count isn't known beforehand: the loop ends at the first floor that can't be
    // generated. With three floors it runs 1, 2 and 3, and stops when 4 yields nothing.
    for (int floor = 1; const auto maze = DB_Dungeon::generateDungeon(myNode, floor, true); ++floor) {
        myReport += "FLOOR: " + std::to_string(floor) + "\n";
        party().setCurrDungeon(myNode);
        party().setCurrFloor(floor);
        party().generateDungeonMapData(*maze);
        runFirstPage(party().getCutscene(myNode, DB_Events::CS_INTRO));

        for (const std::vector<int>& column : party().getDungeonEnemyData()) {
            for (const int room : column) {
                // One number serves two purposes: from ROOM_CHEST up it is a treasure's id, and
                // below that it picks the troop to fight.
                if (room >= Party_Floor::ROOM_CHEST)
                    openChest(room);
                else
                    for (const Game_Troop& member : DB_Troops::getTroops(myNode, floor, room))
                        fight(member);
            }
        }
    }
}

// An enemy with further forms pays only for its last one: if A turns into B and B into C, then AP,
// gold and loot are those of C. The bestiary still records the member as it was met, which is A.
void Quest_Simulation::fight(const Game_Troop& member) {
    Game_Enemy enemy = *DB_Enemy::getEnemy(member.getID());
    while (enemy.getNextForm() != -1)
        enemy = *DB_Enemy::getEnemy(enemy.getNextForm());

    myReport += "      - " + enemy.getUnitName() + ":   " + std::to_string(enemy.getEXP()) + " AP.\n";
    party().addPartyAP(enemy.getEXP());
    totalAP += enemy.getEXP();
    // Gold is only counted here and paid in sumUp, unlike AP.
    totalGold += enemy.getGoldDrop();
    for (const Game_Enemy_Loot& loot : enemy.getLoot()) {
        // Each piece of loot has a roll of its own, so one enemy may drop several or none.
        if (Random::below(100) > loot.ratio)
            continue;
        party().addInventory({loot.objectID, loot.objectLevel});
        myLoot += lootLine("-[o]- ", {loot.objectID, loot.objectLevel});
    }
    party().addBestiary(member.getID());
}

void Quest_Simulation::openChest(int id) {
    // A treasure already taken gives nothing, whether it was taken in play or in an earlier
    // simulation.
    if (party().getTreasure(id))
        return;
    party().addTreasure(id);
    for (const Game_Inventory item : DB_Treasure::getTreasure(id).arrItems) {
        party().addInventory(item);
        myLoot += lootLine("-[tresure]- ", item);
    }
}

// Pays the gold of all floors in one sum. Loot lines were kept apart from myReport so that they
// can follow the totals here instead of mixing with the fights.
void Quest_Simulation::sumUp() {
    party().addGold(totalGold);
    myReport += "  TOTAL AP GAINED: " + std::to_string(totalAP) + "\n";
    myReport += "  TOTAL GOLD GAINED: " + std::to_string(totalGold) + "\n";
    myReport += "  [LOOT]:\n" + myLoot + "\n";
}

// Main and side quest are checked separately, so one run can finish both. Each moves on by one
// step at most: if the next quest leads to the same dungeon, it takes another run.
void Quest_Simulation::finishQuests() {
    // The quest is copied before the party progresses, because its cAfter is still needed when
    // getMainQuest already answers the next one.
    if (const Game_Quest quest = DB_Events::getQuest(party().getMainQuest()); quest.nodeToId == myNode) {
        payRewards(quest);
        party().progressMainQuest(quest.id, quest.nextId);
        runFirstPage(quest.cAfter);
    }
    if (const Game_Quest quest = DB_Events::getQuest(party().getSideQuest()); quest.nodeToId == myNode) {
        payRewards(quest);
        party().progressSideQuest(quest.id, quest.nextId);
        runFirstPage(quest.cAfter);
    }
}

void Quest_Simulation::payRewards(const Game_Quest& quest) {
    for (const Game_Inventory reward : quest.getRewards()) {
        party().addInventory(reward);
        myReport += "  [QUEST REWARD]: " + reward.invName() + "\n";
    }
}
