/*
 * Draws the current room with its door, chest, enemies and hero, as the exploration holds them.
 * showRoom() builds the sprites and must come first, since update(), emote() and the chest methods
 * use what it stored. update() then brings the sprites in line with their units and, unless the
 * camera is fixed, moves the whole layer. An enemy and its sprite share one index.
 */
#include "world/screens/DungeonView.h"

#include "core/Game_System.h"
#include "ui/Game_Battle_CombatText.h"
#include "world/Camera.h"
#include "world/Game_Exploration.h"

namespace {

constexpr int FRAMES_PER_DEPTH_SORT = 30;
/// Where a camera that follows keeps the hero.
constexpr Point HERO_ON_SCREEN = {384, 208};

} // namespace

DungeonView::DungeonView(const Game_Exploration& exploration) : myExploration(exploration) {
    y = -FIRST_ROW;
    add<Clip>("mcDungeonCover");
    layerRooms = add<Node>();
}

void DungeonView::showRoom() {
    layerRooms->removeAllChildren();
    if (Game_System::opCamera == CAMERA_WIDE)
        showNeighbours();
    myRoom = layerRooms->add<RoomView>(myExploration.getRoom());

    if (const auto& door = myExploration.getDoor())
        myRoom->addToFloor(*door);
    const auto& chest = myExploration.getChest();
    myChest = chest ? myRoom->addToFloor(*chest) : nullptr;
    if (chest && chest->isOpen())
        openChest();

    myEnemies.clear();
    for (const Game_DEnemy& enemy : myExploration.getEnemyArray()) {
        myEnemies.push_back(myRoom->addUnit(enemy));
        // One beyond the room's right edge is hidden but still added, or the later indices would
        // no longer match getEnemyArray().
        myEnemies.back()->visible = enemy.x <= Game_System::ROOM_PIXEL_WIDTH;
    }
    myHero = myRoom->addUnit(myExploration.getHero());
    follow();
    myRoom->sortByDepth();
}

void DungeonView::showNeighbours() {
    const Game_DCell& here = myExploration.getCell();
    for (int dir = 0; dir < Game_DCell::NUM_DIRECTIONS; ++dir) {
        if (!here.checkOpenGateOn(dir))
            continue;
        const Game_DCell& next = myExploration.getDungeon().getCellOnDir(here, dir);
        const auto room = layerRooms->add<RoomView>(myExploration.roomOf(next));
        // A room one column further on lands one room width further right, edge to edge with this
        // one.
        room->moveTo((next.getX() - here.getX()) * Game_System::ROOM_PIXEL_WIDTH,
                     (next.getY() - here.getY()) * Game_System::ROOM_PIXEL_HEIGHT);
        room->sortByDepth();
    }
}

void DungeonView::update() {
    follow();
    // Sorts on calls 1, 31, 61 and so on; showRoom() also sorts for itself.
    if (myFrames++ % FRAMES_PER_DEPTH_SORT == 0)
        myRoom->sortByDepth();
}

void DungeonView::follow() {
    const Game_DHero& hero = myExploration.getHero();
    myHero->follow(hero);
    myHero->mc().alpha = hero.getAlpha();
    for (std::size_t i = 0; i < myEnemies.size(); ++i)
        myEnemies[i]->follow(myExploration.getEnemyArray()[i]);
    // A hero at 500, 300 puts the layer at -116, -92, which brings him to 384, 208. A fixed camera
    // leaves the layer where it is.
    if (Game_System::opCamera != CAMERA_FIXED)
        moveTo(HERO_ON_SCREEN - hero.position());
}

void DungeonView::emote(std::size_t enemy, Game_DEnemy::Emote emote) {
    UnitSprite& sprite = *myEnemies.at(enemy);
    switch (emote) {
    case Game_DEnemy::Emote::Exclamation: sprite.emote("animEmoteExclamation"); break;
    case Game_DEnemy::Emote::Anger: sprite.emote("animEmoteAnger"); break;
    case Game_DEnemy::Emote::Question: sprite.emote("animEmoteQuestion"); break;
    case Game_DEnemy::Emote::None: break;
    }
}

void DungeonView::showLocked() {
    // In the effect layer, or the hero who is touching the chest would hide it.
    const auto text = make<Game_Battle_CombatText>("LOCKED!");
    // Needs a room with a chest: showRoom() leaves myChest null without one.
    text->moveTo(myChest->position());
    myRoom->addSFX(*text);
}
