#include "core/Game_System.h"
#include "cutscenes/screens/Scene_Dialogue.h"
#include "cutscenes/screens/Window_NPC.h"
#include "playtest/Rig.h"

namespace {

const Opener cutscene("cutscene NAME [PAGE]", [](Rig& rig, const Arguments& args) {
    const auto scene = Game_System::scene().add<Scene_Dialogue>(args.word(0));
    while (scene->parent() && scene->currentPage() < args.number(1, 1)) {
        scene->runPageNext();
        rig.wait();
    }
});

const Opener talk("talk NAME", [](Rig&, const Arguments& args) { Game_System::scene().add<Window_NPC>(args.word(0)); });

} // namespace
