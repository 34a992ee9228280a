/*
 * Decodes pictures on other threads before they are needed and checks that this changes nothing
 * but the time at which it happens. A picture that was started is either taken by name, which
 * yields its pixels or its error, or collected with the others once the decoder is idle. The last
 * test follows the same path through the painter, from a draw list with hidden pictures to a
 * photograph of them.
 */
#include "runtime/render/DecodingAhead.h"
#include "runtime/RuntimeFixture.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/library/Library.h"
#include "runtime/render/Painter.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using DecodingAheadTest = RuntimeFixture;

constexpr Point SIZE = {40, 20};

// The sizes are compared first, since std::equal reads as many pixels from the second picture as
// the first one has.
bool samePixels(const Bitmap& one, const Bitmap& other) {
    return one.width() == other.width() && one.height() == other.height() &&
           std::equal(one.row(0), one.row(one.height()), other.row(0));
}

/// Waits for as long as decoding takes: however busy the machine, the pictures come.
void awaitIdle(const DecodingAhead& decoder) {
    while (decoder.busy())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_F(DecodingAheadTest, APictureComesOutAsIfDecodedWhenNeeded) {
    const PictureAsset& red = *library().picture("red");
    const PictureAsset& blue = *library().picture("blue");
    const Bitmap wanted = Bitmap::load(library().path(red.file));

    DecodingAhead decoder;
    // Red is listed twice but counts once: after one take it is gone, and only blue is left to
    // collect.
    decoder.start({&red, &blue, &red});
    EXPECT_TRUE(decoder.has(red));
    const Bitmap taken = decoder.take(red); // done, in progress or not yet begun: the same pixels
    EXPECT_TRUE(samePixels(taken, wanted));
    EXPECT_TRUE(taken.opaque);
    EXPECT_FALSE(decoder.has(red));

    awaitIdle(decoder);
    std::vector<std::string> kept;
    // Collecting hands over what nobody took and makes the decoder forget it.
    decoder.collect([&](const PictureAsset& picture, const Bitmap&) { kept.push_back(picture.name); });
    EXPECT_EQ(kept, std::vector<std::string>{"blue"});
    EXPECT_FALSE(decoder.has(blue));
}

TEST_F(DecodingAheadTest, ADamagedPictureFailsOnlyWhenTaken) {
    const PictureAsset& broken = *library().picture("broken");
    DecodingAhead decoder;
    decoder.start({&broken});
    // Starting a damaged picture does not throw; the error is kept for whoever takes it.
    EXPECT_THROW(decoder.take(broken), LibraryError);

    decoder.start({&broken});
    awaitIdle(decoder);
    // A damaged picture that nobody takes is dropped without a word, and the decoder no longer has
    // it.
    decoder.collect([](const PictureAsset&, const Bitmap&) { FAIL() << "a damaged picture was handed over"; });
    EXPECT_FALSE(decoder.has(broken));
}

TEST_F(DecodingAheadTest, GoingWhileBusyWaitsForItsThreads) {
    std::vector<const PictureAsset*> all;
    for (const char* name : {"red", "blue", "broken"})
        all.push_back(library().picture(name));
    for (int round = 0; round < 20; ++round)
        DecodingAhead().start(all);
}

TEST_F(DecodingAheadTest, WhatACurtainHidesIsDecodedAheadAndShownTheSame) {
    stage().add<Picture>("red", 0, 0);
    stage().add<Picture>("blue", 20, 0);
    const auto curtain = stage().add<Shape>(Stage::SCREEN, 0x000000);
    const auto frame = [this] {
        DrawList list;
        runtime.draw(list);
        return list;
    };

    const DrawList covered = frame();
    // The curtain is the one command left to draw; the two pictures beneath it are listed as
    // hidden, which is what the prefetch goes by.
    EXPECT_EQ(covered.size(), 1U);
    EXPECT_EQ(covered.hiddenPictures().size(), 2U);
    Painter painter;
    painter.prefetch(covered);

    curtain->removeFromParent();
    const DrawList open = frame();
    EXPECT_TRUE(open.hiddenPictures().empty());
    // A fresh painter decodes from the files in the ordinary way, so this has to happen before
    // they are removed.
    const Bitmap wanted = Painter().photograph(open, SIZE, 1);
    // Once the pictures have been decoded ahead, the painter needs their files no more.
    while (painter.decodingAhead())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Removed only after decoding has ended, so a painter that went back to the files would now
    // fail.
    for (const char* name : {"red", "blue"})
        std::filesystem::remove(library().path(library().picture(name)->file));
    EXPECT_TRUE(samePixels(painter.photograph(open, SIZE, 1), wanted));
    EXPECT_FALSE(painter.decodingAhead());
}

} // namespace
