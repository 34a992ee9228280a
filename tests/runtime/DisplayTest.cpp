/*
 * Drives a bare runtime frame by frame and checks how its stage answers the pointer, plays clip
 * timelines, lays out text and paints. Listeners append words to a shared log, so an expected
 * string fixes both which events came and their order. Three suite names are aliases of one
 * fixture; Drawing adds a painter to it and compares pixels. Input takes effect in a step, while
 * drawing shows the current state without one.
 */
#include "runtime/RuntimeFixture.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Image.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "runtime/render/Painter.h"
#include "runtime/render/SoftwareCanvas.h"

namespace {

using Pointing = RuntimeFixture;
using Clips = RuntimeFixture;
using Texts = RuntimeFixture;

constexpr Rect SQUARE = {0, 0, 50, 50};

// The empty node and the label also come after the button, yet the second click gets through: only
// the cover's shape blocks. Clearing the flag on the parent is enough.
TEST_F(Pointing, CoveringArtSwallowsAClickUnlessItOptsOut) {
    stage().listen(*stage().add<Shape>(SQUARE, 0xffffff), Pointer::Click, note("button"));
    stage().add<Node>();
    stage().add<Text>("a label");
    const auto cover = stage().add<Node>();
    cover->add<Shape>(Stage::SCREEN, 0x000000, 0);

    click({5, 5});
    EXPECT_EQ(log, "");
    cover->takesPointer = false;
    click({5, 5});
    EXPECT_EQ(log, "button ");
}

TEST_F(Pointing, AClickNeedsPressAndReleaseOnOneTarget) {
    const auto button = stage().add<Shape>(SQUARE, 0xffffff);
    stage().listen(*button, Pointer::Click, note("click"));
    stage().listen(*button, Pointer::Over, note("over"));
    stage().listen(*button, Pointer::Out, note("out"));
    stage().listen(stage(), Pointer::ReleaseAnywhere, note("released"));

    send(Input::Kind::Press, {5, 5});
    send(Input::Kind::Release, {-30, 5});
    EXPECT_EQ(takeLog(), "over out released ");
    // Now pressed at x = 60, beyond the 50 wide square, and released on it: still no click.
    send(Input::Kind::Press, {60, 5});
    send(Input::Kind::Release, {5, 5});
    EXPECT_EQ(takeLog(), "over released ");
}

TEST_F(Pointing, WhatComesUnderAPointerAtRestWaitsForItToMove) {
    send(Input::Kind::Move, {5, 5});
    const auto button = stage().add<Shape>(SQUARE, 0xffffff);
    stage().listen(*button, Pointer::Over, note("over"));
    stage().listen(*button, Pointer::Out, note("out"));
    step(3);
    EXPECT_EQ(takeLog(), "");
    send(Input::Kind::Move, {6, 5});
    EXPECT_EQ(takeLog(), "over ");

    // Taken away and put back under the resting pointer: left at once, entered again only on the next move.
    stage().removeChild(*button);
    step();
    stage().addChild(*button);
    step(2);
    EXPECT_EQ(takeLog(), "out ");
    send(Input::Kind::Move, {7, 5});
    EXPECT_EQ(takeLog(), "over ");

    // A press where the pointer rests counts as the pointer acting.
    stage().removeChild(*button);
    step();
    stage().addChild(*button);
    step();
    send(Input::Kind::Press, {7, 5});
    EXPECT_EQ(takeLog(), "out over ");
}

TEST_F(Pointing, TheBackgroundLetsGoOfAHeldButtonAndHearsNothing) {
    stage().listen(*stage().add<Shape>(SQUARE, 0xffffff), Pointer::Click, note("click"));
    stage().listen(stage(), Pointer::ReleaseAnywhere, note("released"));

    send(Input::Kind::Press, {5, 5});
    runtime.setForeground(false);
    click({5, 5});
    runtime.setForeground(true);
    // A click held back until the return would come out in this step; the background's input is
    // dropped, not delayed.
    step();
    EXPECT_EQ(log, "released ");
    EXPECT_FALSE(stage().pointerDown());
}

TEST_F(Clips, JumpsRunTheActionsOfTheFrameTheyEnter) {
    const auto clip = make<Clip>("poses");
    step(3);
    EXPECT_EQ(clip->currentFrame(), 1);

    clip->gotoAndPlay("idle");
    // Frame 4 jumps back to "idle", so two steps go from 2 to 3, then through 4 to 2.
    step(2);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->gotoAndStop("no such label");
    EXPECT_TRUE(clip->isPlaying());

    // Frame 5 jumps to 6 or 8 by chance; 0.1 picks 6, from where play runs into the stop on 7.
    random.queue({0.1});
    clip->gotoAndPlay("attack");
    step(5);
    EXPECT_EQ(clip->currentFrame(), 7);
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 9);
}

TEST_F(Clips, AJumpStraightAfterConstructionOverridesTheFirstStop) {
    const auto clip = make<Clip>("poses");
    clip->gotoAndPlay("idle");
    step();
    EXPECT_EQ(clip->currentFrame(), 3);
    // The square's keys are x = 0 on frame 1 and x = 40 on frame 5, so frame 3, halfway, has it at
    // 20.
    EXPECT_EQ(clip->bounds(), (Rect{20, 0, 10, 10}));
}

TEST_F(Clips, TheFirstFrameActsOnceTheClipHasItsParent) {
    stage().listen(stage(), Stage::SoundCue, [&](std::string_view sound) { log += sound; });
    // The first frame cues a sound and removes the clip. Both need the parent: through it the
    // stage hears the cue, and from it the clip is taken.
    stage().after(1, [&] { stage().add<Clip>("flash"); });
    step();
    EXPECT_EQ(log, "beep");
    EXPECT_TRUE(stage().children().empty());
}

TEST_F(Clips, ANestedClipRunsByItselfWhileItsLayerShows) {
    const auto clip = make<Clip>("poses");
    step(2);
    EXPECT_EQ(clip->child("guest")->currentFrame(), 3);
    clip->gotoAndStop(7);
    EXPECT_EQ(clip->child("guest"), nullptr);
}

TEST_F(Texts, WrappingBreaksAtSpacesAndInsideLongWords) {
    const auto text = make<Text>("mmm mmm");
    // This width holds one "mmm" but not both words, and later four of the ten letters, which
    // break as 4, 4 and 2.
    text->setBox(text->textWidth() * 0.8, 5);
    text->setWrap(true);
    EXPECT_EQ(text->lineCount(), 2);
    text->setText("mmmmmmmmmm");
    EXPECT_EQ(text->lineCount(), 3);
    EXPECT_TRUE(text->overflows());

    DrawList list;
    text->draw(list, {});
    EXPECT_EQ(list.commands().at(0).text->glyphs.size(), 4) << "a box lower than its line still shows the line";
}

TEST_F(Texts, TypingHeedsTheLimitAndTheFilter) {
    const auto text = stage().add<Text>("\u00e9");
    text->makeEditable(3, "0123");
    stage().listen(*text, Text::Changed, note("changed"));
    // "x" is refused without an event. Of "1x23" only "1" and "2" go in: with the accented letter,
    // counted as one character, they reach the limit of 3.
    for (const char* typed : {"x", "1x23"})
        runtime.post({.kind = Input::Kind::Type, .text = typed});
    step();
    EXPECT_EQ(text->text(), "\u00e912");
    EXPECT_EQ(log, "changed ");
    for (int i = 0; i < 4; ++i)
        send(Input::Kind::Erase);
    EXPECT_EQ(text->text(), "");
}

class Drawing : public RuntimeFixture {
protected:
    static constexpr Point SIZE = {100, 100};

    DrawList frame() {
        DrawList list;
        runtime.draw(list);
        return list;
    }

    // Draws afresh on each call, so changed properties show without a step. The point must lie
    // within SIZE; the mask drops the alpha byte.
    Rgb colourAt(int x, int y) { return painter.photograph(frame(), SIZE, 1).row(y)[x] & 0xffffff; }

    Painter painter;
};

TEST_F(Drawing, AFigureFadesAsOnePicture) {
    const auto figure = stage().add<Node>();
    figure->add<Shape>(SQUARE, 0xff0000);
    figure->add<Shape>(SQUARE, 0x0000ff);
    figure->alpha = 0.5;
    // Blue hides red before the fade, leaving half of 255. Faded one by one, red would show
    // through at about a quarter.
    EXPECT_EQ(colourAt(5, 5), 0x00007f);
}

TEST_F(Drawing, TintMaskAndBlinds) {
    const auto shape = stage().add<Shape>(Rect{0, 0, 48, 48}, 0x000000);
    shape->tintColour = 0x00ff00;
    shape->tint = 0.25;
    shape->blinds = 0.5;
    shape->mask = Rect{0, 0, 48, 10};
    // A quarter of the way from black to green is 255 * 0.25, cut to 63 or 0x3f.
    EXPECT_EQ(colourAt(1, 5), 0x003f00);
    EXPECT_EQ(colourAt(3, 5), 0);
    EXPECT_EQ(colourAt(1, 15), 0);
}

TEST_F(Drawing, AnImageKeepsWhatWasStampedWithinItsSheet) {
    const auto shape = make<Shape>(SQUARE, 0xffffff);
    const auto image = stage().add<Image>(20, 20);
    image->stamp(*shape, Matrix::translation(10, 0));
    shape->clear();
    image->x = 30;
    // The stamp starts at 30 + 10 = 40 and is cut off at 50, where the sheet ends, though the
    // shape was wider.
    EXPECT_EQ(colourAt(35, 5), 0);
    EXPECT_EQ(colourAt(45, 5), 0xffffff);
    EXPECT_EQ(colourAt(55, 5), 0);
}

TEST_F(Drawing, RepaintingOnlyTheDifferenceGivesTheSamePixels) {
    stage().add<Shape>(SQUARE, 0x336699);
    const auto label = stage().add<Text>("Orvanta", 10, 10);
    stage().add<Shape>(Rect{80, 80, 10, 10}, 0xffffff, 0.5);
    const DrawList before = frame();
    EXPECT_TRUE(frame().difference(before).empty());

    Bitmap patched = painter.photograph(before, SIZE, 1);
    label->moveTo(17.3, 31.6);
    const Rect changed = frame().difference(before);
    EXPECT_LT(changed.bottom(), 80);
    SoftwareCanvas canvas(patched);
    // `patched` still holds the old frame, so the repainted area must cover the label's old place
    // as well as its new one.
    painter.paint(frame(), canvas, {}, PixelRect::inside(changed).grown(Painter::BLEED));

    const Bitmap whole = painter.photograph(frame(), SIZE, 1);
    EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.height()), patched.row(0)));
}

} // namespace
