/*
 * Decides who sits down to a duel and with which deck. getOpponent() turns a rank into an id, and
 * buildOpponent() turns the id into a shuffled deck, a portrait and the percentages for its
 * choices. The lower ranks map straight to a common opponent, while the top rank depends on
 * events, the party's cards and chance. A king's id is that of his card, so one number selects
 * him, his deck and his reward.
 */
#include "minigames/cards/DB_Card_Opponent.h"

#include "core/DB_Data.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/Id_List.h"
#include "minigames/cards/DB_Card.h"
#include "minigames/cards/Game_Card_Event.h"
#include "runtime/Random.h"

#include <span>

namespace DB_Card_Opponent {

namespace {

using namespace DB_Card;
using Deck = std::vector<int>;
using Pool = std::span<const int>;

struct OpponentRow {
    int id;
    /// The percentage behind all of its choices.
    int wits = 75;
    std::string_view portrait = "port64gen";
};

constexpr OpponentRow opponents[] = {
    {.id = R1, .wits = 40},
    {.id = R2, .wits = 50},
    {.id = R3, .wits = 60},
    {.id = R4, .wits = 65},
    {.id = R5, .wits = 70},
    {.id = R6},
    {.id = BOSS, .portrait = "port64Bubbles"},
    {.id = DEZEDA, .portrait = "port64Dezeda"},
    {.id = LINA, .portrait = "port64lina"},
    {.id = HIRO, .portrait = "port64Hiro"},
    {.id = DUZERAZ, .wits = 60, .portrait = "port64duzeraz"},
};

/// One cat plays all the kings' decks.
constexpr OpponentRow anyKing = {.id = NO_CARD, .portrait = "port64kitty"};

// Draws from here fill the decks of BOSS and the two characters, after their tier 5 cards.
constexpr int specialPool[] = {CARD_CALLOC,    CARD_MECHASLIME, CARD_CHIMERAGOD, CARD_MARINKING,    CARD_MARIN,
                               CARD_MEDIMARIN, CARD_SERAPH,     CARD_G,          CARD_THIEFKING,    CARD_LOTUSKING,
                               CARD_FURY,      CARD_BUNCH,      CARD_BAHUMOT,    CARD_EX_BOSS_ORC2, CARD_EX_BOSS_HYBRID,
                               CARD_ROCK,      CARD_BOP,        CARD_SNAKEQUEEN, CARD_BENGAL,       CARD_GUIDE,
                               CARD_SHERIFF,   CARD_KING,       CARD_GIRL,       CARD_CARL,         CARD_ORCRACLE,
                               CARD_NINJA,     CARD_KOOHII};

// What the two characters have to lose, in the order in which they bring it.
constexpr int dezedasCards[] = {CARD_DEZEDA, CARD_ZOZIZU, CARD_DODIR, CARD_DUZERAZ};
constexpr int linasCards[] = {CARD_KAZ, CARD_MARI, CARD_LINA, CARD_D};

bool isKing(int id) {
    return isCard(id) && Game_Card_Event::getEvent(id);
}

/// What a common opponent draws from.
Deck commonPool(int id) {
    if (id == R6)
        return cardsOfTier(T5);
    // R1 to R4 map onto tiers 1 to 4, so these ids and the tiers must both stay consecutive.
    if (id != R5)
        return cardsOfTier(T1 + id - R1);
    Deck bestOfFourth = cardsOfTier(T4, 3);
    // These three are step 2 cards, which the query for step 3 leaves out.
    bestOfFourth.insert(bestOfFourth.end(), {CARD_CHIMERA1, CARD_CHIMERA2, CARD_BIRD4});
    return bestOfFourth;
}

/// Draws until the deck has `size` cards. The same card may come twice.
Deck filled(Deck deck, Pool pool, int size = NUM_CARDS) {
    // The size is the total to reach, not the number to add, so a deck that is already long enough
    // comes back unchanged. The pool must not be empty.
    while (std::ssize(deck) < size)
        deck.push_back(Random::pick(pool));
    return deck;
}

/// A king plays the very cards that lured him, and his own.
Deck fixDeck(Deck lure, int king) {
    lure.push_back(king);
    return filled(std::move(lure), commonPool(R6));
}

/// It always has a card that the player still lacks, while there is one.
Deck characterDeck(Pool ownCards) {
    // Two cards of tier 5, then two special ones to make four; the card at stake comes fifth.
    Deck deck = filled(filled({}, commonPool(R6), 2), specialPool, 4);
    const auto lacking = std::ranges::find_if_not(ownCards, haveCard);
    deck.push_back(lacking == ownCards.end() ? Random::pick(ownCards) : *lacking);
    return deck;
}

Deck deckOf(int id) {
    switch (id) {
    case BOSS: return filled(filled({}, commonPool(R6), 3), specialPool);
    case DEZEDA: return characterDeck(dezedasCards);
    case LINA: return characterDeck(linasCards);
    case HIRO: return Deck(NUM_CARDS, CARD_HIRO);
    case DUZERAZ: return {CARD_DUZERAZ, CARD_DODIR, CARD_ZOZIZU, CARD_DEZEDA, CARD_D};
    default: return isKing(id) ? fixDeck(Game_Card_Event::getEvent(id)->preq, id) : filled({}, commonPool(id));
    }
}

int topRankOpponent() {
    // Events take precedence over everything below, and the first valid one in the list wins.
    for (const int id : Game_Card_Event::allEvents()) {
        // The Card Master has no card whose loss would send him away, so one defeat does.
        const bool retired = id == DUZERAZ && party().isCardEvent(id);
        if (!retired && Game_Card_Event::isEventValid(id))
            return id;
    }
    if (!superDeck() || !DB_Data::roll(CHARROLL))
        return R6;
    // Each character has one chance in three, but gives way to BOSS once the party has all four of
    // their cards. With one set complete, BOSS comes two times in three.
    switch (Random::below(3)) {
    case 0: return std::ranges::all_of(dezedasCards, haveCard) ? BOSS : DEZEDA;
    case 1: return std::ranges::all_of(linasCards, haveCard) ? BOSS : LINA;
    default: return BOSS;
    }
}

} // namespace

std::vector<int> allOpponents() {
    std::vector<int> ids;
    for (const OpponentRow& row : opponents)
        ids.push_back(row.id);
    // An id that is both named above and an event is listed once.
    for (const int id : Game_Card_Event::allEvents())
        addIdOnce(ids, id);
    return ids;
}

bool isOpponent(int id) {
    return hasId(allOpponents(), id);
}

Game_Card_Opponent getOpponent(int rank) {
    if (rank == D6)
        return buildOpponent(topRankOpponent());
    // Any rank outside D1 to D6 falls back to R1.
    return buildOpponent(rank >= D1 && rank <= D5 ? R1 + rank - D1 : R1);
}

Game_Card_Opponent buildOpponent(int id) {
    const OpponentRow* named = findRow(opponents, id);
    const OpponentRow& row = named ? *named : anyKing;
    // Uses the id asked for, not row.id, which is NO_CARD for every king.
    Game_Card_Opponent opponent{.id = id,
                                .mDeck = deckOf(id),
                                .mPortrait = row.portrait,
                                .mPickRisk = row.wits,
                                .mEleSmart = row.wits,
                                .mEleRisk = row.wits};
    opponent.shuffleDeck();
    return opponent;
}

bool haveCard(int id) {
    // Both places count, because putting a card in the deck takes it out of the bag.
    return hasId(party().getDeck(), id) || party().numInventory(id) > 0;
}

bool superDeck() {
    const Deck topTier = cardsOfTier(T6);
    // One king, one card of a lower tier or one empty slot is enough to fail.
    return std::ranges::all_of(party().getDeck(), [&topTier](int id) { return hasId(topTier, id) && !isKing(id); });
}

} // namespace DB_Card_Opponent
