/*
 * Plays the game by looking at the current scene and clicking through the Rig. Interruptions all
 * go through settle(), which repeats playOn() until a frame asks for nothing; playOn() hands
 * battles to fight() and cutscenes to turnPage(). explore() settles after each leg, whereas
 * travelAndEnter() returns as soon as the map is gone, without settling.
 */
#include "playtest/Adventurer.h"

#include "battle/screens/Scene_Battle.h"
#include "core/Game_Hero_Data.h"
#include "core/screens/mcSplashScreen.h"
#include "cutscenes/screens/Scene_Dialogue.h"
#include "playtest/Explorer.h"
#include "town/screens/Scene_Town.h"
#include "world/DB_Map.h"
#include "world/screens/Scene_Map.h"

#include <algorithm>
#include <deque>

namespace {

constexpr int LONGEST_INTERRUPTION = 20 * Rig::PATIENCE;
constexpr int MOST_LEGS = 1000;
/// By Window_Map_Action::Action.
constexpr Point mapArrows[] = {{400, 128}, {400, 320}, {304, 224}, {496, 224}};

/// The arrow that begins the shortest way over open nodes.
int arrowToward(int from, int to) {
    const std::vector<bool>& isOpen = party().getMapNodes();
    // A breadth-first search in which each node inherits the first arrow of its route, so no route
    // has to be traced back. If arrow 2 leads from the start to A, and arrow 0 from A to B, then B
    // is stored with 2. The start holds -1, which is the answer when `from` equals `to`.
    std::map<int, int> firstArrow = {{from, -1}};
    for (std::deque<int> open = {from}; !open.empty(); open.pop_front()) {
        const int node = open.front();
        if (node == to)
            return firstArrow[node];
        for (int arrow = 0; arrow < std::ssize(mapArrows); ++arrow) {
            // isNode() is asked before isOpen is indexed, as an arrow may lead to no node.
            // emplace() keeps the first arrival, which is the shortest.
            const int next = Window_Map_Action::neighbour(DB_Map::getNode(node), arrow);
            if (DB_Map::isNode(next) && isOpen[next] &&
                firstArrow.emplace(next, node == from ? arrow : firstArrow[node]).second)
                open.push_back(next);
        }
    }
    throw PlaytestFailure("no open road leads to " + std::string(DB_Map::getNodeName(to)));
}

/// A boss stands before the last door, but does not always bar the way to it.
bool facesBoss(const Game_Exploration& exploration) {
    return exploration.inEndCell() && !exploration.getEnemyArray().empty();
}

} // namespace

void Adventurer::startNewGame() {
    clickOnTitle("NEW GAME");
    settle();
}

void Adventurer::loadAutosave() {
    clickOnTitle("LOAD GAME");
    myRig.click("[AUTOSAVE]");
    myRig.click("YES");
    settle();
}

void Adventurer::clickOnTitle(std::string_view button) {
    myRig.until("the title", [this] { return !myRig.find<mcSplashScreen>(); });
    myRig.until(button);
    myRig.click(button);
}

void Adventurer::strengthenParty() {
    myRig.open("fighters", {"9999", "9999", "500"});
}

void Adventurer::settle() {
    // The condition does the playing: each time it is asked, playOn() may click.
    myRig.until(
        "the end of a battle or a cutscene", [this] { return !playOn(); }, LONGEST_INTERRUPTION);
}

bool Adventurer::playOn() {
    if (auto* battle = myRig.scene<Scene_Battle>()) {
        fight(*battle);
        return true;
    }
    const auto* dungeon = myRig.scene<Scene_Dungeon>();
    // A dungeon with a cutscene playing falls through to the dialogue below.
    if (dungeon && !dungeon->isCutscenePlaying()) {
        if (dungeon->isMenuOpen())
            myRig.click("No"); // the warp's question
        return dungeon->exploration().isPaused();
    }
    if (myRig.find<Scene_Dialogue>()) {
        turnPage();
        return true;
    }
    const auto* map = myRig.scene<Scene_Map>();
    // The map is settled once its action bar is there, and a town at once. Any other scene keeps
    // the wait going, even a dungeon whose cutscene has no dialogue on the screen yet.
    return map ? !map->actionBar() : !myRig.scene<Scene_Town>();
}

void Adventurer::turnPage() {
    // Skipping takes more than one call: SKIP > is clicked first, and YES on a later call, once it
    // shows. With no SKIP > on the screen nothing is clicked.
    if (myCutscenes == Cutscenes::Read)
        myRig.click(NEXT_PAGE);
    else if (myRig.shows("SKIP >"))
        myRig.click(myRig.shows("YES") ? "YES" : "SKIP >");
}

void Adventurer::fight(Scene_Battle& scene) {
    Battle& battle = scene.battle();
    if (battle.result() == Battle::Result::Lost)
        throw PlaytestFailure("the party has lost a battle");
    if (battle.result() == Battle::Result::Won && myRig.shows("EXIT")) {
        myRig.click("EXIT");
    } else if (battle.activeHero()) {
        const auto& enemies = battle.field().enemies();
        const auto alive = std::ranges::find_if(enemies, [](const Game_Enemy& enemy) { return !enemy.isDead(); });
        myRig.click("Attack");
        myRig.click(scene.battlerOf(*alive).getPos());
        ++myAttacks;
    }
}

void Adventurer::returnToMap() {
    if (!myRig.scene<Scene_Map>()) {
        myRig.wait(Clip::frameCountOf("mcTransitionOpen"));
        myRig.click("Exit to Map");
        myRig.until("the map", [this] { return myRig.scene<Scene_Map>(); });
    }
    settle();
}

void Adventurer::travelAndEnter(int node) {
    const Scene_Map* map = myRig.scene<Scene_Map>();
    if (!map)
        throw PlaytestFailure("the party is not on the map");
    myRig.wait(Clip::frameCountOf("mcTransitionOpen"));
    while (map->getCurrNodeId() != node) {
        const int from = map->getCurrNodeId();
        myRig.click(mapArrows[arrowToward(from, node)]);
        // The node changes and the action bar must be back before the next arrow is clicked. The
        // route is then worked out anew from the node reached.
        myRig.until("the next place", [&] { return map->getCurrNodeId() != from && map->actionBar(); });
    }
    myRig.click("ENTER");
    myRig.until(DB_Map::getNodeName(node), [this] { return !myRig.scene<Scene_Map>(); });
}

void Adventurer::explore(bool withChests) {
    using enum Explorer::Goal;
    Explorer explorer(myRig);
    // The scene is fetched anew for each leg, and the loop ends when settle() leaves the party
    // outside a dungeon. Legs 0 to 999 are played; leg 1000 throws.
    for (int leg = 0; const auto* dungeon = myRig.scene<Scene_Dungeon>(); ++leg) {
        if (leg == MOST_LEGS)
            throw PlaytestFailure("the dungeon has no end");
        // walkTo(Chest) answers false once the floor has no chest left to open, and only then does
        // the same leg head for the boss or the door.
        if (!withChests || !explorer.walkTo(Chest))
            explorer.walkTo(facesBoss(dungeon->exploration()) ? Enemy : EndDoor);
        settle();
    }
}
