/*
 * Runs the lock puzzle of a chest as a child scene and acts on how it ends. A win pays out what
 * the chest held and lays the reward screen over the board. The puzzle's exit event and the reward
 * screen's exit button both lead to the same scene change, back to the spot given at construction.
 */
#include "minigames/pathpuzzle/screens/Scene_Lockpick.h"

#include "core/AchievementIds.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "minigames/pathpuzzle/screens/Scene_Path.h"
#include "ui/Screens.h"
#include "ui/Window_Menu_Background.h"
#include "ui/Window_Object_Frame.h"
#include "world/DB_Treasure.h"

namespace {
constexpr Rect HEADING = {0, 32, 800, 64};
// Half of the width that the frame leaves free, which centres it; the height below works the same
// way.
constexpr double FRAME_XOFF = (Game_System::GAME_PIXEL_WIDTH - Window_Object_Frame::WIDTH) / 2.0;
constexpr double FRAME_YOFF = (Game_System::GAME_PIXEL_HEIGHT - Window_Object_Frame::HEIGHT) / 2.0;
} // namespace

Scene_Lockpick::Scene_Lockpick(int chest, const Dungeon_Spot& spot)
    : treasure(DB_Treasure::getTreasure(chest)), mySpot(spot) {
    // The chest's guard value is the puzzle level, so the treasure has to be looked up in the
    // initialiser list before this.
    const auto path = add<Scene_Path>(treasure.guard);
    listen(*path, Game_Event::LOCKPICK_WIN, [this] { pathWin(); });
    listen(*path, Game_Event::LOCKPICK_EXIT, [this] { exitToDungeon(); });
}

void Scene_Lockpick::pathWin() {
    Game_System::playSoundBuy();
    for (const Game_Inventory item : treasure.arrItems) {
        party().addInventory(item);
        party().addTreasure(treasure.id);
    }
    buildExit();
    Game_System::addAchievement(DB_Achievements::ACH_LOCK);
}

void Scene_Lockpick::buildExit() {
    // Without a backdrop: the won board stays in sight beneath.
    const auto frame = add<Window_Menu_Background>("Treasure Unlocked!", false);
    listen(frame->getExitButton(), Pointer::Click, [this] { exitToDungeon(); });
    add<Window_Text>("ITEMS RECEIVED:", HEADING, Window_Text::DOUBLECENTER);
    add<Window_Object_Frame>(treasure.arrItems, frame->getHelpText())->moveTo(FRAME_XOFF, FRAME_YOFF);
}

void Scene_Lockpick::exitToDungeon() {
    Game_System::sceneChange(*Screens::get().dungeon(mySpot, false));
}
