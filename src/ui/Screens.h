#pragma once

#include "runtime/Injected.h"
#include "runtime/Ref.h"

#include <functional>
#include <string_view>

class Node;
class Window_Base;
struct Dungeon_Spot;
struct Encounter;

/// How a screen opens one of another folder without including it: `Screens::get().map(node)`. The app fills these in
/// (app/Wiring.cpp); what is opened answers by Game_Event or by a callback that it is given.
struct Screens {
    template <class... Args>
    using Factory = std::function<Ref<Node>(Args...)>;

    static const Screens& get() { return Injected<const Screens>::get(); }
    /// Changes to the world map, with the party where it last stood.
    static void goToMap();

    // core
    /// The options, over a window whose focus they borrow (or null). They call back, if asked to, once closed.
    Factory<Window_Base*, std::function<void()>> options;
    /// The save window. It removes itself and calls back likewise.
    Factory<std::function<void()>> save;

    // cutscenes
    /// A cutscene, by name. It removes itself and dispatches CUTSCENE_FINISH.
    Factory<std::string_view> cutscene;
    /// A town character's talk menu, by name. It ends in the same way.
    Factory<std::string_view> talkMenu;

    // world
    /// The world map, with the party on a node.
    Factory<int> map;
    /// A dungeon floor, filled anew or (after a battle) as the party left it.
    Factory<const Dungeon_Spot&, bool> dungeon;

    // battle
    /// A fight. It leaves by changing the scene: back to the room, or to the map after a defeat.
    Factory<const Encounter&> battle;

    // town
    /// A town, by node.
    Factory<int> town;

    // talents
    /// The talents of the hero at a place in the party, over a window whose focus they borrow. They call back on
    /// closing.
    Factory<Window_Base*, int, std::function<void()>> talents;

    // menus
    /// The field menu, over a window whose focus it borrows (or null).
    Factory<Window_Base*> menu;
    /// The field menu in a dungeon, given its name and floor. It calls back once closed.
    Factory<std::string_view, int, std::function<void()>> dungeonMenu;
    Factory<> bestiary;
    /// The jukebox, over the tavern.
    Factory<Window_Base*> jukebox;
    /// The developer's window at a node of the map. It calls back when it has changed the map.
    Factory<int, std::function<void()>> debugGive;
    /// The developer's menu in a dungeon. It calls back when it is to be removed.
    Factory<std::function<void()>> debugMenu;
    /// The developer's scene for drawing the map's nodes.
    Factory<> nodeEditor;

    // cards
    /// The card tournament, which leaves for the town where the party is.
    Factory<> cardHall;

    // defence
    /// The mercenaries' campaign.
    Factory<> defence;

    // small games
    /// The pet, over the town, whose focus it borrows. It calls back once closed.
    Factory<Window_Base*, std::function<void()>> pet;
    /// A fishing spot, by level.
    Factory<int> fishing;
    /// A gem-match stage, by level and node.
    Factory<int, int> gemMatch;
    /// The snowboard course.
    Factory<> snowboard;
    /// The lock puzzle of a chest, and where to put the party back.
    Factory<int, const Dungeon_Spot&> lockpick;
    /// The pet as it is dressed now, 64 by 64: the icon of every pet item.
    Factory<> petIcon;
    /// The pet dropping onto the enemies. It removes itself.
    Factory<> petEffect;
};
