#include "app/Wiring.h"

#include "core/screens/Window_Menu_Options.h"
#include "core/screens/Window_Menu_Save.h"
#include "cutscenes/screens/Scene_Dialogue.h"
#include "cutscenes/screens/Window_NPC.h"
#include "runtime/display/Node.h"

namespace {

/// A factory that hands its arguments to a screen's constructor.
template <class Screen>
constexpr auto factory =
    [](auto&&... args) -> Ref<Node> { return make<Screen>(std::forward<decltype(args)>(args)...); };

} // namespace

Screens wireScreens() {
    Screens screens;

    // core
    screens.options = factory<Window_Menu_Options>;
    screens.save = factory<Window_Menu_Save>;

    // cutscenes
    screens.cutscene = factory<Scene_Dialogue>;
    screens.talkMenu = factory<Window_NPC>;

    // world

    // battle

    // town

    // talents

    // menus

    // cards

    // defence

    // small games

    return screens;
}
