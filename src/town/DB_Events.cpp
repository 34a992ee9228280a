/*
 * Looks quests up by id across the main and the side table, and tells whether the party's side
 * quest is a rematch.
 */
#include "town/DB_Events.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/Id_List.h"

namespace DB_Events {

namespace {

// The main table is searched first and would win if both held the same id. The pointer leads into
// the constant table, so nobody has to free it.
const Game_Quest* findQuest(int id) {
    const Game_Quest* main = findRow(mainQuests(), id);
    return main ? main : findRow(sideQuests(), id);
}

} // namespace

bool isQuest(int id) {
    return findQuest(id) != nullptr;
}

Game_Quest getQuest(int id) {
    const Game_Quest* quest = findQuest(id);
    // Returns a copy either way. The blank quest keeps the id that was asked for, so use isQuest()
    // to tell it from a real row.
    return quest ? *quest : Game_Quest{.id = id};
}

bool isQuestX() {
    return isRematch(party().getSideQuest());
}

} // namespace DB_Events
