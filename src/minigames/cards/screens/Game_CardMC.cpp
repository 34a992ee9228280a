/*
 * Builds a card's picture from a back and, unless the place is empty, a face layered from
 * background, pattern, art, ribbon, element and badges. Face and back share one place, and
 * showFace() makes one of them visible. The select methods and bonusDmg() alter parts of the face,
 * while the anim methods tween the whole node.
 */
#include "minigames/cards/screens/Game_CardMC.h"

#include "enemies/DB_Enemy.h"
#include "minigames/cards/screens/Card_Element.h"
#include "runtime/display/Picture.h"

namespace {

// From the face's top left corner.
constexpr Rect FACE = {0, 0, Game_CardMC::CARD_WIDTH, Game_CardMC::CARD_HEIGHT};
constexpr double BATTLER_SCALE = 0.75;
// Both name boxes end at the card's lower edge: 108 + 20 and 93 + 35 are each 128.
constexpr Rect SHORT_NAME = {0, 108, 96, 20};
constexpr Rect LONG_NAME = {0, 93, 96, 35};
constexpr std::size_t SHORT_NAME_LENGTH = 13;
constexpr Point ELEMENT = {4, 76};
constexpr Point ELEMENT_SELECTED = {4, 64};
constexpr Point ATTACK = {16, 16};
constexpr Point ATTACK_SELECTED = {20, 20};
constexpr Point DEFENCE = {80, 16};
constexpr Point DEFENCE_SELECTED = {76, 20};

constexpr double HALF_FLIP_SECONDS = 0.1;
constexpr double LUNGE = 32;
constexpr double THROW = 400;
constexpr double DEAL = 320;

} // namespace

Game_CardMC::Game_CardMC(const Game_Card& card, Point centre)
    : myElement(card.ele), cardBack(add<Picture>("mcCardBack", -CARD_WIDTH_HALF, -CARD_HEIGHT_HALF)) {
    moveTo(centre);
    hitAsWhole = true;
    // An empty place gets no face, so the references to its element and badges stay null.
    if (card.invID != DB_Card::NO_CARD)
        createFace(card);
    faceUp();
}

void Game_CardMC::createFace(const Game_Card& card) {
    cardMC = add<Node>();
    cardMC->moveTo(-CARD_WIDTH_HALF, -CARD_HEIGHT_HALF);
    cardMC->add<Picture>("mcCardBG" + std::to_string(card.tier));
    cardMC->add<Picture>(Card_Element::of(myElement).pattern);
    createArt(card);
    createFoot(card.getName());
    atkMC = cardMC->add<Card_Badge>("mcCardAtk", card.atk, ATTACK, ATTACK_SELECTED);
    defMC = cardMC->add<Card_Badge>("mcCardDef", card.def, DEFENCE, DEFENCE_SELECTED);
}

void Game_CardMC::createArt(const Game_Card& card) {
    const auto art = cardMC->add<Node>();
    art->takesPointer = false;
    if (!card.port.empty()) {
        art->add<Picture>(card.port);
    } else {
        const std::string_view battler = DB_Enemy::getEnemy(card.enID)->getBattlerGraphic();
        art->add<Clip>(battler, CARD_WIDTH_HALF, CARD_HEIGHT_HALF)->setScale(BATTLER_SCALE);
    }
    // Art wider than the card is cut at the card's edges; the height plays no part in the choice.
    if (art->width() > CARD_WIDTH)
        art->mask = FACE;
}

void Game_CardMC::createFoot(const std::string& name) {
    // Thirteen bytes still count as short; the fourteenth brings the tall ribbon and the box for
    // two lines.
    const bool longName = name.size() > SHORT_NAME_LENGTH;
    cardMC->add<Picture>(longName ? "card-ribbon-tall" : "card-ribbon");
    eleMC = cardMC->add<Picture>("card-seal");
    eleMC->add<Picture>(Card_Element::of(myElement).icon);
    selectEle(false);

    // Over the element, whose lower half the box of a long name reaches, or that would hide the name's first letters.
    const auto text = cardMC->add<Window_Text>(name, longName ? LONG_NAME : SHORT_NAME, Window_Text::CENTER);
    text->setWrap(true);
    // A name that the player gave a hero may be too wide for its box, where it would be cut off.
    if (text->lineCount() > (longName ? 2 : 1)) {
        // Wrapping goes off first, so that the whole name is one line when it is shrunk to the
        // card's width of 96.
        text->setWrap(false);
        text->shrinkToFit(CARD_WIDTH);
    }
}

// Without a face there is nothing to turn, and the back must stay visible.
void Game_CardMC::showFace(bool face) {
    if (!cardMC)
        return;
    cardMC->visible = face;
    cardBack->visible = !face;
}

void Game_CardMC::flipToFront() {
    faceDown();
    // The card narrows to half its width, changes sides there and widens again, 0.2 seconds in
    // all. Changing inside then() hides the switch at the narrowest moment.
    tween(*this, &Node::scaleX, 1, 0.5, HALF_FLIP_SECONDS).then([this] {
        faceUp();
        tween(*this, &Node::scaleX, 0.5, 1, HALF_FLIP_SECONDS);
    });
}

void Game_CardMC::selectEle(bool selected) {
    eleMC->moveTo(selected ? ELEMENT_SELECTED : ELEMENT);
    eleMC->setScale(selected ? 0.75 : 0.5);
}

void Game_CardMC::bonusDmg(int ele) {
    atkMC->setDoubled(ele == myElement);
    defMC->setDoubled(ele == myElement);
}

void Game_CardMC::animMove(Point onScreen) {
    // Adding the card again makes it its parent's last child, which puts it on top. The target is
    // then converted, because x and y are measured within the parent and not on the screen.
    parent()->addChild(*this);
    const Point to = parent()->globalToLocal(onScreen);
    tween(*this, &Node::x, x, to.x, 0.5, Ease::StrongOut);
    tween(*this, &Node::y, y, to.y, 0.5, Ease::StrongOut);
}

void Game_CardMC::animAtk(bool mOp) {
    tween(*this, &Node::alpha, 0, 1, 0.5, Ease::RegularOut);
    // The card starts 32 towards its rival and slides back, so it ends where it stood.
    tween(*this, &Node::x, x + (mOp ? -LUNGE : LUNGE), x, 0.25, Ease::RegularOut);
}

void Game_CardMC::animThrow(bool mOp) {
    tween(*this, &Node::x, x, x + (mOp ? THROW : -THROW), 0.5, Ease::RegularOut);
}

void Game_CardMC::animStartInit(bool up) {
    // Must be paired with animStart() in the same direction. With up, a card at y 400 is put at
    // 720, and animStart() then takes 320 off again; opposite directions would leave it 640 away.
    y += up ? DEAL : -DEAL;
}

void Game_CardMC::animStart(bool up) {
    tween(*this, &Node::y, y, y + (up ? -DEAL : DEAL), 1.5, Ease::RegularOut);
}
