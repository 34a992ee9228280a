#include "common/TemporaryFolder.h"
#include "core/saves/Save_Slot.h"
#include "runtime/platform/FileStore.h"
#include "support/FreshGame.h"
#include "units/ArmorIds.h"
#include "units/DB_Hero.h"

#include <filesystem>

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
