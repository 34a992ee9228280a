#include "minigames/cards/screens/Game_CardMC.h"

#include "enemies/DB_Enemy.h"
#include "minigames/cards/screens/Card_Element.h"
#include "runtime/display/Picture.h"

namespace {

// From the face's top left corner.
constexpr Rect ART_WINDOW = {6, 6, 84, 116};
constexpr double BATTLER_SCALE = 0.75;
constexpr double LARGEST_FIGURE = 108;
constexpr double NAME_Y = 107;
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
    art->mask = ART_WINDOW;
    if (!card.port.empty()) {
        art->add<Picture>(card.port);
        return;
    }
    const std::string_view battler = DB_Enemy::getEnemy(card.enID)->getBattlerGraphic();
    const auto figure = art->add<Clip>(battler, CARD_WIDTH_HALF, CARD_HEIGHT_HALF);
    // A boss is shrunk further, or the frame would cut off its face.
    figure->setScale(std::min(BATTLER_SCALE, LARGEST_FIGURE / std::max(figure->width(), figure->height())));
}

void Game_CardMC::createFoot(const std::string& name) {
    const auto text = make<Window_Text>(name, LONG_NAME, Window_Text::CENTER);
    text->setWrap(name.size() > SHORT_NAME_LENGTH);
    const bool twoLines = text->lineCount() > 1;
    if (!twoLines) {
        text->y = NAME_Y;
        text->shrinkToFit(ART_WINDOW.width);
    }
    cardMC->add<Picture>(twoLines ? "card-ribbon-tall" : "card-ribbon");
    cardMC->addChild(*text);

    const auto aboveName = cardMC->add<Node>();
    aboveName->y = text->y - NAME_Y;
    eleMC = aboveName->add<Picture>("card-seal");
    eleMC->add<Picture>(Card_Element::of(myElement).icon);
    selectEle(false);
}

void Game_CardMC::showFace(bool face) {
    if (!cardMC)
        return;
    cardMC->visible = face;
    cardBack->visible = !face;
}

void Game_CardMC::flipToFront() {
    faceDown();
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
    parent()->addChild(*this);
    const Point to = parent()->globalToLocal(onScreen);
    tween(*this, &Node::x, x, to.x, 0.5, Ease::StrongOut);
    tween(*this, &Node::y, y, to.y, 0.5, Ease::StrongOut);
}

void Game_CardMC::animAtk(bool mOp) {
    tween(*this, &Node::alpha, 0, 1, 0.5, Ease::RegularOut);
    tween(*this, &Node::x, x + (mOp ? -LUNGE : LUNGE), x, 0.25, Ease::RegularOut);
}

void Game_CardMC::animThrow(bool mOp) {
    tween(*this, &Node::x, x, x + (mOp ? THROW : -THROW), 0.5, Ease::RegularOut);
}

void Game_CardMC::animStartInit(bool up) {
    y += up ? DEAL : -DEAL;
}

void Game_CardMC::animStart(bool up) {
    tween(*this, &Node::y, y, y + (up ? -DEAL : DEAL), 1.5, Ease::RegularOut);
}
