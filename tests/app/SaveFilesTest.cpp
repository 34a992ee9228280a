#include "common/TemporaryFolder.h"
#include "core/saves/Save_Slot.h"
#include "core/screens/Window_Menu_Save.h"
#include "playtest/Rig.h"
#include "runtime/platform/FileStore.h"
#include "support/FreshGame.h"
#include "units/ArmorIds.h"
#include "units/DB_Hero.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using SaveFiles = FreshGame;

TEST_F(SaveFiles, AGameSurvivesTheDiskAndATornFileIsRefused) {
    const TemporaryFolder folder;
    FileStore disk(folder.path());
    const Injected<Store> onDisk(disk);

    hero(0).setUnitName("\"Émber\"");
    hero(0).equipArmor1({DB_Armors::EARTH1, 2});
    party().removeParty(DB_Hero::HERO4);
    party().addGuest(DB_Hero::DEZEDA);
    party().setExItemCollectDate(calendar.date - 1);
    ASSERT_TRUE(Game_System::autoSave());
    DB_Data::runInit();
    ASSERT_TRUE(Game_System::loadData(Save_Slot::AUTOSAVE));
    EXPECT_EQ(hero(0).getUnitName(), "\"Émber\"");
    ASSERT_TRUE(Game_System::saveData(2));
    EXPECT_TRUE(disk.read("KZ4Save1").record == disk.read("KZ4SaveAuto").record);

    std::filesystem::resize_file(std::filesystem::path(folder.path()) / "KZ4Save1.json", 500);
    EXPECT_EQ(Save_Slot(2).getState(), Save_Slot::State::Damaged);
    EXPECT_EQ(Save_Slot(3).getState(), Save_Slot::State::Empty);
}

namespace {

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A sound save of slot 2 whose party is `heroes` times hero 1, on disk.
void writeCrowdedSave(const std::string& folder, int heroes) {
    FileStore disk(folder);
    const Injected<Store> onDisk(disk);
    if (!Game_System::saveData(2))
        std::_Exit(3);
    const std::string path = folder + "/KZ4Save1.json";
    std::string text = contentsOf(path);
    const std::string party = "\"arrHero\":[0,1,2,3]";
    std::string crowd = "\"arrHero\":[0";
    for (int i = 1; i < heroes; ++i)
        crowd += ",0";
    crowd += "]";
    text.replace(text.find(party), party.size(), crowd);
    std::ofstream(path, std::ios::trunc | std::ios::binary) << text;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Shows the slot in a child of its own, whose peak memory starts where this process stands, and exits with 0 when
/// it was refused in time and within the memory.
[[noreturn]] void refuseWithin(const std::string& folder, std::chrono::milliseconds time, long kilobytes) {
    FileStore disk(folder);
    const Injected<Store> onDisk(disk);
    const long before = peakKilobytes();
    const auto start = std::chrono::steady_clock::now();
    const bool refused = Save_Slot(2).getState() == Save_Slot::State::Damaged;
    const bool quick = std::chrono::steady_clock::now() - start < time;
    const bool small = peakKilobytes() - before < kilobytes;
    std::_Exit(refused ? (quick ? (small ? 0 : 3) : 2) : 1);
}

} // namespace

TEST_F(SaveFiles, ASlotOfAMillionHeroesIsRefusedAtOnceAndInLittleMemory) {
    constexpr auto TIME = std::chrono::milliseconds(100);
    constexpr long MEMORY = 50 * 1024;
    for (const int heroes : {1'000'000, 100'000}) {
        SCOPED_TRACE(heroes);
        const TemporaryFolder folder;
        writeCrowdedSave(folder.path(), heroes);
        EXPECT_EXIT(refuseWithin(folder.path(), TIME, MEMORY), testing::ExitedWithCode(0), "");
    }
}

namespace {

/// Leaves the folder to a user other than root, for whom a folder that may be written but not read is so.
void becomeNobodyIn(const std::string& folder) {
    constexpr uid_t NOBODY = 65534;
    if (geteuid() == 0 && (chown(folder.c_str(), NOBODY, NOBODY) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
        std::_Exit(2);
    chmod(folder.c_str(), 0300);
}

} // namespace

TEST(SaveWindow, InAFolderThatMayBeWrittenButNotReadSaysTheSaveIsComplete) {
    const TemporaryFolder folder;
    const auto save = [&folder] {
        becomeNobodyIn(folder.path());
        Rig rig({.saves = folder.path()});
        DB_Data::runInit();
        const Ref<Node> scene = make<Node>();
        Game_System::sceneChange(*scene);
        scene->add<Window_Menu_Save>();
        rig.click("[SAVE FILE 1]");
        rig.click("YES");
        std::_Exit(rig.shows("SAVE COMPLETE!") && Save_Slot(2).getState() == Save_Slot::State::Good ? 0 : 1);
    };
    EXPECT_EXIT(save(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "KZ4Save1.json"));
    // So that the folder can be emptied and removed.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
}

/// Every save that the story leaves, of every chapter, is a good one. The story test names the folder.
TEST(KeptSaves, AreAllGood) {
    const char* kept = std::getenv("ORVANTA_KEPT_SAVES");
    if (!kept)
        GTEST_SKIP() << "no kept saves named";
    ManualCalendar calendar;
    const Injected<Calendar> now(calendar);
    int slots = 0;
    for (const auto& chapter : std::filesystem::directory_iterator(kept)) {
        if (!chapter.is_directory())
            continue;
        FileStore disk(chapter.path().string());
        const Injected<Store> onDisk(disk);
        for (int slot = 1; slot <= Save_Slot::NUM_SLOTS; ++slot) {
            const Save_Slot contents(slot);
            EXPECT_NE(contents.getState(), Save_Slot::State::Damaged) << chapter.path() << " slot " << slot;
            slots += contents.getState() == Save_Slot::State::Good ? 1 : 0;
        }
    }
    EXPECT_GE(slots, 8);
}
