#pragma once

#include "town/Game_Quest.h"
#include "town/QuestIds.h"

#include <span>

/// The quest table: the game's whole progression.
namespace DB_Events {

/// The story in its order, then the quests that it no longer passes through.
std::span<const Game_Quest> mainQuests();
std::span<const Game_Quest> sideQuests();

bool isQuest(int id);
/// An id without a row gives a blank quest, which leads nowhere and which nothing ends.
Game_Quest getQuest(int id);

constexpr bool isRematch(int id) {
    return id >= SQ_SMALLTOWN61 && id <= SQ_SNOWTOWN63;
}
/// Whether the party's side quest is a rematch.
bool isQuestX();

} // namespace DB_Events
