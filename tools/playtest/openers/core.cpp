/*
 * Registers the openers for starting a game, saving, achievements, renaming and the title's
 * support action. Most act on the scene that is current, so they need one to be open, and
 * `newgame` provides a plain one.
 */
#include "core/DB_Data.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "core/saves/Save_Slot.h"
#include "core/screens/Scene_Title.h"
#include "playtest/Rig.h"
#include "town/DB_Events.h"
#include "ui/Screens.h"
#include "ui/Window_Rename.h"
#include "ui/mcAutoSave.h"

namespace {

/// As the world map leaves a new game once its opening has played: the first quest is under way, its node open.
const Opener newGame("newgame", [](Rig&, const Arguments&) {
    // The data is set up first, since the next line already changes the party.
    DB_Data::runInit();
    party().progressMainQuest(DB_Events::MQ1_INTRO, DB_Events::MQ1_FOREST1);
    // An empty scene, for other openers to add their windows to.
    Game_System::sceneChange(*make<Node>());
});

const Opener save("save", [](Rig&, const Arguments&) { Game_System::scene().addChild(*Screens::get().save({})); });

const Opener autosave("autosave",
                      [](Rig&, const Arguments&) { Game_System::scene().add<mcAutoSave>(Game_System::autoSave()); });

const Opener damage("damage-slot SLOT", [](Rig&, const Arguments& args) {
    // Replaces the slot's entry with one whose only field is a text under arrHero, to see how a
    // damaged save is met.
    if (!Store::get().write(Save_Slot::entryName(args.number(0)), {{"arrHero", std::string("nobody")}}))
        throw PlaytestFailure("the slot could not be written");
});

const Opener achieve("achieve ID", [](Rig&, const Arguments& args) { Game_System::addAchievement(args.number(0)); });

const Opener renameHero("rename HERO",
                        [](Rig&, const Arguments& args) { Game_System::scene().add<Window_Rename>(args.number(0)); });

const Opener support("support", [](Rig& rig, const Arguments&) { rig.require<Scene_Title>("the title").runSupport(); });

const BusyMoment splash("splash", [](Rig& rig) { rig.until("NEW GAME"); });

} // namespace
