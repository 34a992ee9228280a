/*
 * Opens the menus that lie over a scene, and the debugging tools that belong to one kind of scene.
 * The first sort are added to whatever scene is current; the second require a dungeon or the
 * title.
 */
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/screens/Scene_Title.h"
#include "enemies/DB_Enemy_Bestiary.h"
#include "menus/Scene_Music.h"
#include "playtest/Rig.h"
#include "ui/Screens.h"
#include "world/screens/Scene_Dungeon.h"

namespace {

const Opener menu("menu", [](Rig&, const Arguments&) { Game_System::scene().addChild(*Screens::get().menu(nullptr)); });

const Opener jukebox("jukebox",
                     [](Rig&, const Arguments&) { Game_System::scene().addChild(*Screens::get().jukebox(nullptr)); });

/// Fills the bestiary up to an entry's number.
const Opener beaten("beaten ENTRIES", [](Rig&, const Arguments& args) {
    const auto ids = DB_Enemy::getBestiary();
    // Takes the first entries in the bestiary's own order, and a number beyond its end fills it
    // whole.
    party().setBestiary({ids.begin(), ids.begin() + std::min<long>(args.number(0), std::ssize(ids))});
});

const Opener debugGive("debug-give NODE", [](Rig&, const Arguments& args) {
    Game_System::scene().addChild(*Screens::get().debugGive(args.number(0), {}));
});

const Opener debugMenu("debug-menu",
                       [](Rig& rig, const Arguments&) { rig.require<Scene_Dungeon>("a dungeon").runDebugMenu(); });

const Opener nodeEditor("node-editor",
                        [](Rig& rig, const Arguments&) { rig.require<Scene_Title>("the title").runNode(); });

const TableAssets tunes("jukebox", [] {
    std::vector<std::string> names;
    for (const Scene_Music::Track& track : Scene_Music::tracks())
        names.emplace_back(track.music);
    return names;
});

const BusyMoment bestiary("bestiary", [](Rig& rig) {
    rig.open("newgame");
    // Entries 31 and 185, opened below, both lie within these 237.
    rig.open("beaten", {"237"});
    rig.open("menu");
    // The order matters, as each label is clicked on the screen that the clicks before it have
    // left. The pause after each lets that screen be drawn for a while.
    for (const char* label : {"BESTIARY", "#31", "31: ", "Resist", "#181", "185: "}) {
        rig.click(label);
        rig.wait(FRAMES_PER_SECOND);
    }
});

} // namespace
