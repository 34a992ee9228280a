/*
 * Runs the tournament's books on the party's own record, so nothing here holds state between
 * calls. A rank opens through the wins counted on the rank below it, while the story only decides
 * whether it is listed. bookWin() counts a win first and then pays from the constant tables, for
 * completing a rank and for a first win against an opponent. Deck changes pass through the same
 * inventory that the rewards go into.
 */
#include "minigames/cards/Card_Hall.h"

#include "core/AchievementIds.h"
#include "core/Game_Feedback.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "minigames/cards/DB_Card.h"
#include "minigames/cards/OpponentIds.h"
#include "town/QuestIds.h"
#include "units/ArmorIds.h"
#include "units/ItemIds.h"

namespace Card_Hall {

namespace {

using namespace DB_Card;
using enum DB_Achievements::Id;
using enum DB_Events::Id;
using enum DB_Items::Id;

constexpr int starterCards[] = {CARD_SLIME1, CARD_GOBLIN1, CARD_ENT1, CARD_BAT1, CARD_WISP1, CARD_SLIME1};

struct RankRow {
    std::string_view name;
    /// It is listed once this step of the story is done.
    int after;
    int achievement;
};

// Indexed by rank, so the rows must stay in the order D1 to D6. The NO_QUEST of the first row is
// never looked up, because isRankShown() answers for D1 before it reads the table.
constexpr RankRow ranks[NUM_D] = {
    {.name = "D", .after = NO_QUEST, .achievement = ACH_CARD1},
    {.name = "C", .after = MQ1_PLAINS, .achievement = ACH_CARD2},
    {.name = "B", .after = MQ2_TOMB, .achievement = ACH_CARD3},
    {.name = "A", .after = MQ3_NECRO, .achievement = ACH_CARD4},
    {.name = "S", .after = MQ4_TOWER, .achievement = ACH_CARD5},
    {.name = "GM", .after = MQ5_ABYSS1, .achievement = ACH_CARD6},
};

// Where a reward rises from.
constexpr Point ABOVE = {400, 192};
constexpr Point MIDDLE = {400, 224};
constexpr Point BELOW = {400, 256};

constexpr Game_Inventory RANK_BONUS = {STATALL, 1};
constexpr Game_Inventory KING_BONUS = {STATALL, 2};

struct KingReward {
    int id;
    int item;
    int count = 1;
    Point at = ABOVE;
};

constexpr KingReward kingRewards[] = {
    {.id = CARD_KINGSLIME, .item = FISH14},
    {.id = CARD_FROGKING, .item = FISH15},
    {.id = CARD_CRABKING, .item = FISH16},
    {.id = CARD_BATKING, .item = FISH17},
    {.id = CARD_MUMMYKING, .item = FISH18},
    {.id = CARD_ZOMBIEKING, .item = BOMB3},
    {.id = CARD_SPIDERKING, .item = UPGRADE1, .count = 30, .at = MIDDLE},
    {.id = CARD_SKELETONKING, .item = HMPOT2},
    {.id = CARD_QUEENSLIME, .item = BOMB3},
    {.id = CARD_BIRDKING, .item = FISH16},
    {.id = CARD_DJINNKING, .item = FISH14},
    {.id = CARD_WORMKING, .item = FISH15},
    {.id = CARD_YETIKING, .item = FISH17},
    {.id = CARD_SAMURAIKING, .item = FISH18},
    {.id = CARD_WOLFKING, .item = HMPOT2},
};

struct MasterReward {
    int id;
    int armour;
    int achievement;
};

constexpr MasterReward masterRewards[] = {
    {.id = DB_Card_Opponent::HIRO, .armour = DB_Armors::STATUS1, .achievement = ACH_CARDHIRO},
    {.id = DB_Card_Opponent::DUZERAZ, .armour = DB_Armors::FULLDEF1, .achievement = ACH_CARDDUZERAZ},
};

void sortBag() {
    party().sortInventory(DB_Object::tCARD, Party_Bags::SORT_CAT);
}

void give(Game_Inventory reward, Point at) {
    party().addInventory(reward);
    Game_System::feedback()->floatObject(reward.id, reward.level, at);
}

// An opponent found in neither table, such as a common one, gets nothing here. A king pays his
// item and the bonus, a master his armour and an achievement.
void payFirstWin(int opponent) {
    if (const KingReward* king = findRow(kingRewards, opponent)) {
        give({king->item, king->count}, king->at);
        give(KING_BONUS, BELOW);
    } else if (const MasterReward* master = findRow(masterRewards, opponent)) {
        give({master->armour, 1}, MIDDLE);
        Game_System::addAchievement(master->achievement);
        Game_System::feedback()->playSound("Sound_Receive");
    }
}

} // namespace

bool welcome() {
    // The tutorial flag doubles as the record of the first visit, so the starter cards are handed
    // out only while it is unset.
    if (party().isHelp(DB_Events::TUT_CARD))
        return false;
    for (const int card : starterCards)
        party().addInventory({card, 1});
    sortBag();
    party().addHelp(DB_Events::TUT_CARD);
    return true;
}

std::string_view rankName(int rank) {
    return ranks[rank].name;
}

bool isRankShown(int rank) {
    return rank == D1 || party().isQuestComplete(ranks[rank].after);
}

bool isRankOpen(int rank) {
    return rank == D1 || party().getCardStatusOn(rank - 1) >= NUM_WIN;
}

int currentRank() {
    // The walk down stops at D1 at the latest, which is always open. With NUM_WIN wins on D1 and
    // D2 alone, D6 to D4 fail and D3 is the answer.
    int rank = D6;
    while (!isRankOpen(rank))
        --rank;
    return rank;
}

bool isDeckValid() {
    return !hasId(party().getDeck(), NO_CARD);
}

void putInDeck(int card, int slot) {
    // The old card must be read before insertDeck() puts the new one in its slot. Putting in the
    // card that already lies there adds one and takes one, so the bag's count ends as it was.
    if (const int replaced = party().getDeckIndex(slot); replaced != NO_CARD)
        party().addInventory({replaced, 1});
    party().addInventory({card, -1});
    party().insertDeck(card, slot);
}

std::vector<Game_Inventory> collection(int tier) {
    sortBag();
    std::vector<Game_Inventory> stacks(party().getInvCard().rbegin(), party().getInvCard().rend());
    if (tier != 0)
        std::erase_if(stacks, [ofTier = cardsOfTier(tier)](Game_Inventory stack) { return !hasId(ofTier, stack.id); });
    return stacks;
}

void bookWin(int rank, int opponent) {
    party().addCardStatusOn(rank);
    // Equality, not >=, so that a count already beyond NUM_WIN does not pay again.
    if (party().getCardStatusOn(rank) == NUM_WIN) {
        Game_System::addAchievement(ranks[rank].achievement);
        give(RANK_BONUS, BELOW);
    }
    // Common opponents are recorded too, though they pay nothing. DB_Card_Opponent reads the same
    // record to retire DUZERAZ.
    if (!party().isCardEvent(opponent)) {
        party().addCardEvent(opponent);
        payFirstWin(opponent);
    }
}

} // namespace Card_Hall
