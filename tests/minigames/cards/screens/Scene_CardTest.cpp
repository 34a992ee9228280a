/*
 * Plays the card scene as a user would, through clicks and waiting, from the choice of a rank to
 * the result. The fixture gives the party a deck before it enters the scene, and the scripted
 * random decides who attacks first and whether the rival sacrifices. Results are read from the
 * screen, the battle window's state and the party.
 */
#include "minigames/cards/screens/Scene_Card.h"

#include "minigames/cards/screens/Window_Card_Battle.h"
#include "support/OnScreen.h"
#include "support/PlayedStory.h"
#include "support/ScriptedRandom.h"
#include "town/QuestIds.h"
#include "units/ItemIds.h"

namespace {

using namespace DB_Card;

class CardTable : public OnScreen {
protected:
    void enter(std::vector<int> deck) {
        party().addHelp(DB_Events::TUT_CARD);
        party().setDeck(std::move(deck));
        Game_System::sceneChange(*make<Scene_Card>());
    }

    void playDuel(std::string_view rank) {
        rig.click(rank);
        rig.open("cards-play");
    }

    // Cards lie 96 pixels apart, so slot 0 is clicked at x = 208 and slot 4 at x = 592.
    void clickCard(int slot, double rowY) { rig.click(Point{208.0 + 96 * slot, rowY}); }

    static constexpr double OWN_ROW = 370;
    static constexpr double PRIZE_ROW = 224;
};

TEST_F(CardTable, AKingIsLuredAndBeatenAndOnePrizeIsKeptThroughASave) {
    playOpening();
    rig.open("cards-ranks");
    const std::vector<int> deck = {CARD_ZOZIZU, CARD_LINA, CARD_D, CARD_D, CARD_MUMMY1};
    enter(deck);
    ScriptedRandom random;
    random.otherwise = 0.99; // the player attacks first, and the king never sacrifices
    playDuel("Rank GM");
    // A copy, so the king's deck can still be searched once the duel has moved on.
    const Game_Card_Opponent king = rig.find<Window_Card_Battle>()->duel().opponent();
    ASSERT_EQ(king.id, CARD_MUMMYKING);

    rig.until("INVENTORY:");
    const int slot = static_cast<int>(std::ranges::find(king.mDeck, CARD_MUMMYKING) - king.mDeck.begin());
    rig.wait(20);
    clickCard(slot, PRIZE_ROW);
    // Clicks the same prize again. The bag must still hold just one Mummy King after loading.
    clickCard(slot, PRIZE_ROW);
    rig.until("Wins: 1");
    EXPECT_EQ(party().numInventory(DB_Items::FISH18), 1);

    ASSERT_TRUE(Game_System::saveData(2));
    DB_Data::runInit();
    ASSERT_TRUE(Game_System::loadData(2));
    EXPECT_EQ(party().getInvCard(), (Party_Bags::Bag{{CARD_MUMMYKING, 1}}));
    EXPECT_EQ(party().getDeck(), deck);
    EXPECT_EQ(party().getCardStatusOn(D6), 1);
}

TEST_F(CardTable, ALossCostsACardAndBarsTheNextDuel) {
    // This card is 1/1, and a matching field makes it 2 at most, so the duel is lost.
    enter(std::vector<int>(NUM_CARDS, CARD_HIRO));
    playDuel("Rank D");
    rig.until("Opponent is picking a card");
    rig.until("Wins: 0");
    EXPECT_EQ(std::ranges::count(party().getDeck(), NO_CARD), 1);
    EXPECT_TRUE(party().getInvCard().empty());
    // The forfeited card has left a gap, and a deck with an empty slot is refused.
    rig.click("Rank D");
    EXPECT_TRUE(rig.shows("Choose a valid deck"));
}

TEST_F(CardTable, TheBattlePhaseIsShorterForEachSacrificeNotMade) {
    for (const auto& [sacrifices, frames] : {std::pair{true, 301}, {false, 201}}) {
        enter(std::vector<int>(NUM_CARDS, CARD_D));
        ScriptedRandom random;
        // A draw of 0 makes the rival sacrifice and 0.99 keeps it from doing so, so both sides
        // sacrifice or neither does. The two sacrifices left out shorten the phase by 100 frames.
        random.otherwise = sacrifices ? 0 : 0.99;
        rig.click("Rank D");
        rig.until("Select a");
        const Window_Card_Battle& table = *rig.find<Window_Card_Battle>();
        clickCard(0, OWN_ROW);
        rig.wait(20);
        rig.click(Point{272, 224}); // the played card cannot also be sacrificed
        ASSERT_EQ(table.state(), Window_Card_Battle::STATE_ELE);

        sacrifices ? clickCard(1, OWN_ROW) : rig.click("Skip");
        // The checks sit one frame apart, the first still in battle and the second past it, so a
        // phase one frame shorter or longer fails.
        rig.wait(frames - 2);
        EXPECT_EQ(table.state(), Window_Card_Battle::STATE_BATTLE);
        rig.wait();
        EXPECT_EQ(table.state(), Window_Card_Battle::STATE_VICTORY);
    }
}

} // namespace
