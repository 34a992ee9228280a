/*
 * Opens dialogues over the current scene, and turns their pages either directly, to reach a given
 * page, or by pointer, to watch one through.
 */
#include "core/Game_System.h"
#include "cutscenes/screens/Scene_Dialogue.h"
#include "cutscenes/screens/Window_NPC.h"
#include "playtest/Adventurer.h"
#include "playtest/Rig.h"

namespace {

const Opener cutscene("cutscene NAME [PAGE]", [](Rig& rig, const Arguments& args) {
    const auto scene = Game_System::scene().add<Scene_Dialogue>(args.word(0));
    // Without PAGE the target is 1. A dialogue that closes before the page is reached loses its
    // parent, which ends the loop.
    while (scene->parent() && scene->currentPage() < args.number(1, 1)) {
        scene->runPageNext();
        rig.wait();
    }
});

const Opener talk("talk NAME", [](Rig&, const Arguments& args) { Game_System::scene().add<Window_NPC>(args.word(0)); });

/// Turns the pages at a quick reader's pace, and lets a movie or the credits run out.
void watch(Rig& rig, const std::string& name) {
    rig.open("newgame");
    const auto scene = Game_System::scene().add<Scene_Dialogue>(name);
    // Clicks go on until the dialogue has left the scene, however many pages it has.
    while (scene->parent()) {
        rig.wait(FRAMES_PER_SECOND);
        rig.click(Adventurer::NEXT_PAGE);
    }
}

const BusyMoment opening("opening", [](Rig& rig) { watch(rig, "CS_C1_INTRO"); });
const BusyMoment ending("ending", [](Rig& rig) { watch(rig, "CS_C5_Abyss2"); });

} // namespace
