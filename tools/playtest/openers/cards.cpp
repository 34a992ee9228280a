#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/cards/DB_Card.h"
#include "minigames/cards/DB_Card_Opponent.h"
#include "minigames/cards/screens/Card_Element.h"
#include "minigames/cards/screens/Scene_Card.h"
#include "minigames/cards/screens/Window_Card_Battle.h"
#include "playtest/Rig.h"
#include "playtest/openers/StoryLine.h"
#include "town/DB_Events.h"
#include "town/QuestIds.h"

namespace {

using enum DB_Card::Id;

void enterHall(std::vector<int> deck) {
    party().setCurrMap(DB_Map::SMALLTOWN); // where the hall's exit leads
    party().addHelp(DB_Events::TUT_CARD);
    party().setDeck(std::move(deck));
    Game_System::sceneChange(*make<Scene_Card>());
}

/// Plays the leftmost card that is left, and never sacrifices.
void playRounds(Rig& rig) {
    const auto& table = rig.require<Window_Card_Battle>("a duel");
    while (table.state() != Window_Card_Battle::STATE_PRIZE) {
        if (table.state() == Window_Card_Battle::STATE_PICK) {
            const auto& hand = table.duel().player().hand;
            const auto slot = static_cast<double>(std::ranges::find(hand, true, &Game_Card::useable) - hand.begin());
            rig.click(Window_Card_Deck::PLAYER_ROW + Point{slot * Game_CardMC::CARD_WIDTH, 0});
        } else if (table.state() == Window_Card_Battle::STATE_ELE) {
            rig.click("Skip");
        } else {
            rig.wait();
        }
    }
}

/// The card hall, past its introduction, with these cards in the deck.
const Opener hall("cards [CARD...]", [](Rig&, const Arguments& args) { enterHall(args.numbers()); });

/// Every rank listed and open, from the next visit on.
const Opener ranks("cards-ranks", [](Rig&, const Arguments&) {
    using namespace DB_Events;
    // The story has come past the quests that open the ranks.
    playStoryUpTo(getQuest(MQ5_ABYSS1).nextId);
    party().setCardStatus(std::vector<int>(DB_Card::D6, DB_Card::NUM_WIN));
});

const Opener everyCard("cards-all", [](Rig&, const Arguments&) {
    for (const int card : DB_Card::allCards())
        party().addInventory({card, 1});
});

/// Plays the duel on the screen by pointer until it is decided.
const Opener rounds("cards-play", [](Rig& rig, const Arguments&) { playRounds(rig); });

const BusyMoment busy("cards", [](Rig& rig) {
    rig.open("newgame");
    enterHall({CARD_KINGSLIME, CARD_BATKING, CARD_SERAPH, CARD_BAHUMOT, CARD_FURY});
    rig.click("Rank D");
    playRounds(rig);
});

const TableAssets assets("cards", [] {
    std::vector<std::string> names;
    for (const int id : DB_Card::allCards())
        if (const Game_Card card = DB_Card::getCard(id); !card.port.empty())
            names.emplace_back(card.port);
    for (const int id : DB_Card_Opponent::allOpponents())
        names.emplace_back(DB_Card_Opponent::buildOpponent(id).mPortrait);
    for (int id = DB_Element::FIRE; id <= DB_Element::WIND; ++id) {
        const Card_Element& element = Card_Element::of(id);
        for (const std::string_view name : {element.icon, element.pattern, element.plain.clip, element.doubled.clip})
            names.emplace_back(name);
    }
    return names;
});

} // namespace
