/*
 * Draws one unit on the battle screen and turns requests for poses, marks and HP into clips and
 * tweens. Poses other than the attack pass through strike, which remembers the current one and
 * reports a missing label, so that the caller can put a fade or a box in its place. takeBody
 * builds the body at the start and for each new form, and its measured bounds place the target box
 * and the HP bar. A death without a pose leaves myVanishing set until reappear undoes it.
 */
#include "battle/screens/Game_Battler.h"

#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "ui/Game_Bar_Animate.h"
#include "ui/Game_Battle_CombatText.h"
#include "units/Game_Unit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double REACH = 64;
constexpr double RUN_SECONDS = 0.3;
constexpr int STRIKE_FRAMES = 20;
constexpr double FLASH_SECONDS = 0.7;
constexpr double BLINDS_SECONDS = 1;
constexpr double DEATH_FADE_SECONDS = 1.2;
constexpr double RECOIL = 10;

/// On the screen: any higher and a bar's number slips under the party's panels.
constexpr double HIGHEST_BAR = 78;

/// A taller body has its bar no higher than this would.
constexpr double TALLEST_FOR_BAR = 144;
constexpr double HP_TEXT_HEIGHT = 16;
constexpr double LARGE_BODY = 192;
/// Takes a click wherever the drawing has a gap.
constexpr Rect CLICK_AREA = {-40, -40, 80, 80};

constexpr int ICONS_PER_ROW = 4;
constexpr int ICON_SIZE = 24;
constexpr Point FIRST_ICON = {-36, 64};
constexpr Rgb POISON_TINT = 0x00ff00;
constexpr double POISON_TINT_AMOUNT = 0.25;

} // namespace

Game_Battler::Game_Battler(Game_Unit& unit, int heroID, Place place) : myUnit(unit), myVoice(heroID), myPlace(place) {
    moveTo(place.home);
    hitAsWhole = true;
    mcStatusEffect->takesPointer = false;
    takeBody();
    myUnit.showStatuses();
}

void Game_Battler::takeBody() {
    mcBattler = make<Clip>(myUnit.getBattlerGraphic());
    // The colour is set once per clip; showStatusEffects then turns the tint on and off by its
    // amount alone.
    mcBattler->tintColour = POISON_TINT;
    myFigure->addChildAt(*mcBattler, 0);
    if (myPlace.room)
        fitBody(*myPlace.room);
    myBodyBounds = mcBattler->boundsIn(*this);
    myUnit.setBattler(myLink);
}

void Game_Battler::fitBody(const Rect& room) {
    mcBattler->setScale(std::min({1.0, room.width / mcBattler->width(), room.height / mcBattler->height()}));
    const Rect body = mcBattler->boundsIn(*this);
    // The scaled body fits the room, so at most one of the two terms on each axis is not 0. In a
    // room from -50 to 50, a body from -70 to 20 moves by 20 and then covers -50 to 40.
    mcBattler->moveTo(std::max(room.x - body.x, 0.0) + std::min(room.right() - body.right(), 0.0),
                      std::max(room.y - body.y, 0.0) + std::min(room.bottom() - body.bottom(), 0.0));
}

void Game_Battler::changeBattler() {
    // The icons stay as they were until the new form's statuses are next counted, at the battle's next status tick.
    mcBattler->retire();
    takeBody();
    reappear();
    // Reset by hand, because the new clip has played nothing yet. With the old pose kept, asking
    // the new body for that same pose would do nothing.
    animStatus = Pose::Stand;
    if (isShowingHP())
        showHP();
}

// A living unit gets its body back first, even if the pose is unchanged. The pose is recorded even
// where the label is missing, so a repeated request answers false and the caller's fade or box is
// not started twice.
bool Game_Battler::strike(Pose pose, std::string_view label) {
    if (!myUnit.isDead())
        reappear();
    if (std::exchange(animStatus, pose) == pose)
        return false;
    mcBattler->gotoAndPlay(label);
    return !mcBattler->hasLabel(label);
}

void Game_Battler::animStand() {
    if (animStatus != Pose::Stand)
        myUnderEffect->removeAllChildren();
    strike(Pose::Stand, "stand");
}

void Game_Battler::animIdle() {
    if (mcBattler->hasLabel("idle"))
        strike(Pose::Idle, "idle");
    else
        animStand();
}

void Game_Battler::animCast() {
    // A fallen guest who is reviving has no body to flash.
    if (strike(Pose::Cast, "cast") && !myVanishing)
        fadeIn(FLASH_SECONDS);
}

// The pose stays Attack after the run home, so another one has to be asked for before the next
// attack will show.
void Game_Battler::animAttack(Point target) {
    if (std::exchange(animStatus, Pose::Attack) == Pose::Attack)
        return;
    if (!myUnit.isMelee())
        return attackEnemy();
    // With a reach of 64 and a target at x 600, an enemy stops at 536 and a hero at 664.
    runTo({target.x + (myUnit.isEnemy() ? -REACH : REACH), target.y}, "forward").then([this] {
        attackEnemy();
        waitAttackCtr = STRIKE_FRAMES;
        onFrame(&Game_Battler::waitAttack);
    });
}

void Game_Battler::attackEnemy() {
    if (mcBattler->hasLabel("attack"))
        mcBattler->gotoAndPlay("attack");
    else if (!myVanishing)
        fadeIn(FLASH_SECONDS);
}

// Lets 20 frames pass as the counter falls from 20 to 0, and starts the run home on the 21st.
void Game_Battler::waitAttack() {
    if (waitAttackCtr-- > 0)
        return;
    offFrame(&Game_Battler::waitAttack);
    runTo(myPlace.home, "back");
}

Tween Game_Battler::runTo(Point goal, std::string_view label) {
    mcBattler->gotoAndStop(label);
    tween(*this, &Node::y, y, goal.y, RUN_SECONDS, Ease::RegularOut);
    return tween(*this, &Node::x, x, goal.x, RUN_SECONDS, Ease::RegularOut);
}

void Game_Battler::animHit() {
    tween(*this, &Node::x, x, x - RECOIL, 0.1, Ease::StrongOut).then([this] {
        tween(*this, &Node::x, x, x + RECOIL, 0.9, Ease::ElasticOut);
    });
}

void Game_Battler::animDeath() {
    if (strike(Pose::Death, "dead") && !myVanishing)
        vanish();
}

void Game_Battler::vanish() {
    myVanishing = {tween(*myFigure, &Node::blinds, 0, 1, BLINDS_SECONDS),
                   tween(*myFigure, &Node::alpha, 1, 0, DEATH_FADE_SECONDS, Ease::RegularOut)};
}

void Game_Battler::reappear() {
    if (!myVanishing)
        return;
    // Stopped before the values are put back, or a fade still running would go on hiding the
    // figure.
    myVanishing->first.stop();
    myVanishing->second.stop();
    myVanishing.reset();
    myFigure->blinds = 0;
    myFigure->alpha = 1;
}

// Shares its alpha with the death fade, so animCast and attackEnemy call it only while myVanishing
// is empty; otherwise it would bring a hidden body back into sight.
void Game_Battler::fadeIn(double seconds) {
    tween(*myFigure, &Node::alpha, 0, 1, seconds, Ease::RegularOut);
}

// Pairs with withdraw: myKey remembers a single key plate, so the next offer has to wait until
// this one is withdrawn.
void Game_Battler::offer(int key) {
    // A body that has a pose for being chosen shows it; one that has none standing gets a box beneath it.
    if (myUnit.isDead())
        strike(Pose::SelectDeath, "selectdeath");
    else if (strike(Pose::Select, "select"))
        addTargetBox();
    myUnderEffect->add<Shape>(CLICK_AREA, 0, 0);
    addKey(key);
    handCursor = true;
}

void Game_Battler::addTargetBox() {
    const auto box =
        myUnderEffect->add<Clip>(myBodyBounds.height >= LARGE_BODY ? "sprBattlerBoxLarge" : "sprBattlerBoxMed");
    // A body between the two sizes would hide the smaller one.
    if (const double growth = std::max(myBodyBounds.width, myBodyBounds.height) / box->width(); growth > 1) {
        box->setScale(growth);
        box->moveTo(myBodyBounds.centre());
    }
}

void Game_Battler::addKey(int key) {
    myKey = add<Node>();
    const auto plate = myKey->add<Picture>("target-key");
    const auto label = myKey->add<Window_Text>("[" + std::to_string(key) + "]");
    const Point middle = label->boundsIn(*myKey).centre();
    plate->moveTo(middle.x - plate->width() / 2, middle.y - plate->height() / 2);
}

void Game_Battler::withdraw() {
    if (myKey) {
        std::exchange(myKey, nullptr)->retire();
        myUnderEffect->removeAllChildren();
    }
    handCursor = false;
    myUnit.isDead() ? animDeath() : animStand();
}

void Game_Battler::speak(Battle_Voice::Occasion occasion) {
    const auto [line, reply] = myVoice.choose(occasion);
    if (reply.empty())
        Game_System::playVoice(line);
    else
        Game_System::playVoiceResponse(line, reply);
}

void Game_Battler::showHP() {
    if (!myHP) {
        myHP = myFigure->add<Clip>("mcBarHPThin");
        myHPtext = myFigure->add<Window_Text>("", 0, 0, myHP->width(), HP_TEXT_HEIGHT);
    }
    // The bar sits at the body's top edge unless a limit holds it lower. A body 200 tall counts as
    // 144, which gives -72; with its home at y 120 the second limit is 78 - 120 = -42, and that
    // wins. A later call reuses the bar and only places it anew.
    const double halfHeight = std::min(std::trunc(myBodyBounds.height), TALLEST_FOR_BAR) / 2;
    myHP->moveTo(-myHP->width() / 2, std::max(-halfHeight, HIGHEST_BAR - myPlace.home.y));
    myHPtext->moveTo(myHP->x, myHP->y - HP_TEXT_HEIGHT);
    myUnit.showHP();
}

void Game_Battler::updateHP(int percent, int hp) {
    if (!myHP)
        return;
    myHP->gotoAndStop(percent + 1);
    myHPtext->setText(std::to_string(hp));
    if (const double change = myUnit.getLastDamageTaken(); change != 0)
        myFigure->add<Game_Bar_Animate>(change, percent * myHP->width() / 100, myHP->x, myHP->y);
}

void Game_Battler::showStatusEffects(const std::vector<Game_Inventory>& statuses) {
    mcStatusEffect->removeAllChildren();
    // With seven statuses the lift is 7 / 3 * 24 / 2 = 24 in whole numbers. The sixth, i = 5,
    // falls in row 1, column 1, at x -36 + 24 = -12 and y 64 + 24 - 24 = 64.
    const int count = static_cast<int>(statuses.size());
    // The block rises half an icon for every third, though its rows hold four.
    const int lift = count / 3 * ICON_SIZE / 2;
    for (int i = 0; i < count; ++i) {
        const int row = i / ICONS_PER_ROW;
        // A status without an icon keeps its place empty.
        if (const auto icon = DB_StatusEffects::getStatusIcon(statuses[i].id); !icon.empty())
            mcStatusEffect->add<Picture>(icon, FIRST_ICON.x + i % ICONS_PER_ROW * ICON_SIZE,
                                         FIRST_ICON.y + row * ICON_SIZE - lift);
    }
    mcBattler->tint = myUnit.hasStatus(DB_StatusEffects::POISON) ? POISON_TINT_AMOUNT : 0;
}

void Game_Battler::addCombatText(const std::string& text, TextKind kind, int posX, int posY) {
    if (!text.empty())
        add<Game_Battle_CombatText>(text, kind, posX, posY);
}

void Game_Battler::addEffect(std::string_view clip) {
    add<Clip>(clip);
}
