#pragma once

#include "core/Game_Hero_Data.h"
#include "town/DB_Events.h"
#include "units/Game_Hero.h"

#include <gtest/gtest.h>

/// The opening of the story, which the world map plays before it first saves: the party then stands at an open node.
inline void playOpening() {
    party().progressMainQuest(DB_Events::MQ1_INTRO, DB_Events::MQ1_FOREST1);
}

/// Plays the main quests in turn until this one is under way, as the story does, so that all they open is open.
inline void playUpTo(int quest) {
    for (int steps = 0; party().getMainQuest() != quest && steps < 200; ++steps) {
        const Game_Quest current = DB_Events::getQuest(party().getMainQuest());
        party().progressMainQuest(current.id, current.nextId);
    }
    ASSERT_EQ(party().getMainQuest(), quest);
}

/// Puts a piece on as the equipment screen does, which takes off whatever the piece's family excludes.
inline void dress(Game_Hero& hero, int slot, Game_Inventory piece) {
    hero.wear(slot, piece);
    if (slot > 0)
        hero.takeOffIncompatible(slot);
}
