#include "runtime/platform/FileStore.h"
#include "common/TemporaryFolder.h"
#include "support/AnotherUser.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

const StoreRecord RECORD = {{"flag", true},
                            {"none", {}},
                            {"name", std::string("Zo\u00eb")},
                            {"lists", StoreList{2.3, -7.0, StoreList{1767268800000.0}}}};

TEST(FileStore, KeepsARecordInAFolderThatItMakes) {
    const TemporaryFolder folder;
    FileStore store(folder.path() + "/not/there");
    EXPECT_EQ(store.read("slot").state, Store::State::Empty);
    ASSERT_TRUE(store.write("slot", RECORD));
    EXPECT_EQ(store.read("slot").state, Store::State::Good);
    EXPECT_TRUE(store.read("slot").record == RECORD);
}

TEST(FileStore, WhatIsNoJsonObjectIsDamaged) {
    const TemporaryFolder folder;
    for (const std::string& contents : {std::string(), std::string("{\"gold\": 1"), std::string("[1]"),
                                        std::string("{\"gold\": 1e999}"), std::string(100'000, '[')}) {
        std::ofstream(folder.path() + "/slot.json") << contents;
        EXPECT_EQ(FileStore(folder.path()).read("slot").state, Store::State::Damaged) << contents.substr(0, 20);
    }
}

TEST(FileStore, AnEntryIsOneDocumentWithOnlyWhiteSpaceAfterIt) {
    const TemporaryFolder folder;
    using namespace std::string_literals;
    for (const auto& [contents, state] : {std::pair{"{\"gold\": 1}\n \t\r\n"s, Store::State::Good},
                                          {"{\"gold\": 1}\0"s, Store::State::Damaged},
                                          {"{\"gold\": 1}\0{\"gold\": 2}"s, Store::State::Damaged},
                                          {"{\"gold\": 1}\n\0junk"s, Store::State::Damaged},
                                          {"{\"gold\": 1} x"s, Store::State::Damaged},
                                          {"{\"gold\": 1}{}"s, Store::State::Damaged},
                                          {"{\"go\0ld\": 1}"s, Store::State::Damaged}}) {
        std::ofstream(folder.path() + "/slot.json", std::ios::binary) << contents;
        EXPECT_EQ(FileStore(folder.path()).read("slot").state, state) << contents;
    }
}

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(FileStore, WritesTheFieldsInTheirOrderAndReadsThemSo) {
    const TemporaryFolder folder;
    FileStore store(folder.path());
    ASSERT_TRUE(store.write("slot", {{"zeta", 1.0}, {"alpha", 2.0}, {"mid", StoreList{3.0}}}));
    EXPECT_EQ(contentsOf(folder / "slot.json"), "{\"zeta\":1,\"alpha\":2,\"mid\":[3]}\n");
    const StoreRecord read = store.read("slot").record;
    std::vector<std::string> keys;
    for (const auto& [key, value] : read)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

TEST(FileStore, AWriteIsCheckedAsItWouldBeReadBackAndReplacesNothingWhenRefused) {
    const TemporaryFolder folder;
    FileStore store(folder.path());
    ASSERT_TRUE(store.write("slot", RECORD));
    const std::string before = contentsOf(folder / "slot.json");

    // The check is given what a read would give, which is not always the record: a text that is no UTF-8 is
    // written with its faulty bytes replaced, and an entry beyond the size is damage.
    std::vector<Store::Entry> seen;
    const auto refuse = [&seen](const Store::Entry& entry) {
        seen.push_back(entry);
        return std::optional<std::string>("it is not wanted");
    };
    EXPECT_FALSE(store.write("slot", {{"name", std::string("Zo\xff")}}, refuse));
    EXPECT_FALSE(store.write("slot", {{"text", std::string(FileStore::MAX_BYTES, 'x')}}, refuse));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].state, Store::State::Good);
    EXPECT_TRUE((seen[0].record == StoreRecord{{"name", std::string("Zo\uFFFD")}}));
    EXPECT_EQ(seen[1].state, Store::State::Damaged);
    EXPECT_EQ(contentsOf(folder / "slot.json"), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "slot.json.new"));

    EXPECT_EXIT(std::_Exit(store.write("slot", RECORD, refuse) ? 0 : 1), testing::ExitedWithCode(1),
                "could not save slot.json in " + folder.path() + ": it is not wanted");
    EXPECT_EQ(contentsOf(folder / "slot.json"), before);

    const auto accept = [](const Store::Entry&) { return std::optional<std::string>(); };
    ASSERT_TRUE(store.write("slot", {{"gold", 1.0}}, accept));
    EXPECT_TRUE((store.read("slot").record == StoreRecord{{"gold", 1.0}}));
}

TEST(FileStore, AFileFarLargerThanAnyEntryIsDamagedUnread) {
    const TemporaryFolder folder;
    std::string huge = "{\"a\":[";
    for (int i = 0; i < 1'000'000; ++i)
        huge += "0,";
    huge += "0]}";
    std::ofstream(folder / "slot.json") << huge;
    EXPECT_EQ(FileStore(folder.path()).read("slot").state, Store::State::Damaged);

    // Just within the size, nesting ends the reading as soon as it goes too deep.
    std::ofstream(folder / "slot.json", std::ios::trunc) << "{\"a\":" << std::string(400'000, '[');
    EXPECT_EQ(FileStore(folder.path()).read("slot").state, Store::State::Damaged);
    std::ofstream(folder / "slot.json", std::ios::trunc) << "{\"a\":[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]}";
    EXPECT_EQ(FileStore(folder.path()).read("slot").state, Store::State::Damaged);

    // What the store has no type for is a value that no reader takes; the rest of the entry stands.
    std::ofstream(folder / "slot.json", std::ios::trunc) << "{\"a\":{\"b\":[1]},\"c\":[[2]]}";
    const Store::Entry entry = FileStore(folder.path()).read("slot");
    ASSERT_EQ(entry.state, Store::State::Good);
    EXPECT_TRUE(entry.record.at("a") == StoreValue(StoreList(1)));
    EXPECT_TRUE(entry.record.at("c") == StoreValue(StoreList{StoreValue(StoreList{2.0})}));
}

/// The files that saves of the entry "slot" are writing aside, or left there.
std::vector<std::string> asidesIn(const TemporaryFolder& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("slot.json.") && name.ends_with(".new"))
            found.push_back(name);
    }
    return found;
}

TEST(FileStore, ALinkPlantedWhereTheEntryIsWrittenAsideIsNotFollowed) {
    const TemporaryFolder folder;
    FileStore store(folder.path());
    std::ofstream(folder / "target") << "precious";
    // Where the entry itself lies, and where a save of this or of an older version writes it aside.
    for (const char* planted : {"slot.json", "slot.json.new", "slot.json.1-0000000000000000.new"}) {
        std::filesystem::create_symlink(folder / "target", folder / planted);
        ASSERT_TRUE(store.write("slot", RECORD)) << planted;
        EXPECT_EQ(contentsOf(folder / "target"), "precious") << planted;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / "slot.json")));
        EXPECT_TRUE(asidesIn(folder).empty()) << planted;
        EXPECT_TRUE(store.read("slot").record == RECORD);
    }

    // Nor a link that leads nowhere, which a plain create would make the file.
    std::filesystem::create_symlink(folder / "nowhere", folder / "slot.json.new");
    ASSERT_TRUE(store.write("slot", RECORD));
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
}

TEST(FileStore, ASaveThatCannotMakeItsFolderSaysWhereAndWhy) {
    const TemporaryFolder folder;
    std::ofstream(folder / "taken") << "a file where the folder should be";
    FileStore store(folder / "taken/saves");
    EXPECT_EXIT(std::_Exit(store.write("slot", RECORD) ? 0 : 1), testing::ExitedWithCode(1),
                "could not save slot.json in " + folder.path() + "/taken/saves: Not a directory");
}

/// Saves into a folder that may be written but not read, as a user other than root would, for whom it is so.
[[noreturn]] void saveIntoUnreadableFolder(const std::string& path) {
    AnotherUser::become({path});
    ::chmod(path.c_str(), 0300);
    FileStore store(path);
    const bool saved = store.write("slot", RECORD);
    ::chmod(path.c_str(), 0700);
    std::_Exit(saved && store.read("slot").record == RECORD ? 0 : 1);
}

TEST(FileStore, AFolderThatCannotBeSyncedStillHoldsTheSave) {
    const TemporaryFolder folder;
    EXPECT_EXIT(saveIntoUnreadableFolder(folder.path()), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "slot.json"));
    // So that the folder can be emptied and removed, even when the save stopped before it opened the folder again.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
}

/// Writes a record larger than the process may, with `onLimit` as the reaction when it is half written.
[[noreturn]] void writeBeyondLimit(FileStore& store, sighandler_t onLimit) {
    const rlimit size = {1000, 1000};
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_FSIZE, &size);
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, onLimit);
    std::_Exit(store.write("slot", {{"text", std::string(2000, 'x')}}) ? 0 : 1);
}

/// Runs `work` in a process of its own, which exits with what it answers.
pid_t inChild(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0)
        std::_Exit(work());
    return child;
}

/// How the child ended: its exit status, or -1 if a signal ended it.
int endOf(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FileStore, AWriteThatFailsOrIsKilledHalfwayLeavesTheOldEntry) {
    const TemporaryFolder folder;
    FileStore store(folder.path());
    ASSERT_TRUE(store.write("slot", RECORD));
    EXPECT_EXIT(writeBeyondLimit(store, SIG_IGN), testing::ExitedWithCode(1),
                "could not save slot.json in " + folder.path() + ": File too large");
    EXPECT_TRUE(asidesIn(folder).empty());
    EXPECT_EXIT(writeBeyondLimit(store, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_TRUE(store.read("slot").record == RECORD);

    // What the killed save left beside the entry, the next save takes away.
    EXPECT_EQ(asidesIn(folder).size(), 1);
    ASSERT_TRUE(store.write("slot", RECORD));
    EXPECT_TRUE(asidesIn(folder).empty());
}

TEST(FileStore, ASaveLeavesAloneWhatAnotherCopyIsStillWritingAside) {
    const TemporaryFolder folder;
    FileStore store(folder.path());
    ASSERT_TRUE(store.write("slot", RECORD));
    // Another copy of the game, stopped halfway through its save.
    const pid_t other = inChild([&]() -> int {
        writeBeyondLimit(
            store, +[](int) { std::raise(SIGSTOP); });
    });
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, WUNTRACED), other);
    ASSERT_TRUE(WIFSTOPPED(status));
    const std::vector<std::string> itsAside = asidesIn(folder);
    ASSERT_EQ(itsAside.size(), 1);

    const StoreRecord mine = {{"gold", 7.0}};
    EXPECT_TRUE(store.write("slot", mine));
    EXPECT_EQ(asidesIn(folder), itsAside);
    EXPECT_EQ(contentsOf(folder / itsAside[0]).size(), 1000);
    EXPECT_TRUE(store.read("slot").record == mine);

    ::kill(other, SIGKILL);
    EXPECT_EQ(endOf(other), -1);
    EXPECT_TRUE(store.write("slot", mine));
    EXPECT_TRUE(asidesIn(folder).empty());
}

TEST(FileStore, CopiesSavingOneEntryAtOnceAllSucceedAndAReaderOnlySeesWholeEntries) {
    const TemporaryFolder folder;
    constexpr int WRITERS = 3;
    constexpr int ROUNDS = 100;
    // Each record tells by its size who wrote it and when, so that a reader knows it whole.
    const auto recordOf = [](int writer, int round) {
        const std::size_t size = 20'000 + 1000 * writer + round;
        return StoreRecord{{"writer", double(writer)},
                           {"round", double(round)},
                           {"pad", std::string(size, static_cast<char>('a' + writer))}};
    };
    const auto isWhole = [&](const Store::Entry& entry) {
        if (entry.state != Store::State::Good || !entry.record.contains("writer") || !entry.record.contains("round"))
            return false;
        const auto* writer = std::get_if<double>(&entry.record.at("writer"));
        const auto* round = std::get_if<double>(&entry.record.at("round"));
        return writer && round && entry.record == recordOf(static_cast<int>(*writer), static_cast<int>(*round));
    };
    ASSERT_TRUE(FileStore(folder.path()).write("slot", recordOf(0, 0)));

    int running[2] = {};
    ASSERT_EQ(::pipe(running), 0);
    const pid_t reader = inChild([&] {
        ::close(running[1]);
        const FileStore store(folder.path());
        int reads = 0;
        pollfd writersGone = {.fd = running[0], .events = POLLIN};
        while (::poll(&writersGone, 1, 0) == 0) {
            if (!isWhole(store.read("slot")))
                return 1;
            ++reads;
        }
        return reads > 0 ? 0 : 2;
    });
    std::vector<pid_t> writers;
    for (int writer = 0; writer < WRITERS; ++writer)
        writers.push_back(inChild([&, writer] {
            FileStore store(folder.path());
            bool failed = false;
            for (int round = 0; round < ROUNDS; ++round)
                failed = !store.write("slot", recordOf(writer, round)) || failed;
            return failed ? 1 : 0;
        }));
    for (const pid_t writer : writers)
        EXPECT_EQ(endOf(writer), 0);
    ::close(running[1]);
    EXPECT_EQ(endOf(reader), 0);
    ::close(running[0]);

    EXPECT_TRUE(isWhole(FileStore(folder.path()).read("slot")));
    EXPECT_TRUE(asidesIn(folder).empty());
}

} // namespace
