/*
 * Runs the world map as three states: STOP centres the party and puts up the buttons, WAIT leaves
 * the map to them, and MOVE walks the party to the active node and then returns to STOP. Button
 * presses arrive in runAction(), which opens a menu, sets a new active node or enters the present
 * one. The buttons exist only while the party stands still, so whatever starts a journey or enters
 * a node takes them down first.
 */
#include "world/screens/Scene_Map.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "town/DB_Events.h"
#include "ui/Screens.h"
#include "ui/mcAutoSave.h"
#include "world/Camera.h"
#include "world/DB_Map.h"
#include "world/screens/Scene_Dungeon.h"

Scene_Map::Scene_Map(int nodeID) : active(nodeID == DB_Map::ARENA ? party().getCurrMap() : nodeID) {
    // The map and layerUI were added by their initialisers in the header, so the markers follow
    // both, and the menus come last.
    addChild(layerGame->markerLayer());
    layerMenu = add<Node>();

    const Game_Quest quest = DB_Events::getQuest(party().getMainQuest());
    if (quest.nodeToId != DB_Map::NO_NODE || quest.cIntro.empty()) {
        init();
        return;
    }

    // A quest that leads nowhere is only its cutscene.
    const Ref<Node> cutscene = Screens::get().cutscene(quest.cIntro);
    // Until the cutscene ends there are no nodes and no updates, as init() sets up both.
    listen(*cutscene, Game_Event::CUTSCENE_FINISH, [this] { init(); });
    layerUI->addChild(*cutscene);
    // The quest moves on already here, so the save made in init() holds the next one and this
    // cutscene does not come again.
    party().progressMainQuest(quest.id, quest.nextId);
}

void Scene_Map::init() {
    add<mcAutoSave>(Game_System::autoSave());
    Game_System::playMusic("musWorld");
    layerGame->createNodes(active);
    layerGame->centerHero();
    add<Clip>("mcTransitionOpen");
    onFrame(&Scene_Map::update);
}

void Scene_Map::update() {
    // Lasts a single frame: the buttons are built once, and WAIT then does nothing until
    // setActive().
    if (myState == STATE_STOP) {
        layerGame->centerHero();
        createActions();
        myState = STATE_WAIT;
    } else if (myState == STATE_MOVE) {
        const Point goal = DB_Map::getNode(active).position;
        // Called once per frame until the hero stands exactly on the goal, for the two points are
        // compared with ==.
        layerGame->moveToPos(goal);
        if (layerGame->heroPosition() == goal)
            myState = STATE_STOP;
        // Otherwise this scene centres the view only on arrival, in STATE_STOP.
        if (Game_System::opCamera == CAMERA_WIDE)
            layerGame->centerHero();
    }
}

void Scene_Map::createActions() {
    wAction = layerUI->add<Window_Map_Action>(DB_Map::getNode(active));
    wAction->focus(true);
    layerGame->keepNamesClearOf(wAction->coveredAreas());
    listen(*wAction, Game_Event::SELECTION_CLICKED, [this](const Game_Event& e) { runAction(e.value()); });
}

// Needs a standing bar, since wAction is used unchecked. The reset makes actionBar() null while
// the party travels.
void Scene_Map::destroyActions() {
    wAction->close();
    wAction.reset();
}

void Scene_Map::runAction(int action) {
    const Screens& screens = Screens::get();
    switch (action) {
    case Window_Map_Action::ENTER: enterNode(false); break;
    case Window_Map_Action::ENTERHARD: enterNode(true); break;
    case Window_Map_Action::MENU: layerMenu->addChild(*screens.menu(wAction.get())); break;
    case Window_Map_Action::SAVE: layerMenu->addChild(*screens.save({})); break;
    case Window_Map_Action::OPTION: layerMenu->addChild(*screens.options(nullptr, {})); break;
    case Window_Map_Action::DEBUG:
    case Window_Map_Action::DEBUG2: runDebug(action); break;
    // The arrows end up here. An arrow is only built where its neighbour is an open node, so
    // setActive() gets a real one.
    default: setActive(Window_Map_Action::neighbour(DB_Map::getNode(active), action)); break;
    }
}

void Scene_Map::runDebug(int action) {
    if (action == Window_Map_Action::DEBUG)
        layerMenu->addChild(*Screens::get().debugGive(active, [this] { openNodes(); }));
    else
        party().setMapNodes(std::vector<bool>(DB_Map::NUM_NODES, true));
    openNodes();
}

// The buttons are rebuilt as well, because their arrows depend on which nodes are open.
void Scene_Map::openNodes() {
    layerGame->createNodes(active);
    layerGame->centerHero();
    destroyActions();
    createActions();
}

// The party's place is set at departure, not on arrival; update() does the walking.
void Scene_Map::setActive(int node) {
    active = node;
    party().setCurrMap(node);
    destroyActions();
    layerGame->keepNamesClearOf({});
    myState = STATE_MOVE;
}

void Scene_Map::enterNode(bool hardMode) {
    party().setHardMode(hardMode);
    party().setCurrMap(active);
    destroyActions();
    // The scene owns the curtain as its child, so the reference outlives this call. The change
    // waits for the curtain's last frame.
    onFrame([this, &curtain = *add<Clip>("mcTransitionClose")] {
        if (curtain.onLastFrame())
            Game_System::sceneChange(*getScene(active));
    });
}

Ref<Node> Scene_Map::getScene(int id) {
    using enum DB_Map::Id;
    const Screens& screens = Screens::get();
    if (DB_Map::getNode(id).type == Game_Map_Node::TOWN)
        return screens.town(id);
    // The ids from MATCH1 to MATCH5 must stay consecutive and in order: MATCH3 gives match 3.
    if (id >= MATCH1 && id <= MATCH5)
        return screens.gemMatch(id - MATCH1 + 1, id);
    switch (id) {
    case FISH1: return screens.fishing(1);
    case FISH2: return screens.fishing(2);
    case FISH3: return screens.fishing(3);
    case FISH4: return screens.fishing(4);
    case FISH5: return screens.fishing(5);
    case SKI: return screens.snowboard();
    case RACE: return screens.defence();
    // Any id not caught above opens as a dungeon, starting from a spot given by the id alone.
    default: return make<Scene_Dungeon>(Dungeon_Spot{id}, Scene_Dungeon::NEW);
    }
}
