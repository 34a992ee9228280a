/*
 * Works out from two quests, on each call, whether a tavern character is there; NO_QUEST leaves
 * that end open.
 */
#include "town/Game_Town_NPC.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"

bool Game_Town_NPC::isPresent() const {
    const Party_Quests& quests = party();
    const bool hasCome = preqQ == DB_Events::NO_QUEST || quests.isQuestComplete(preqQ);
    const bool hasGone = delQ != DB_Events::NO_QUEST && quests.isQuestComplete(delQ);
    return hasCome && !hasGone;
}
