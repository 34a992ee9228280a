/*
 * Writes a small library into a temporary folder, opens it and checks that its entries come back,
 * and that damage to the index or to a listed file is reported in exact words. The sample is
 * written files first and index second, and most tests then damage something and compare the text
 * that messageOf catches. Damage to the index shows when a Library is made, damage to a file when
 * that file is read or checked. NOT_FILES supplies folders, pipes, sockets and devices for both
 * cases, and its pipes are why one messageOf has a time limit.
 */
#include "runtime/library/Library.h"
#include "common/TemporaryFolder.h"
#include "runtime/library/AssetCodec.h"
#include "support/LibraryCopy.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>

namespace {

std::string bytesOf(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// Only a LibraryError becomes text. Another exception passes through and fails the test, so a
// wrong type of error cannot pass for the right one.
std::string messageOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const LibraryError& error) {
        return error.what();
    }
    return "nothing was thrown";
}

/// The message of what `work` throws, within a bound: should the work wait on a named pipe at `path` for a writer,
/// the test fails and opens the pipe's other end, so that the work goes on and the test ends.
std::string messageOf(const std::function<void()>& work, const std::string& path) {
    // The work runs on a thread of its own, since a thread blocked in opening a pipe could not
    // time itself out.
    auto message = std::async(std::launch::async, [&] { return messageOf(work); });
    if (message.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
        ADD_FAILURE() << "the reader waits on " << path;
        struct stat status {};
        // A non-blocking open for writing fails while nobody has the pipe open for reading, so it
        // is tried again every 100 milliseconds. Once it succeeds, the reader's open returns, and
        // closing this end gives the reader an end of file.
        while (message.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout)
            if (::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode))
                if (const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0)
                    ::close(writer);
    }
    return message.get();
}

/// What can stand in the place of a file without being one, each put at `path`.
const std::pair<std::function<void(const std::string&)>, std::string> NOT_FILES[] = {
    {[](const std::string& path) { std::filesystem::create_directory(path); }, "a folder"},
    {[](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno); },
     "a named pipe"},
    {[](const std::string& path) {
         sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
         // The address has a fixed size, and the strict comparison leaves room for the terminating
         // zero that strcpy writes too.
         ASSERT_LT(path.size(), sizeof(address.sun_path));
         std::strcpy(address.sun_path, path.c_str());
         const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
         // Binding is what creates the entry at `path`, and the entry stays there after the socket
         // is closed.
         ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0)
             << std::strerror(errno);
         ::close(socket);
     },
     "a socket"},
    // A link leads to the device, for a test that may not make device nodes.
    {[](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }, "a device"},
};

LibraryContents sample() {
    // Nine cells are one more than the bits of a byte, and the pattern differs from its reverse,
    // so a lost last cell or a turned order would show.
    const std::vector<bool> cells{true, false, false, true, true, false, true, false, true};
    const LayerAsset caption{.kind = LayerAsset::Kind::Text,
                             .shows = "Hello",
                             .colour = 0xffd45e,
                             .area = {1, 2, 3, 4},
                             .keys = {{}, {300, {.x = -1.5, .alpha = 0}, Ease::Step}}};
    // The name slime serves a picture and a clip, so a name has to be unique only within its kind.
    // The bat has nothing but a name, which leaves the rest of its fields at their defaults.
    return {.pictures = {{.name = "slime", .drawn = {-0.1, 0, 9, 9}, .hitMask = {3, cells}}, {.name = "bat"}},
            .clips = {{.name = "slime",
                       .mask = Rect{0, 0, 5, 5},
                       .actions = {{2, FrameAction::Kind::Jump, {1, 200}}},
                       .layers = {caption}}},
            .sounds = {{"tune", "sounds/tune.ogg", SoundAsset::Kind::Music, 1234.5}},
            .files = {{"intro", "files/intro.txt", {"slime", "tune"}}}};
}

/// The sample's files, and its index.
void writeSample(const TemporaryFolder& folder) {
    std::filesystem::create_directories(folder / "files");
    std::filesystem::create_directories(folder / "sounds");
    std::ofstream(folder / "files/intro.txt") << "d>: Hello.\n";
    std::ofstream(folder / "sounds/tune.ogg") << "not really a tune, but a file of some length";
    // Comes last because the sample holds no sizes or checksums: the index can only record those
    // of the files as they lie in the folder.
    Library::writeIndex(folder.path(), sample());
}

TEST(LibraryTest, GivesBackWhatWasWritten) {
    const TemporaryFolder folder;
    writeSample(folder);
    const Library library(folder.path());

    // The names come back sorted, although the sample lists slime before bat.
    EXPECT_EQ(library.names(Library::Kind::Picture), (std::vector<std::string>{"bat", "slime"}));
    // A lookup stays within its kind: bat is a picture, so asking for a clip of that name gives
    // null.
    EXPECT_EQ(library.clip("bat"), nullptr);
    EXPECT_EQ(library.picture("slime")->drawn, sample().pictures[0].drawn);
    EXPECT_EQ(library.picture("slime")->hitMask.cells, sample().pictures[0].hitMask.cells);
    EXPECT_EQ(library.sound("tune")->milliseconds, 1234.5);
    EXPECT_EQ(library.file("intro")->references, sample().files[0].references);
    EXPECT_EQ(library.read("files/intro.txt"), "d>: Hello.\n");

    // A game that is running keeps its entries, and its index, through another bake.
    Library::writeIndex(folder.path(), {});
    // The index on disk is empty by now, so this entry can only come from what the open library
    // holds.
    const ClipAsset& clip = *library.clip("slime");
    EXPECT_EQ(&clip, library.clip("slime"));
    // The sample gives the clip a mask but no box, and the missing box has to come back as missing
    // and not as an empty rectangle.
    EXPECT_EQ(std::pair(clip.box, clip.mask), std::pair(std::optional<Rect>(), sample().clips[0].mask));
    EXPECT_EQ(clip.actions.at(0).frames, (std::vector{1, 200}));
    const LayerAsset& caption = clip.layers.at(0);
    EXPECT_EQ(std::tuple(caption.shows, caption.colour, caption.area.height), std::tuple("Hello", 0xffd45eU, 4));
    const Keyframe& key = caption.keys.at(1);
    // The sample sets only x and alpha in this pose, so the scale of 1 shows that a default
    // survives as well.
    EXPECT_EQ(std::tuple(key.frame, key.ease, key.pose.x, key.pose.scaleX, key.pose.alpha),
              std::tuple(300, Ease::Step, -1.5, 1, 0));
}

TEST(LibraryTest, NoticesAnyDamage) {
    const TemporaryFolder folder;
    // Opens the library anew on each call and then looks up every entry, so damage would be met
    // whether it shows at opening or at a lookup.
    const auto readAll = [&] {
        const Library library(folder.path());
        library.picture("slime");
        library.picture("bat");
        library.clip("slime");
        library.sound("tune");
        library.file("intro");
    };
    // The folder is still empty here, so there is no index to open.
    EXPECT_THROW(readAll(), LibraryError);

    writeSample(folder);
    const std::string sound = bytesOf(folder / "index");
    const std::string complaint = "The game's library is damaged: " + (folder / "index") +
                                  " has been changed since it was made. " + LibraryError::MEND;
    // A byte turned, cut off or put in anywhere, or added at the end.
    for (std::size_t at = 0; at <= sound.size(); ++at) {
        std::vector<std::string> damages{sound + "\n"};
        if (at < sound.size()) {
            // With an index of "abc" and `at` 1, these are "abc", whose byte is turned below, then
            // "a", and "abbc" with the byte doubled.
            damages = {sound, sound.substr(0, at), sound.substr(0, at + 1) + sound.substr(at)};
            // The bit moves along with the position: at byte 10 it is bit 2, as 10 % 8 is 2, and
            // the byte is XORed with 4. An XOR with a single bit always changes the byte.
            damages[0][at] = static_cast<char>(sound[at] ^ 1 << at % 8);
        }
        for (const std::string& damaged : damages) {
            std::filesystem::remove(folder / "index");
            std::ofstream(folder / "index", std::ios::binary) << damaged;
            // The complaint is the same for every damage, even for the index cut to no bytes at
            // all when `at` is 0.
            EXPECT_EQ(messageOf(readAll), complaint) << "at byte " << at;
        }
    }
}

TEST(LibraryTest, AChecksumTakenInPiecesIsTheChecksumOfTheWhole) {
    std::string bytes;
    // As 37 is odd, the 40 bytes all differ, starting with 11, 48 and 85, so a byte taken twice or
    // out of place changes the input.
    for (int i = 0; i < 40; ++i)
        bytes += static_cast<char>(i * 37 + 11);
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
        const std::string_view whole = std::string_view(bytes).substr(0, size);
        for (std::size_t first = 0; first <= size; ++first) {
            for (const std::size_t second : {std::size_t{0}, std::size_t{1}, std::size_t{9}}) {
                // The sum is told the whole length before it gets any bytes, and the pieces have
                // to add up to it.
                AssetCodec::Checksum sum(size);
                sum.add(whole.substr(0, first));
                // A count past the end is cut short: with 5 bytes, `first` 3 and `second` 9, the
                // pieces are 3, 2 and 0 bytes long.
                sum.add(whole.substr(first, second));
                // A start past the end would make substr throw, so it is held at the size, which
                // gives an empty last piece.
                sum.add(whole.substr(std::min(size, first + second)));
                EXPECT_EQ(sum.value(), AssetCodec::checksum(whole)) << size << " bytes, split at " << first;
            }
        }
    }
}

TEST(LibraryTest, AFileIsCheckedAgainstTheIndexAsItIsRead) {
    const TemporaryFolder folder;
    const std::string file = "files/intro.txt";
    const std::string damaged = "The game's library is damaged: " + (folder / file);
    // These run later, one in each round below. The changed text is as long as the real one, so
    // its length does not give it away.
    std::vector<std::pair<std::function<void()>, std::string>> damages = {
        {[&] { std::filesystem::resize_file(folder / file, 5); }, " is not the file that the index records."},
        {[&] { std::ofstream(folder / file, std::ios::app) << "!"; }, " is not the file that the index records."},
        {[&] { std::ofstream(folder / file) << "d>: Hellp.\n"; }, " is not the file that the index records."},
        {[&] { std::filesystem::remove(folder / file); }, " is missing."},
    };
    // Refused at once, unread: a pipe would keep the reader waiting for a writer.
    for (const auto& [put, kind] : NOT_FILES) {
        damages.emplace_back(
            [&] {
                // The place has to be free first, since a folder, pipe, socket or link cannot be
                // made over an existing file.
                std::filesystem::remove(folder / file);
                put(folder / file);
            },
            " is " + kind + " where a file should be.");
    }
    for (const auto& [damage, complaint] : damages) {
        // Clears away what the last round put there. Writing the sample over it would otherwise
        // wait on the pipe, or follow the link into the device.
        std::filesystem::remove_all(folder / "files");
        writeSample(folder);
        // Opened while everything is whole, so the complaint comes from reading the file and not
        // from opening the library.
        const Library library(folder.path());
        damage();
        const std::string expected = damaged + complaint + " " + LibraryError::MEND;
        EXPECT_EQ(messageOf([&] { library.read(file); }, folder / file), expected);
        // Comes after a read that failed, which must not count as the file having been checked.
        EXPECT_EQ(messageOf([&] { library.check(file); }, folder / file), expected);
    }

    // A file that was whole when it was first checked is not read again; one read for itself always is.
    const Library library(folder.path());
    const std::string tune = "sounds/tune.ogg";
    library.check(tune);
    std::filesystem::resize_file(folder / tune, 3);
    EXPECT_NO_THROW(library.check(tune));
    EXPECT_THROW(library.read(tune), LibraryError);
    // The index lies in the folder but does not list itself, and a file that is not listed is
    // refused even if it exists.
    EXPECT_EQ(messageOf([&] { library.read("index"); }),
              "The game's library is damaged: " + (folder / "index") + " is not in the index. " + LibraryError::MEND);
}

TEST(LibraryTest, NamesItsFilesPlainly) {
    const TemporaryFolder folder;
    writeSample(folder);
    // The folder has to exist, or the system could not resolve a path that leads through it and
    // back.
    std::filesystem::create_directory(folder / "bin");
    const std::string damaged = "The game's library is damaged: " + (folder / "files/intro.txt") + " is missing. ";
    // Three spellings of the same folder, each of which has to vanish from the paths that the
    // library gives out and from its messages.
    for (const std::string& named : {folder / "bin/..", folder / "bin/../", folder.path() + "/./"}) {
        const Library library(named);
        EXPECT_EQ(library.path("files/intro.txt"), folder / "files/intro.txt") << named;
        // Moved away to bring the plain path into a complaint, and moved back below for the next
        // spelling.
        std::filesystem::rename(folder / "files/intro.txt", folder / "intro.txt");
        EXPECT_EQ(messageOf([&] { library.read("files/intro.txt"); }), damaged + LibraryError::MEND) << named;
        std::filesystem::rename(folder / "intro.txt", folder / "files/intro.txt");
    }
}

TEST(LibraryTest, ALibraryThatCannotBeReadIsNotCalledMissing) {
    const TemporaryFolder folder;
    EXPECT_EQ(messageOf([&] { Library{folder.path()}; }),
              "The game's library is missing: there is no " + (folder / "index") + ". " + LibraryError::MEND);
    for (const auto& [put, kind] : NOT_FILES) {
        // Takes away what the round before put there, be it a folder or a link, and does nothing
        // in the first round, when the place is empty.
        std::filesystem::remove_all(folder / "index");
        put(folder / "index");
        EXPECT_EQ(messageOf([&] { Library{folder.path()}; }, folder / "index"),
                  "The game's library is damaged: " + (folder / "index") + " is " + kind + " where a file should be. " +
                      LibraryError::MEND);
    }
}

TEST(LibraryTest, AnIndexThatMayNotBeReadSaysSo) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root from reading; the test above covers a library that root cannot "
                        "read either";
    const TemporaryFolder folder;
    writeSample(folder);
    // The temporary folder can still be cleared afterwards, since removing a file takes rights to
    // its folder and not to the file.
    std::filesystem::permissions(folder / "index", std::filesystem::perms::none);
    EXPECT_EQ(messageOf([&] { Library{folder.path()}; }), "The game's library is damaged: " + (folder / "index") +
                                                              " cannot be read: Permission denied. " +
                                                              LibraryError::MEND);
}

TEST(LibraryTest, AByteFlippedInTheMiddleOfTheBuildsIndexIsFoundAtOnce) {
    const LibraryCopy copy({"index"});
    // Shows that the copy opens while it is whole, so the complaint below is due to the flipped
    // bit. The files that the index lists are not needed for opening.
    EXPECT_NO_THROW(Library{copy.path()});
    copy.flipMiddleByte("index");
    EXPECT_EQ(messageOf([&] { Library{copy.path()}; }), "The game's library is damaged: " + (copy / "index") +
                                                            " has been changed since it was made. " +
                                                            LibraryError::MEND);
}

} // namespace
