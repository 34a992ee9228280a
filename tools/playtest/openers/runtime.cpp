/*
 * Shows an empty scene, or adds a named clip to the current one, at 0, 0 unless told otherwise;
 * "blank" first gives it a bare background.
 */
#include "core/Game_System.h"
#include "playtest/Registry.h"
#include "runtime/display/Clip.h"

namespace {

const Opener blank("blank", [](Rig&, const Arguments&) { Game_System::sceneChange(*make<Node>()); });

const Opener clip("clip NAME [X Y [LABEL]]", [](Rig&, const Arguments& args) {
    const auto shown = Game_System::scene().add<Clip>(args.word(0), args.number(1, 0), args.number(2, 0));
    if (args.size() > 3)
        shown->gotoAndPlay(args.word(3));
});

} // namespace
