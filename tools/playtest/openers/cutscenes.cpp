#include "core/DB_Data.h"
#include "core/Game_System.h"
#include "cutscenes/screens/Scene_Dialogue.h"
#include "cutscenes/screens/Window_NPC.h"
#include "playtest/Rig.h"

namespace {

/// Scenes need heroes to speak of, so on the title this starts a game.
template <class Window>
Ref<Window> openInAGame(const std::string& name) {
    if (!Game_System::Hero_Data)
        DB_Data::runInit();
    return Game_System::scene().add<Window>(name);
}

const Opener cutscene("cutscene NAME [PAGE]", [](Rig& rig, const Arguments& args) {
    const auto scene = openInAGame<Scene_Dialogue>(args.word(0));
    while (scene->parent() && scene->currentPage() < args.number(1, 1)) {
        scene->runPageNext();
        rig.wait();
    }
});

const Opener talk("talk NAME", [](Rig&, const Arguments& args) { openInAGame<Window_NPC>(args.word(0)); });

/// Turns the pages at a quick reader's pace, and lets a movie or the credits run out.
void watch(Rig& rig, const std::string& name) {
    const auto scene = openInAGame<Scene_Dialogue>(name);
    while (scene->parent()) {
        rig.wait(FRAMES_PER_SECOND);
        rig.click(Point{752, 400});
    }
}

const BusyMoment opening("opening", [](Rig& rig) { watch(rig, "CS_C1_INTRO"); });
const BusyMoment ending("ending", [](Rig& rig) { watch(rig, "CS_C5_Abyss2"); });

} // namespace
