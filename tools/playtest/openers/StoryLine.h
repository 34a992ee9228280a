#pragma once

#include "core/Game_Hero_Data.h"
#include "town/DB_Events.h"

/// Plays the main quests in turn until this one is under way, as the story does, so that all that they open is open
/// and the game still saves.
inline void playStoryUpTo(int quest) {
    while (party().getMainQuest() != quest && party().getMainQuest() != DB_Events::NO_QUEST) {
        const Game_Quest current = DB_Events::getQuest(party().getMainQuest());
        party().progressMainQuest(current.id, current.nextId);
    }
}
