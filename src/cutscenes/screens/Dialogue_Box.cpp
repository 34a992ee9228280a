/*
 * Types a line of dialogue into a text box, with the speaker's name on a plate at the left, at the
 * right or hidden. msg() sets the whole text with no character shown and starts showMsg(), which
 * raises msgCtr every frame until the line is complete. finishTyping() is the common end, whether
 * the line ran out or was cut short.
 */
#include "cutscenes/screens/Dialogue_Box.h"

#include "core/Game_System.h"
#include "cutscenes/Story_Party.h"
#include "runtime/display/Picture.h"
#include "runtime/text/Utf8.h"

#include <cmath>

namespace {
constexpr Point BOX = {0, 322};
constexpr Rect LINE = {32, 344, 672, 96};
constexpr Point LEFT_PLATE = {0, 288};
constexpr Point RIGHT_PLATE = {576, 288};
constexpr Rect NAME_ON_PLATE = {16, 2, 192, 32};
/// A talk menu's name is set in a shallower field.
constexpr double GREETING_NAME_HEIGHT = 24;
constexpr std::u32string_view STOPS = U".!?";
constexpr double PACE_AT_A_STOP = 0.25;
} // namespace

Dialogue_Box::Dialogue_Box(Pace pace) : myPace(pace) {
    visible = false;
    add<Picture>("mcTextBG", BOX.x, BOX.y);
    txtMsg = add<Window_Text>("", LINE, Window_Text::DOUBLE);
    txtMsg->setWrap(true);
    plate = add<Node>();
    plate->add<Picture>("mcNameBG");
    Rect name = NAME_ON_PLATE;
    if (pace == GREETING)
        name.height = GREETING_NAME_HEIGHT;
    txtName = plate->add<Window_Text>("", name, Window_Text::DOUBLECENTER);
}

void Dialogue_Box::msg(const Screenplay::Line& line) {
    visible = true;
    plate->visible = line.side != Screenplay::NONE;
    plate->moveTo(line.side == Screenplay::LEFT ? LEFT_PLATE : RIGHT_PLATE);
    txtName->setText(Story_Party::withNames(line.plate));

    txtMsg->setText(Story_Party::withNames(line.text));
    txtMsg->setShownCharacters(0);
    // Decoded so that msgCtr counts characters and not bytes; an é is one step.
    myMsg = decodeUtf8(txtMsg->text());
    msgCtr = 0;
    onFrame(&Dialogue_Box::showMsg);
}

// Typing is ended as well as hidden, so a later finishTyping() answers false and does not hold up
// the page turn.
void Dialogue_Box::removeMsg() {
    finishTyping();
    visible = false;
}

bool Dialogue_Box::finishTyping() {
    // Must be asked before msgCtr jumps to the end.
    const bool unfinished = typed() < myMsg.size();
    offFrame(&Dialogue_Box::showMsg);
    msgCtr = static_cast<double>(myMsg.size());
    txtMsg->setShownCharacters(-1);
    return unfinished;
}

void Dialogue_Box::showMsg() {
    const double rate = Game_System::opMsgSpdVal();
    // For an empty line myMsg[0] reads the terminator, which is allowed. At a rate of 2 a full
    // stop adds 0.5 a frame and so lasts four frames.
    if (myPace == GREETING)
        msgCtr += std::floor(rate);
    else
        msgCtr += STOPS.find(myMsg[typed()]) == std::u32string_view::npos ? rate : rate * PACE_AT_A_STOP;

    if (typed() < myMsg.size())
        txtMsg->setShownCharacters(static_cast<int>(msgCtr));
    else
        finishTyping();
}
