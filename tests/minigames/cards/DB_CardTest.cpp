/*
 * Pins the card table by samples and totals: the values derived for chosen cards, the number of
 * cards in each tier, the source of each picture and the names of hero cards. Every check goes
 * through getCard, which also accepts NO_CARD and yields a 0/0 card of tier 1.
 */
#include "minigames/cards/DB_Card.h"

#include "support/FreshGame.h"
#include "units/DB_Hero.h"

#include <array>

using namespace DB_Card;
using namespace DB_Element;
using Cards = FreshGame;

TEST_F(Cards, SplitTheirPointsByFamilyOrRatio) {
    const struct {
        int id, atk, def, ele, tier;
    } cases[] = {{CARD_SLIME1, 4, 6, EARTH, 1}, {CARD_BAT1, 7, 3, WIND, 1},        {CARD_SLIME2, 5, 8, FIRE, 2},
                 {CARD_IMP1, 8, 8, FIRE, 3},    {CARD_SMALLBIRD2, 11, 8, WIND, 4}, {CARD_RAPTOR2, 14, 6, EARTH, 4},
                 {CARD_MALLOC, 20, 9, FIRE, 6}, {CARD_Z, 4, 25, FIRE, 6},          {CARD_D, 28, 2, FIRE, 6},
                 {CARD_LINA, 4, 26, WIND, 6},   {CARD_HIRO, 1, 1, EARTH, 6},       {NO_CARD, 0, 0, FIRE, 1}};
    for (const auto [id, atk, def, ele, tier] : cases) {
        const Game_Card card = getCard(id);
        EXPECT_EQ((std::array{card.invID, card.atk, card.def, card.ele, card.tier}),
                  (std::array{id, atk, def, ele, tier}));
        EXPECT_EQ(card.getDescription(), "Trading Card");
    }
}

TEST_F(Cards, FillSixTiersAndEachHasAPicture) {
    std::array<int, 6> perTier{};
    for (const int id : allCards()) {
        const Game_Card card = getCard(id);
        // Tiers count from 1, and at() throws for a tier outside 1 to 6 instead of writing past
        // the array.
        ++perTier.at(card.tier - 1);
        // Holds only if exactly one is true: the card has an enemy id, or it names a portrait.
        EXPECT_NE(card.enID >= 0, !card.port.empty()) << id;
    }
    EXPECT_EQ(perTier, (std::array{18, 18, 18, 42, 32, 58}));
}

TEST_F(Cards, OfHeroesGoByTheirCurrentNames) {
    hero(1).setUnitName("Magpie");
    EXPECT_EQ(getCard(CARD_LINA).getName(), "Magpie");
    EXPECT_EQ(getCard(CARD_LIRRA).getName(), "Namina");
}
