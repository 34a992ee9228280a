/*
 * Runs one dungeon floor on the screen as the observer of its exploration. Each frame hands the
 * pointer to the exploration in the room's own coordinates, then updates the view. News comes back
 * through the on... callbacks, which draw it, play a cutscene or begin the way out. A window
 * opened from the side menu sits in wMenu with the game paused, and destroyMenu() undoes both.
 * Leaving ends in nextScene(), which picks the scene to follow from the exit state and the party's
 * place on the map.
 */
#include "world/screens/Scene_Dungeon.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Stage.h"
#include "ui/Game_Object_Float.h"
#include "ui/Screens.h"
#include "ui/Window_Menu_Background.h"
#include "ui/Window_Prompt.h"
#include "world/DB_Dungeon.h"
#include "world/screens/Dungeon_View.h"
#include "world/screens/Game_DMiniMap.h"
#include "world/screens/Game_DTitle.h"
#include "world/screens/Window_DungeonUI.h"
#include "world/screens/Window_Menu_Dungeon.h"
#include "world/screens/Window_Menu_Map.h"

namespace {

constexpr Point MINIMAP = {656, 0};
/// Right-aligned, it ends at the minimap's left edge.
constexpr Rect NAME = {256, 4, 400, 14};
/// From the hero to the first of the things that he has found.
constexpr Point ITEM_OFFSET = {-96, -32};

} // namespace

// The exploration gets this scene as its observer before any layer exists, so the constructor
// builds the layers first and calls begin() only afterwards.
Scene_Dungeon::Scene_Dungeon(const Dungeon_Spot& spot, bool enData) : myExploration(spot, enData, *this) {
    // Wherever the camera has moved the room, a press that no button takes is meant for it.
    const auto ground = add<Clip>("mcDungeonCover");
    layerGame = add<Dungeon_View>(myExploration);
    createInterface();

    playMusic();
    // onRoom() and onCutscene() use the room, the minimap and the side menu, so these have to
    // stand by now. The title is decided after this call because a cutscene started in it sets
    // bCutscene; endCutscene() then shows the title in the start cell.
    myExploration.begin();
    if (enData && !bCutscene)
        showTitle();

    listen(*ground, Pointer::Press, [this] { myExploration.holdPointer(true); });
    // Heard from the whole stage, since a press that began on the ground may end over a button,
    // and would otherwise stay held.
    listen(stage(), Pointer::ReleaseAnywhere, [this] { myExploration.holdPointer(false); });
    onFrame(&Scene_Dungeon::update);
    add<Clip>("mcTransitionOpen");
}

// Defined here, where the view, the minimap and the side menu, which the header only declares, are
// complete types.
Scene_Dungeon::~Scene_Dungeon() = default;

void Scene_Dungeon::createInterface() {
    layerInterface = add<Node>();
    layerInterface->takesPointer = false;
    layerInterface->add<Clip>("bgDungeonStaticBorder");
    myMiniMap = layerInterface->add<Game_DMiniMap>();
    myMiniMap->moveTo(MINIMAP);

    const Game_Dungeon& floor = myExploration.getDungeon();
    // A dungeon whose last floor is 1 shows its bare name; on the second floor of a longer one "
    // Floor 2" follows it.
    const std::string suffix = floor.getLastFloor() == 1 ? "" : " Floor " + std::to_string(myExploration.getFloorNum());
    txtName = layerInterface->add<Window_Text>(floor.getDungeonName() + suffix, NAME, Window_Text::RIGHT);

    layerUI = add<Node>();
    wSideMenu = layerUI->add<Window_DungeonUI>(*this);
}

void Scene_Dungeon::update() {
    // The camera moves the room, so the pointer is converted afresh each frame. The view comes
    // second, to show what this step has changed.
    myExploration.update(layerGame->globalToLocal(stage().pointer()));
    layerGame->update();
}

Point Scene_Dungeon::roomToScreen(Point inRoom) const {
    return layerGame->localToGlobal(inRoom);
}

void Scene_Dungeon::playMusic() const {
    const std::string_view tune = DB_Dungeon::getDungeonMusic(myExploration.getDungeonNum());
    // Without a tune of its own the dungeon is silent, rather than keeping the music of the scene
    // before.
    if (tune.empty())
        Game_System::stopMusic();
    else
        Game_System::playMusic(tune, false, party().getDungeonMusicTime());
}

void Scene_Dungeon::showTitle() {
    layerInterface->add<Game_DTitle>(myExploration.getDungeon().getDungeonName());
}

void Scene_Dungeon::onRoom() {
    layerGame->showRoom();
    myMiniMap->refreshMM(myExploration);
}

void Scene_Dungeon::onDestination(Point inRoom) {
    layerGame->markDestination(inRoom);
}

void Scene_Dungeon::onEmote(std::size_t enemy, Game_DEnemy::Emote emote) {
    layerGame->emote(enemy, emote);
}

void Scene_Dungeon::onChest(Game_DTreasure::Answer answer) {
    if (answer == Game_DTreasure::Answer::Locked)
        layerGame->showLocked();
    // Only an opened chest goes on from here; the lock, if there is one, has been shown above.
    if (answer != Game_DTreasure::Answer::Opened)
        return;
    layerGame->openChest();
    int index = 0;
    for (const Game_Inventory item : myExploration.getChest()->getTreasure().arrItems)
        showItem(item, index++);
}

void Scene_Dungeon::showItem(Game_Inventory item, int index) {
    // The floats are children of the scene and not of the room, hence screen coordinates. Item 0
    // starts 96 left of the hero and 32 above him, and item 2 hangs two button heights below that.
    const Point at = roomToScreen(getHero().position()) + ITEM_OFFSET;
    add<Game_Object_Float>(item, at.x, at.y + index * Window_Button::HEIGHT);
}

void Scene_Dungeon::onCutscene(std::string_view name) {
    bCutscene = true;
    wSideMenu->focus(false);
    const Ref<Node> cutscene = Screens::get().cutscene(name);
    listen(*cutscene, Game_Event::CUTSCENE_FINISH, [this](const Game_Event& e) { endCutscene(e.town()); });
    layerUI->addChild(*cutscene);
}

void Scene_Dungeon::endCutscene(int town) {
    bCutscene = false;
    // A town named by the cutscene becomes the party's place before leave(), because nextScene()
    // reads it from there. The return leaves out everything that would resume the floor.
    if (town != DB_Map::NO_NODE) {
        party().setCurrMap(town);
        myExploration.leave(Game_Exploration::EXITTOTOWN);
        return;
    }
    myExploration.pauseGame(false);
    wSideMenu->focus(true);
    if (myExploration.inStartCell())
        showTitle();
    playMusic();
}

void Scene_Dungeon::onWarp() {
    wMenu = layerUI->add<Window_Prompt>("Warp back to town?", "Yes", "No");
    listen(*wMenu, Game_Event::PROMPT_ANS, [this](const Game_Event& e) {
        // The prompt is cleared away first, whatever the answer, so the game is no longer paused
        // when the party leaves.
        destroyMenu();
        if (e.promptAnswer())
            useTownPortal();
    });
}

// Takes a maker and not a window, so that a refused request builds nothing. The window must lead
// to destroyMenu() when it closes; until then wMenu stays set, and further requests are turned
// away.
void Scene_Dungeon::openMenu(const std::function<Ref<Node>()>& makeWindow) {
    if (wMenu || myExploration.isLeaving())
        return;
    myExploration.pauseGame(true);
    wMenu = makeWindow();
    addChild(*wMenu);
    // Comes after addChild(), since the place of the BACK button on the screen depends on the
    // window's parents.
    keepNameClearOfBack(*wMenu);
}

void Scene_Dungeon::keepNameClearOfBack(const Node& window) {
    const Window_Menu_Background* frame = findFrame(window);
    if (!frame)
        return;
    const Window_Button& back = frame->getExitButton();
    const Point corner = back.localToGlobal();
    const Rect button = {corner.x, corner.y, static_cast<double>(back.getButtonWidth()),
                         static_cast<double>(back.getButtonHeight())};
    // The name is right-aligned, so only the last textWidth() of its box holds letters. With 150
    // of text they run from 506 to 656; a BACK button at x = 600 on that height moves the box from
    // 256 to 200, and the text ends at 600.
    const Rect ink = {NAME.right() - txtName->textWidth(), NAME.y, txtName->textWidth(), NAME.height};
    // The room shows through such a window: the name slides left until it ends where BACK begins.
    if (ink.intersects(button))
        txtName->x = NAME.x - (NAME.right() - button.x);
}

// Searches depth first, starting with the node itself, and gives null when there is no frame, in
// which case the name stays put.
const Window_Menu_Background* Scene_Dungeon::findFrame(const Node& within) {
    if (const auto* frame = dynamic_cast<const Window_Menu_Background*>(&within))
        return frame;
    for (const Ref<Node>& child : within.children())
        if (const Window_Menu_Background* frame = findFrame(*child))
            return frame;
    return nullptr;
}

void Scene_Dungeon::runMenu() {
    openMenu([this] {
        return Screens::get().dungeonMenu(myExploration.getDungeon().getDungeonName(), myExploration.getFloorNum(),
                                          [this] { destroyMenu(); });
    });
}

void Scene_Dungeon::runDebugMenu() {
    openMenu([this] { return Screens::get().debugMenu([this] { destroyMenu(); }); });
}

void Scene_Dungeon::runSave() {
    openMenu([this] { return Screens::get().save([this] { destroyMenu(); }); });
}

void Scene_Dungeon::runOption() {
    openMenu([this] { return Screens::get().options(nullptr, [this] { destroyMenu(); }); });
}

void Scene_Dungeon::runMap() {
    openMenu([this] { return make<Window_Menu_Map>(*this); });
}

void Scene_Dungeon::runSkill() {
    openMenu([this] { return make<Window_Menu_Dungeon>(*this); });
}

void Scene_Dungeon::destroyMenu() {
    // wMenu is emptied before the window is removed, so a second call finds null and removes
    // nothing.
    if (const Ref<Node> window = std::exchange(wMenu, nullptr))
        window->removeFromParent();
    // Takes back the shift made by keepNameClearOfBack().
    txtName->x = NAME.x;
    myExploration.pauseGame(false);
    // A field skill may have been learned in the meantime.
    wSideMenu->createWMenu();
}

void Scene_Dungeon::onLeave() {
    // The way to a town changes the scene at once; the other exits first close the curtain while
    // countDown() runs.
    if (myExploration.exitState() == Game_Exploration::EXITTOTOWN) {
        Game_System::sceneChange(*nextScene());
        return;
    }
    add<Clip>("mcTransitionClose");
    onFrame(&Scene_Dungeon::countDown);
}

void Scene_Dungeon::countDown() {
    // Counting from 30, the first 30 calls only wait, and the 31st finds 0 and changes the scene.
    if (myCountdown-- > 0)
        return;
    myExploration.settleQuest();
    Game_System::sceneChange(*nextScene());
}

Ref<Node> Scene_Dungeon::nextScene() const {
    const Screens& screens = Screens::get();
    const int node = party().getCurrMap();
    switch (myExploration.exitState()) {
    case Game_Exploration::EXITTOBATTLE: return screens.battle(myExploration.encounter());
    case Game_Exploration::EXITTOTOWN: return screens.town(node);
    case Game_Exploration::EXITTOLOCKPICK: return screens.lockpick(myExploration.getCellValue(), myExploration.spot());
    default: break;
    }
    // The remaining exits lead through a door to another floor, which is filled anew, or else out
    // to the world map.
    if (const auto floor = myExploration.floorBeyondDoor())
        return make<Scene_Dungeon>(*floor, NEW);
    return screens.map(node);
}
