#include "runtime/platform/FileStore.h"
#include "common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>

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

/// Writes a record larger than the process may, with `onLimit` as the reaction when it is half written.
[[noreturn]] void writeBeyondLimit(FileStore& store, sighandler_t onLimit) {
    const rlimit size = {1000, 1000};
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_FSIZE, &size);
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, onLimit);
    std::_Exit(store.write("slot", {{"text", std::string(2000, 'x')}}) ? 0 : 1);
}

TEST(FileStore, AWriteThatFailsOrIsKilledHalfwayLeavesTheOldEntry) {
    const TemporaryFolder folder;
    FileStore store(folder.path());
    ASSERT_TRUE(store.write("slot", RECORD));
    EXPECT_EXIT(writeBeyondLimit(store, SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(writeBeyondLimit(store, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_TRUE(store.read("slot").record == RECORD);
}

} // namespace
