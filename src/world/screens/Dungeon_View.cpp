#include "world/screens/Dungeon_View.h"

#include "core/Game_System.h"
#include "ui/Game_Battle_CombatText.h"
#include "world/Camera.h"
#include "world/Game_Exploration.h"

#include <algorithm>

namespace {

constexpr double GLIMPSE_ALPHA = 0.5;
/// Where a camera that follows keeps the hero.
constexpr Point HERO_ON_SCREEN = {384, 208};

} // namespace

Dungeon_View::Dungeon_View(const Game_Exploration& exploration) : myExploration(exploration) {
    y = -FIRST_ROW;
    takesPointer = false;
    layerRooms = add<Node>();
}

void Dungeon_View::showRoom() {
    layerRooms->removeAllChildren();
    if (Game_System::opCamera == CAMERA_WIDE)
        showNeighbours();
    myRoom = layerRooms->add<Room_View>(myExploration.getRoom());

    if (const auto& door = myExploration.getDoor())
        myRoom->addToFloor(*door);
    const auto& chest = myExploration.getChest();
    myChest = chest ? myRoom->addToFloor(*chest) : nullptr;
    if (chest && chest->isOpen())
        openChest();

    myEnemies.clear();
    for (const Game_DEnemy& enemy : myExploration.getEnemyArray())
        myEnemies.push_back(addFigure(enemy));
    myHero = addFigure(myExploration.getHero());
    update();
}

Dungeon_View::Figure Dungeon_View::addFigure(const Game_DChar& unit) {
    Figure figure = {myRoom->addUnit(unit), myRoom->addGlimpse(unit)};
    // Those who only join the battle wait outside the room.
    figure.body->visible = unit.x <= Game_System::ROOM_PIXEL_WIDTH;
    return figure;
}

void Dungeon_View::showNeighbours() {
    const Game_DCell& here = myExploration.getCell();
    for (int dir = 0; dir < Game_DCell::NUM_DIRECTIONS; ++dir) {
        if (!here.checkOpenGateOn(dir))
            continue;
        const Game_DCell& next = myExploration.getDungeon().getCellOnDir(here, dir);
        const auto room = layerRooms->add<Room_View>(myExploration.roomOf(next));
        room->moveTo((next.getX() - here.getX()) * Game_System::ROOM_PIXEL_WIDTH,
                     (next.getY() - here.getY()) * Game_System::ROOM_PIXEL_HEIGHT);
        room->sortUnits();
    }
}

void Dungeon_View::update() {
    const Game_DHero& hero = myExploration.getHero();
    follow(myHero, hero, hero.getAlpha());
    for (std::size_t i = 0; i < myEnemies.size(); ++i)
        follow(myEnemies[i], myExploration.getEnemyArray()[i]);
    myRoom->sortUnits();
    if (Game_System::opCamera != CAMERA_FIXED)
        moveTo(HERO_ON_SCREEN - hero.position());
}

void Dungeon_View::follow(const Figure& figure, const Game_DChar& unit, double alpha) const {
    figure.body->follow(unit);
    figure.body->mc().alpha = alpha;
    figure.glimpse->follow(unit);
    figure.glimpse->alpha = alpha * GLIMPSE_ALPHA;
    // One without a destination bars the room, and its box reaches walls that its figure is nowhere near.
    const std::optional<Rect> covered = unit.destination() ? myRoom->coveredPart(unit) : std::nullopt;
    figure.glimpse->visible = covered.has_value();
    // Only where a wall may be drawn over him: elsewhere his own figure shows, and a second over it would make him
    // look solid.
    if (covered)
        figure.glimpse->mask = Rect{covered->x - unit.x, covered->y - unit.y, covered->width, covered->height};
}

void Dungeon_View::emote(std::size_t enemy, Game_DEnemy::Emote emote) {
    Unit_Sprite& sprite = *myEnemies.at(enemy).body;
    switch (emote) {
    case Game_DEnemy::Emote::Exclamation: sprite.emote("animEmoteExclamation"); break;
    case Game_DEnemy::Emote::Anger: sprite.emote("animEmoteAnger"); break;
    case Game_DEnemy::Emote::Question: sprite.emote("animEmoteQuestion"); break;
    case Game_DEnemy::Emote::None: break;
    }
}

void Dungeon_View::showLocked() {
    // In the effect layer, or the hero who is touching the chest would hide it.
    const auto text = make<Game_Battle_CombatText>("LOCKED!");
    text->moveTo(myChest->position());
    myRoom->addSFX(*text);
}
