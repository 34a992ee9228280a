#include "app/App.h"
#include "common/TemporaryFolder.h"
#include "core/saves/Save_Slot.h"
#include "core/screens/Window_Menu_Save.h"
#include "playtest/Rig.h"
#include "runtime/platform/Desktop.h"
#include "runtime/platform/FileStore.h"
#include "support/AnotherUser.h"
#include "support/FreshGame.h"
#include "support/PlayedStory.h"
#include "units/ArmorIds.h"
#include "units/DB_Hero.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using SaveFiles = FreshGame;

TEST_F(SaveFiles, AGameSurvivesTheDiskAndATornFileIsRefused) {
    const TemporaryFolder folder;
    FileStore disk(folder.path());
    const Injected<Store> onDisk(disk);

    playOpening();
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

/// A sound save of slot 2 on disk, whose party is hero 1 over and over, as often as fits in `bytes`: the file is
/// `bytes` long, or one byte shorter.
void writeCrowdedSave(const std::string& folder, std::size_t bytes) {
    FileStore disk(folder);
    const Injected<Store> onDisk(disk);
    if (!Game_System::saveData(2))
        std::_Exit(3);
    const std::string path = folder + "/KZ4Save1.json";
    std::string text = contentsOf(path);
    const std::string party = "\"arrHero\":[0,1,2,3]";
    const std::size_t others = text.size() - party.size();
    std::string crowd = "\"arrHero\":[0";
    while (others + crowd.size() + 3 <= bytes)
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
/// it was refused within the memory.
[[noreturn]] void refuseWithin(const std::string& folder, long kilobytes) {
    FileStore disk(folder);
    const Injected<Store> onDisk(disk);
    const long before = peakKilobytes();
    const bool refused = Save_Slot(2).getState() == Save_Slot::State::Damaged;
    const long grown = peakKilobytes() - before;
    if (grown >= kilobytes)
        std::fprintf(stderr, "the peak grew by %ld kB\n", grown);
    std::_Exit(refused ? (grown < kilobytes ? 0 : 3) : 1);
}

} // namespace

/// How soon such a slot is refused is a figure of the bench.
TEST_F(SaveFiles, ASlotOfAMillionHeroesIsRefusedInLittleMemory) {
    struct Case {
        std::size_t bytes;
        long kilobytes;
    };
    // A million heroes, beyond the size that a slot may have, is not even read: reading it whole would take more than
    // the file itself. As many as fit within the size are read, and a hero built for each would take far more.
    playOpening();
    for (const auto [bytes, kilobytes] : {Case{2'000'000, 2'000'000 / 1024}, Case{FileStore::MAX_BYTES, 50 * 1024}}) {
        SCOPED_TRACE(bytes);
        const TemporaryFolder folder;
        writeCrowdedSave(folder.path(), bytes);
        const std::uintmax_t size = std::filesystem::file_size(folder / "KZ4Save1.json");
        EXPECT_TRUE(size <= bytes && size + 1 >= bytes) << size;
        EXPECT_EXIT(refuseWithin(folder.path(), kilobytes), testing::ExitedWithCode(0), "");
    }
}

TEST(SaveWindow, InAFolderThatMayBeWrittenButNotReadSaysTheSaveIsComplete) {
    const TemporaryFolder folder;
    const TemporaryFolder copies;
    const auto save = [&] {
        Rig::Settings settings{.saves = folder.path()};
        if (AnotherUser::needed())
            settings.library = AnotherUser::copyOfLibrary(Desktop::libraryFolder(App::PROGRAM), copies.path());
        AnotherUser::become({folder.path(), copies.path()});
        chmod(folder.path().c_str(), 0300);
        Rig rig(settings);
        DB_Data::runInit();
        playOpening();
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
