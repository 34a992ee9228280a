#include "runtime/library/Library.h"
#include "common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

LibraryContents sample() {
    const std::vector<bool> cells{true, false, false, true, true, false, true, false, true};
    const LayerAsset caption{.kind = LayerAsset::Kind::Text,
                             .shows = "Hello",
                             .colour = 0xffd45e,
                             .area = {1, 2, 3, 4},
                             .keys = {{}, {300, {.x = -1.5, .alpha = 0}, Ease::Step}}};
    return {.pictures = {{.name = "slime", .drawn = {-0.1, 0, 9, 9}, .hitMask = {3, cells}}, {.name = "bat"}},
            .clips = {{.name = "slime",
                       .mask = Rect{0, 0, 5, 5},
                       .actions = {{2, FrameAction::Kind::Jump, {1, 200}}},
                       .layers = {caption}}},
            .sounds = {{"tune", "sounds/tune.ogg", SoundAsset::Kind::Music, 1234.5}},
            .files = {{"intro", "files/intro.txt", {"slime", "tune"}}}};
}

TEST(LibraryTest, GivesBackWhatWasWritten) {
    const TemporaryFolder folder;
    Library::writeIndex(folder.path(), sample());
    const Library library(folder.path());

    EXPECT_EQ(library.names(Library::Kind::Picture), (std::vector<std::string>{"bat", "slime"}));
    EXPECT_EQ(library.clip("bat"), nullptr);
    EXPECT_EQ(library.picture("slime")->drawn, sample().pictures[0].drawn);
    EXPECT_EQ(library.picture("slime")->hitMask.cells, sample().pictures[0].hitMask.cells);
    EXPECT_EQ(library.sound("tune")->milliseconds, 1234.5);
    EXPECT_EQ(library.file("intro")->references, sample().files[0].references);
    EXPECT_THROW(library.read("files/intro.txt"), LibraryError);

    // A game that is running keeps its entries, and its index, through another bake.
    Library::writeIndex(folder.path(), {});
    const ClipAsset& clip = *library.clip("slime");
    EXPECT_EQ(&clip, library.clip("slime"));
    EXPECT_EQ(std::pair(clip.box, clip.mask), std::pair(std::optional<Rect>(), sample().clips[0].mask));
    EXPECT_EQ(clip.actions.at(0).frames, (std::vector{1, 200}));
    const LayerAsset& caption = clip.layers.at(0);
    EXPECT_EQ(std::tuple(caption.shows, caption.colour, caption.area.height), std::tuple("Hello", 0xffd45eU, 4));
    const Keyframe& key = caption.keys.at(1);
    EXPECT_EQ(std::tuple(key.frame, key.ease, key.pose.x, key.pose.scaleX, key.pose.alpha),
              std::tuple(300, Ease::Step, -1.5, 1, 0));
}

TEST(LibraryTest, NoticesAnyDamage) {
    const TemporaryFolder folder;
    const auto readAll = [&] {
        const Library library(folder.path());
        library.picture("slime");
        library.picture("bat");
        library.clip("slime");
        library.sound("tune");
        library.file("intro");
    };
    EXPECT_THROW(readAll(), LibraryError);

    Library::writeIndex(folder.path(), sample());
    const std::string sound = Library(folder.path()).read("index");
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string flipped = sound;
        flipped[at] = static_cast<char>(flipped[at] ^ 1 << at % 8);
        for (const std::string& damaged : {flipped, sound.substr(0, at)}) {
            std::filesystem::remove(folder / "index");
            std::ofstream(folder / "index", std::ios::binary) << damaged;
            EXPECT_THROW(readAll(), LibraryError) << "at byte " << at;
        }
    }
}

} // namespace
