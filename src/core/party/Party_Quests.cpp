/*
 * Moves the story along: finishing a quest records it, opens map nodes, grants hero unlocks and
 * may earn an achievement, while starting one opens its target node and rewinds its cutscene
 * stage. That stage then climbs from intro to before to after as the dungeon asks for scenes. A
 * fallen boss puts the stage back to the intro and leaves a scene of its own waiting, which the
 * next CS_BEFORE request takes first.
 */
#include "core/party/Party_Quests.h"

#include "core/AchievementIds.h"
#include "core/Game_System.h"
#include "core/party/Party_Roster.h"
#include "minigames/pet/DB_Pet.h"
#include "town/DB_Events.h"
#include "world/DB_Map.h"

#include <optional>

using namespace DB_Events;

namespace {

using enum DB_Achievements::Id;

constexpr int bounties[] = {
    SQ_SMALLTOWN1,  SQ_SMALLTOWN2, SQ_SMALLTOWN3, SQ_DESERTTOWN1, SQ_DESERTTOWN2,
    SQ_DESERTTOWN3, SQ_PORTTOWN1,  SQ_PORTTOWN2,  SQ_PORTTOWN3,   SQ_CASTLE1,
    SQ_CASTLE2,     SQ_CASTLE3,    SQ_SNOWTOWN1,  SQ_SNOWTOWN2,   SQ_SNOWTOWN3,
};

constexpr int defences[] = {
    SQ_MATCH1, SQ_MATCH2, SQ_MATCH3, SQ_MATCH4, SQ_MATCH5, SQ_MATCH6, SQ_MATCH7, SQ_MATCH8, SQ_MATCH9, SQ_MATCH10,
};

// The three groups are tried before the single quests; a quest found nowhere earns nothing.
std::optional<int> achievementOf(int quest) {
    if (hasId(bounties, quest))
        return ACH_WANTED1;
    if (isRematch(quest))
        return ACH_WANTED2;
    if (hasId(defences, quest))
        return ACH_MATCH;
    switch (quest) {
    case MQ2_VALLEY: return ACH_CH1;
    case MQ2_TOMB: return ACH_CH2;
    case MQ3_NECRO: return ACH_CH3;
    case MQ4_TOWER: return ACH_CH4;
    case MQ5_ABYSS1: return ACH_CH5;
    case MQEX_6: return ACH_MQ_EXP;
    case SQ_G: return ACH_GENERIC;
    default: return std::nullopt;
    }
}

} // namespace

void Party_Quests::begin(Current& current, int quest) {
    current = {.quest = quest, .stage = CS_INTRO};
    openNodeQuest(quest);
}

void Party_Quests::completeQuest(int quest) {
    // Call this once per completion: the list takes duplicates, and the unlocks below are granted
    // again each time.
    myQuest.push_back(quest);

    const Game_Quest record = getQuest(quest);
    for (const int node : record.nodeOpen)
        openMapNode(node);

    // An unlock value that is neither of these two constants is itself the talent class level to
    // open.
    if (record.unlock == Game_Quest::U_ACCESSORY)
        Party_Roster::addPartyArmor(1);
    else if (record.unlock != Game_Quest::U_NONE)
        Party_Roster::addPartyClass(record.unlock);

    if (quest == SQ_SMALLTOWN1)
        DB_Pet::initPetItems();
    if (const auto achievement = achievementOf(quest))
        Game_System::addAchievement(*achievement);
}

void Party_Quests::progressMainQuest(int quest, int next) {
    completeQuest(quest);
    setMainQuest(next);
}

void Party_Quests::progressSideQuest(int quest, int next) {
    completeQuest(quest);
    setSideQuest(next);
}

void Party_Quests::setMapNodes(std::vector<bool> open) {
    myMapNodes = std::move(open);
    // A longer list is cut, so the size stays at NUM_NODES, which the unchecked index in
    // openMapNode counts on.
    myMapNodes.resize(DB_Map::NUM_NODES);
}

void Party_Quests::openMapNode(int node) {
    if (DB_Map::isNode(node))
        myMapNodes[node] = true;
}

void Party_Quests::openNodeQuest(int quest) {
    openMapNode(getQuest(quest).nodeToId);
}

std::string Party_Quests::getCutscene(int node, int request) {
    // The exchange empties the slot as it hands the name over; the quest's own scene waits for
    // another request.
    if (request == CS_BEFORE && !bKilledBoss.empty())
        return std::exchange(bKilledBoss, {});

    // A dungeon that both quests lead to is the main quest's alone.
    Current& owner = getQuest(myMain.quest).nodeToId == node ? myMain : mySide;
    const Game_Quest quest = getQuest(owner.quest);
    // The stage has to equal the request, so the second scene is withheld until the intro has been
    // taken. CS_AFTER means that both are spent.
    if (quest.nodeToId != node || owner.stage != request || request == CS_AFTER)
        return {};
    owner.stage = request == CS_INTRO ? CS_BEFORE : CS_AFTER;
    return std::string(request == CS_INTRO ? quest.cIntro : quest.cBefore);
}

void Party_Quests::killBoss(std::string_view cutscene, int side) {
    bKilledBoss = cutscene;
    (side == MQ ? myMain : mySide).stage = CS_INTRO;
}
