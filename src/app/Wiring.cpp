/*
 * Fills the table through which screens open each other, so that their classes need to be known
 * only here. Most entries are instances of one generic lambda that forwards its arguments to the
 * screen's constructor and answers a plain Ref<Node>. App takes the finished table as a member and
 * injects a reference to it.
 */
#include "app/Wiring.h"

#include "battle/screens/Scene_Battle.h"
#include "core/screens/Window_Menu_Options.h"
#include "core/screens/Window_Menu_Save.h"
#include "cutscenes/screens/Scene_Dialogue.h"
#include "cutscenes/screens/Window_NPC.h"
#include "menus/Scene_Menu.h"
#include "menus/Scene_Music.h"
#include "menus/Window_Menu_Bestiary.h"
#include "menus/developer/DEBUG_MENU.h"
#include "menus/developer/NodeEditor.h"
#include "menus/developer/WINDOW_DEBUG_GIVE.h"
#include "minigames/cards/screens/Scene_Card.h"
#include "minigames/defence/screens/Scene_Rts_Handler.h"
#include "minigames/fishing/screens/Scene_Fishing.h"
#include "minigames/match/screens/Scene_Match_Handler.h"
#include "minigames/pathpuzzle/screens/Scene_Lockpick.h"
#include "minigames/pet/screens/Game_Pet_Effect.h"
#include "minigames/pet/screens/Scene_Pet.h"
#include "minigames/snowboard/screens/Scene_Ski_Handler.h"
#include "runtime/display/Node.h"
#include "talents/screens/Window_Menu_Tree.h"
#include "town/screens/Scene_Town.h"
#include "world/screens/Scene_Dungeon.h"
#include "world/screens/Scene_Map.h"

namespace {

/// A factory that hands its arguments to a screen's constructor.
template <class Screen>
constexpr auto factory =
    [](auto&&... args) -> Ref<Node> { return make<Screen>(std::forward<decltype(args)>(args)...); };

} // namespace

// To add a screen, include its header above and assign its factory to a field of Screens here. The
// constructor has to accept the arguments that the field is called with, since the factory
// forwards them unchanged.
Screens wireScreens() {
    Screens screens;

    // core
    screens.options = factory<Window_Menu_Options>;
    screens.save = factory<Window_Menu_Save>;

    // cutscenes
    screens.cutscene = factory<Scene_Dialogue>;
    screens.talkMenu = factory<Window_NPC>;

    // world
    screens.map = factory<Scene_Map>;
    screens.dungeon = factory<Scene_Dungeon>;

    // battle
    screens.battle = factory<Scene_Battle>;

    // town
    screens.town = factory<Scene_Town>;

    // talents
    screens.talents = factory<Window_Menu_Tree>;

    // menus
    screens.menu = factory<Scene_Menu>;
    // The same class as for the plain menu. The two factories are identical, so a difference
    // between the menus can come only from the arguments.
    screens.dungeonMenu = factory<Scene_Menu>;
    screens.bestiary = factory<Window_Menu_Bestiary>;
    screens.jukebox = factory<Scene_Music>;
    screens.debugGive = factory<WINDOW_DEBUG_GIVE>;
    screens.debugMenu = factory<DEBUG_MENU>;
    screens.nodeEditor = factory<NodeEditor>;

    // cards
    screens.cardHall = factory<Scene_Card>;

    // defence
    screens.defence = factory<Scene_Rts_Handler>;

    // small games
    screens.pet = factory<Scene_Pet>;
    // A function of Game_Pet assigned as it is, not a factory that constructs a screen.
    screens.petIcon = Game_Pet::iconize;
    screens.petEffect = factory<Game_Pet_Effect>;
    screens.lockpick = factory<Scene_Lockpick>;
    screens.fishing = factory<Scene_Fishing>;
    screens.gemMatch = factory<Scene_Match_Handler>;
    screens.snowboard = factory<Scene_Ski_Handler>;

    return screens;
}
