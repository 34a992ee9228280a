/*
 * Measures where a card face puts its name and how large the text box is. A card is built with the
 * wanted name, its tree of nodes is searched for that text, and the box found is compared with one
 * of two fixed shapes.
 */
#include "minigames/cards/screens/Game_CardMC.h"

#include "support/OnScreen.h"

namespace {

class CardFace : public OnScreen {
protected:
    // Searches depth first, the node itself before its children, for a text that matches exactly.
    // The pointer belongs to the tree and lasts only as long as it does.
    static const Window_Text* findText(const Node& within, const std::string& wanted) {
        if (const auto* text = dynamic_cast<const Window_Text*>(&within); text && text->text() == wanted)
            return text;
        for (const auto& child : within.children())
            if (const Window_Text* found = findText(*child, wanted))
                return found;
        return nullptr;
    }

    /// The box of the name on a card that bears it, from the face's top left corner.
    static Rect nameBox(const std::string& name) {
        Game_Card card(name);
        card.invID = DB_Card::CARD_SHERIFF;
        card.port = "sprCardSheriff";
        const auto picture = make<Game_CardMC>(card, Point{0, 0});
        const Window_Text* found = findText(*picture, name);
        if (!found)
            return {};
        // The face has its origin at its centre, so adding half its size turns the position into
        // an offset from the corner.
        const Point corner =
            found->localToGlobal() + Point{Game_CardMC::CARD_WIDTH_HALF, Game_CardMC::CARD_HEIGHT_HALF};
        return {corner.x, corner.y, found->style().width, found->style().height};
    }
};

TEST_F(CardFace, ANameLongerThanThirteenLettersGetsTheTallBoxHoweverFewLinesItTakes) {
    constexpr Rect SHORT = {0, 108, 96, 20};
    // Both boxes end at y = 128 (108 + 20 and 93 + 35), so the tall one grows upwards.
    constexpr Rect TALL = {0, 93, 96, 35};
    for (const auto& [name, box] : {std::pair<std::string, Rect>{"D", SHORT},
                                    {"Skeleton King", SHORT},          // 13, the most for one line
                                    {"Skeleton Archer", TALL},         // 15, and still on one line
                                    {"Evil Skeleton Archer", TALL}}) { // on two
        SCOPED_TRACE(name);
        EXPECT_EQ(nameBox(name), box);
    }
}

} // namespace
