/*
 * Keeps a constant table that pairs each special opponent with the cards that lure him and the
 * card that keeps him away. allEvents() lists the ids in table order, so moving a row changes its
 * precedence. getEvent() turns a row into an event, and isEventValid() tests that event against
 * the party's bag and deck.
 */
#include "minigames/cards/Game_Card_Event.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "minigames/cards/OpponentIds.h"

#include <array>

namespace {

using enum DB_Card::Id;

struct EventRow {
    int id;
    /// Places left over stay 0.
    std::array<int, 4> needs;
    // Falls back on the row's own id, because a king goes by the id of his card. The last two rows
    // have opponents' ids instead and so must name their reward.
    int reward = id;
};

// clang-format off
constexpr EventRow events[] = {
    {.id = CARD_KINGSLIME, .needs = {CARD_SLIME1, CARD_SLIME2, CARD_SLIME3, CARD_SLIME4}},
    {.id = CARD_FROGKING, .needs = {CARD_FROG1, CARD_FROG2, CARD_FROG6}},
    {.id = CARD_CRABKING, .needs = {CARD_CRAB1, CARD_CRAB2, CARD_CRAB6}},
    {.id = CARD_BATKING, .needs = {CARD_BAT1, CARD_BAT2, CARD_BAT3, CARD_EX_BAT}},
    {.id = CARD_MUMMYKING, .needs = {CARD_MUMMY1}},
    {.id = CARD_ZOMBIEKING, .needs = {CARD_ZOMBIE1, CARD_ZOMBIE2}},
    {.id = CARD_QUEENSLIME, .needs = {CARD_SLIME1, CARD_SLIME2, CARD_SLIME3, CARD_SLIME4}},
    {.id = CARD_SPIDERKING, .needs = {CARD_SPIDER1, CARD_SPIDER2, CARD_SPIDER6}},
    {.id = CARD_SKELETONKING, .needs = {CARD_SKELETON1, CARD_SKELETON2, CARD_SKELETON6}},
    {.id = CARD_BIRDKING, .needs = {CARD_BIRD1, CARD_BIRD2, CARD_BIRD4, CARD_BIRD6}},
    {.id = CARD_DJINNKING, .needs = {CARD_DJINN1, CARD_FIREGOLEM1}},
    {.id = CARD_WORMKING, .needs = {CARD_GIANTWORM1, CARD_GIANTWORM2}},
    {.id = CARD_SAMURAIKING, .needs = {CARD_SAMURAI1, CARD_SAMURAI2, CARD_SAMURAI6, CARD_SAMURAI62}},
    {.id = CARD_YETIKING, .needs = {CARD_SASQUASH1, CARD_SASQUASH2, CARD_EX_SASQUASH}},
    {.id = CARD_WOLFKING, .needs = {CARD_WAREWOLF1, CARD_WAREWOLF2, CARD_WAREWOLF3}},
    {.id = DB_Card_Opponent::HIRO, .needs = {CARD_D, CARD_LINA, CARD_MARI, CARD_KAZ}, .reward = CARD_HIRO},
    {.id = DB_Card_Opponent::DUZERAZ, .needs = {CARD_DUZERAZ, CARD_DODIR, CARD_ZOZIZU, CARD_DEZEDA}, .reward = NO_CARD},
};
// clang-format on

} // namespace

std::vector<int> Game_Card_Event::allEvents() {
    std::vector<int> ids;
    for (const EventRow& row : events)
        ids.push_back(row.id);
    return ids;
}

std::optional<Game_Card_Event> Game_Card_Event::getEvent(int id) {
    const EventRow* row = findRow(events, id);
    if (!row)
        return std::nullopt;
    // Copies the needs up to the first 0: three cards and a 0 give three entries, while a full row
    // gives four because find() then returns the end. No needed card may therefore have the id 0.
    return Game_Card_Event{.cardID = row->reward, .preq = {row->needs.begin(), std::ranges::find(row->needs, 0)}};
}

bool Game_Card_Event::isEventValid(int id) {
    const auto event = getEvent(id);
    // An unknown id stops here as false, before the event is read.
    return event && party().numInventory(event->cardID) == 0 &&
           std::ranges::all_of(event->preq, [](int card) { return hasId(party().getDeck(), card); });
}
