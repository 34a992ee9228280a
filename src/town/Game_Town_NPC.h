#pragma once

#include "town/QuestIds.h"

#include <string_view>

/// Someone to talk to in a tavern, for one stretch of the story.
struct Game_Town_NPC {
    /// The talk menu and the portrait, by name.
    std::string_view npc;
    std::string_view icn;
    /// The quests whose completion brings them in and sends them away.
    int preqQ = DB_Events::NO_QUEST;
    int delQ = DB_Events::NO_QUEST;

    bool isPresent() const;
};
