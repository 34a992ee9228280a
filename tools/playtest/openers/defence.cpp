#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/defence/DB_Rts.h"
#include "minigames/defence/screens/Game_Rts_Defend.h"
#include "minigames/defence/screens/Scene_Rts.h"
#include "playtest/Rig.h"
#include "ui/Screens.h"
#include "units/ItemIds.h"

namespace {

using namespace DB_Rts;

void giveEach(int firstItem, int lastItem, int step = 1) {
    for (int item = firstItem; item <= lastItem; item += step)
        party().addInventory({item, 1});
}

Game_Rts_Field& fieldOf(Rig& rig) {
    return rig.require<Game_Rts_Defend>("a defence level").field();
}

// Levels count from 1, as they do on the screen. All of these need a game: `open newgame`.

const Opener campaign("defence [LEVEL]", [](Rig&, const Arguments& args) {
    if (!args.empty())
        party().setRTSLevel(args.number(0) - 1);
    Game_System::sceneChange(*Screens::get().defence());
});

/// Also those beyond the campaign, 9 to 14.
const Opener level("defence-level LEVEL", [](Rig&, const Arguments& args) {
    const auto scene = make<Scene_Rts>();
    Game_System::sceneChange(*scene);
    scene->play(args.number(0) - 1);
});

/// All seven, with the coupons that the shops sell.
const Opener mercenaries("mercenaries", [](Rig&, const Arguments&) {
    giveEach(DB_Items::RTS_WAR, DB_Items::RTS_FARM);
    giveEach(DB_Items::RTS_UP_WAR01, DB_Items::RTS_UP_FARM01, 2);
});

/// Any mercenary of the table, on credit if need be.
const Opener hire("hire ID COLUMN ROW", [](Rig& rig, const Arguments& args) {
    fieldOf(rig).hire(args.number(0), {args.number(1), args.number(2)});
});

const TableAssets assets("defence", assetNames);

/// The last waves of the extra level, against a mercenary on every hiring cell.
const BusyMoment lastWaves("defence", [](Rig& rig) {
    constexpr int QUIET_TICKS = 8600;
    constexpr int BUSY_FRAMES = 2400;

    rig.open("newgame");
    rig.open("defence-level", {"8"});
    Game_Rts_Field& field = fieldOf(rig);
    for (int row = 0; row < Rts_Grid::GRID_HEIGHT; ++row) {
        int column = 12;
        for (const int type : {T_GUARD02, row % 2 ? T_HEAL02 : T_LIGHTNING02, T_ICE02, T_ARCHER01})
            field.hire(type, {column++, row});
    }
    const auto timer = std::exchange(rig.aroundFrame, nullptr);
    rig.wait(QUIET_TICKS);
    rig.aroundFrame = timer;
    rig.wait(BUSY_FRAMES);
});

} // namespace
