/*
 * Puts a Game_Match on the screen and feeds it frames, seconds and clicks. Nothing is dealt or
 * clickable until the countdown calls start(); from then on play() advances the game each frame
 * and lets the sprites follow its grid. The game's report of a removal leaves as an event, so the
 * board needs to know nothing of who uses the score.
 */
#include "minigames/match/screens/Match_Board.h"

#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "ui/Game_Countdown.h"
#include "ui/Game_Event.h"

namespace {
constexpr int CELL = Game_Match::SIZE_GRID;
constexpr Rect BOARD = {0, 0, Gem_Grid::NUM_COL* CELL, Gem_Grid::NUM_ROW* CELL};
constexpr Rect END_TEXT = {0, 200, BOARD.width, 32};
/// Centred over the board.
constexpr Rect COUNTDOWN = {0, (BOARD.height - 32) / 2, BOARD.width, 32};
constexpr Point TIMER_TEXT = {BOARD.width + 28, 8};
/// What each kind of gem shatters into.
constexpr Rgb SHARD_COLOURS[Game_Match::NUM_PIECES] = {0xff7a5a, 0x7fc0ff, 0xe0a060, 0x8ff0b8, 0xffe680, 0xc890ff};
} // namespace

// Types count from 0 and clip frames from 1.
Match_Board::Sprite::Sprite(const Game_Gem& gem) : myType(gem.type) {
    add<Clip>("mcGem")->gotoAndStop(gem.type + 1);
}

void Match_Board::Sprite::show(const Game_Gem& gem) {
    moveTo(gem.x, gem.y);
    showMark(myGlow, "mcGemGlow", gem.isDestroy);
    showMark(mySelection, "mcGemSelect", gem.isSelected);
}

// Called on every frame, so it acts only when the mark has to appear or go. Clearing the reference
// lets a later call add a new one.
void Match_Board::Sprite::showMark(Ref<Clip>& mark, std::string_view clip, bool shown) {
    if (shown && !mark) {
        mark = add<Clip>(clip);
    } else if (!shown && mark) {
        mark->retire();
        mark = {};
    }
}

void Match_Board::Sprite::leave() {
    // The burst belongs to the parent, because the sprite itself retires on the next line.
    parent()->add<Clip>("gem-burst", x, y)->colour = SHARD_COLOURS[myType];
    retire();
}

Match_Board::Match_Board(DB_Match::Mode mode)
    : myGame(mode, [this](int gems) { dispatch(Game_Event(Game_Event::MATCH_SCORE, gems)); }),
      myGems(add<Sprite_Layer<Sprite>>()), myEndNotice(add<Node>()) {
    moveTo(PLACE);
    // Hides new gems while they are still drawn above the top row.
    myGems->mask = BOARD;
    myGems->takesPointer = false;

    myEndNotice->visible = false;
    myEndNotice->add<Picture>("match-notice", BOARD.centre().x, BOARD.centre().y);
    myEndNotice->add<Window_Text>("NO MORE MOVES", END_TEXT, Window_Text::DOUBLECENTER)->centreVertically();

    add<Game_Countdown>(COUNTDOWN, Window_Text::DOUBLECENTER, [this, mode] { start(mode); });
}

void Match_Board::start(DB_Match::Mode mode) {
    myStarted = true;
    // Must come before the first play(), as the grid holds only empty gems until then.
    myGame.resetBoard();
    // A whole cell takes the click, however slim its gem.
    listen(*add<Shape>(BOARD, 0, 0), Pointer::Click, [this](const PointerEvent& e) { click(e.position); });
    if (mode == DB_Match::MODE_TIMER) {
        myTimerText = add<Window_Text>("", TIMER_TEXT.x, TIMER_TEXT.y, Window_Text::DOUBLE);
        every(1000, [this] { myGame.countSecond(); });
    }
    onFrame(&Match_Board::play);
    // Shows the new board at once instead of on the next frame.
    play();
}

void Match_Board::click(Point onScreen) {
    // The click comes in screen coordinates, while the cells count from the board's own corner: a
    // local point (100, 50) is column 2, row 1.
    const Point point = globalToLocal(onScreen);
    myGame.click({static_cast<int>(point.x / CELL), static_cast<int>(point.y / CELL)});
}

void Match_Board::play() {
    myGame.step(1000.0 / FRAMES_PER_SECOND);
    myGems->follow(myGame.grid());
    myEndNotice->visible = myGame.noMoreMoves();
    // Only the timer mode creates this text, so it stays unset in the others.
    if (myTimerText)
        myTimerText->setText(std::to_string(myGame.secondsLeft()));
}
