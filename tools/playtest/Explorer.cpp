#include "playtest/Explorer.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "world/Camera.h"
#include "world/DB_Treasure.h"

#include <algorithm>
#include <deque>

namespace {

using enum Game_DCell::Direction;
using Goal = Explorer::Goal;
using Place = std::pair<int, int>;

constexpr int GRID = Game_System::GRID;
constexpr int MAX_FRAMES = 20'000;
/// How many grid steps ahead of the hero the pointer is held, so that he never thinks he has arrived.
constexpr int LEAD = 2;
constexpr Place steps[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};

/// The hero's corner within these is in the room; the wide camera lets him walk up to the room's very edges.
struct Edges {
    int left, top, right, bottom;
};

Edges edges() {
    if (Game_System::opCamera == CAMERA_WIDE)
        return {0, 0, Game_System::ROOM_PIXEL_WIDTH, Game_System::ROOM_PIXEL_HEIGHT};
    return {48, 48, Game_System::ROOM_PIXEL_WIDTH - 64, Game_System::ROOM_PIXEL_HEIGHT - 64};
}

/// By direction: the middle of each way out, a grid step beyond the edge.
Place exitOn(int dir) {
    const Edges edge = edges();
    constexpr int MIDDLE_X = 352;
    constexpr int MIDDLE_Y = 224;
    switch (dir) {
    case DIR_EAST: return {edge.right + GRID, MIDDLE_Y};
    case DIR_NORTH: return {MIDDLE_X, edge.top - GRID};
    case DIR_WEST: return {edge.left - GRID, MIDDLE_Y};
    default: return {MIDDLE_X, edge.bottom + GRID};
    }
}

/// The shortest way over a grid to a place that `isGoal`, without the start. `canStep` is asked of a place, a direction
/// and the place there.
template <class CanStep, class IsGoal>
std::optional<std::vector<Place>> findWay(Place start, int stride, CanStep canStep, IsGoal isGoal) {
    std::map<Place, Place> cameFrom = {{start, start}};
    for (std::deque<Place> open = {start}; !open.empty(); open.pop_front()) {
        Place place = open.front();
        if (isGoal(place)) {
            std::vector<Place> way;
            for (; place != start; place = cameFrom[place])
                way.push_back(place);
            std::ranges::reverse(way);
            return way;
        }
        for (int dir = 0; dir < std::ssize(steps); ++dir) {
            const Place next = {place.first + steps[dir].first * stride, place.second + steps[dir].second * stride};
            if (!cameFrom.contains(next) && canStep(place, dir, next)) {
                cameFrom[next] = place;
                open.push_back(next);
            }
        }
    }
    return std::nullopt;
}

bool holdsGoal(const Game_Exploration& exploration, const Game_DCell& cell, Goal goal) {
    const int content = party().getDungeonEnemyDataOn(cell.getX(), cell.getY());
    switch (goal) {
    case Goal::StartDoor: return cell == exploration.getDungeon().getStartCell();
    case Goal::EndDoor: return cell == exploration.getDungeon().getEndCell();
    case Goal::Enemy:
        if (cell == exploration.getCell())
            return !exploration.getEnemyArray().empty();
        return content > Party_Floor::ROOM_EMPTY && content < Party_Floor::ROOM_BOSS;
    case Goal::Chest: break;
    }
    if (content < DB_Treasure::TREASURE)
        return false;
    const Game_DTreasure chest(DB_Treasure::getTreasure(content));
    return !chest.isOpen() && !chest.isLocked();
}

/// Where in this room to head for; none when the floor has no such goal.
std::optional<Place> targetInRoom(const Game_Exploration& exploration, Goal goal) {
    const Game_Dungeon& floor = exploration.getDungeon();
    const Place here = {exploration.getCell().getX(), exploration.getCell().getY()};
    const auto way = findWay(
        here, 1,
        [&](Place from, int dir, Place) { return floor.getCell(from.first, from.second).checkOpenGateOn(dir); },
        [&](Place cell) { return holdsGoal(exploration, floor.getCell(cell.first, cell.second), goal); });
    if (!way)
        return std::nullopt;
    if (!way->empty()) {
        const Place step = {way->front().first - here.first, way->front().second - here.second};
        return exitOn(static_cast<int>(std::ranges::find(steps, step) - steps));
    }
    if (goal == Goal::Chest)
        return Place{exploration.getChest()->x, exploration.getChest()->y};
    if (goal != Goal::Enemy)
        return exitOn(exploration.getDoor()->side());
    const Game_DEnemy& enemy = exploration.getEnemyArray().front();
    return Place{std::clamp(enemy.x + enemy.getWidth() / 2, 64, 640),
                 std::clamp(enemy.y + enemy.getHeight() / 2, 64, 384)};
}

bool overlaps(Place hero, const Game_DWall& wall) {
    return hero.first < wall.getSRight() && hero.first + Game_DHero::SIZE > wall.getSLeft() &&
           hero.second < wall.getSBottom() && hero.second + Game_DHero::SIZE > wall.getSTop();
}

/// The places to lead the hero through, around the walls and without leaving by another side.
std::vector<Place> wayThroughRoom(const Game_Exploration& exploration, Place target) {
    const auto snap = [](int pixels) { return Game_DUnit::pointToGrid(pixels + GRID / 2); };
    const auto distance = [target](Place p) {
        return std::max(std::abs(p.first - target.first), std::abs(p.second - target.second));
    };
    const auto canStep = [&](Place from, int, Place to) {
        const Edges edge = edges();
        const bool inRoom =
            to.first >= edge.left && to.first <= edge.right && to.second >= edge.top && to.second <= edge.bottom;
        const auto blocks = [=](const Game_DWall& wall) { return overlaps(to, wall) && !overlaps(from, wall); };
        return (inRoom || distance(to) <= GRID) && std::ranges::none_of(exploration.getRoom().walls, blocks);
    };
    const Place hero = {snap(exploration.getHero().x), snap(exploration.getHero().y)};
    std::vector<Place> way =
        findWay(hero, GRID, canStep, [&](Place p) { return distance(p) < GRID; }).value_or(std::vector<Place>{});
    way.push_back(target);
    return way;
}

/// A hero caught on a corner by a pixel or two rounds that offset away, so the pointer has to exaggerate it.
double aim(int hero, int goal, bool isCaught) {
    return goal + 1 + (isCaught ? std::clamp(goal - hero, -1, 1) * GRID : 0);
}

/// A press on a door's picture leads through it, so on the way elsewhere the pointer is held just inside the room of
/// it.
Point besideDoor(const Game_DDoor& door, Point inRoom) {
    const Rect picture = door.picture();
    if (!picture.contains(inRoom))
        return inRoom;
    switch (door.side()) {
    case DIR_EAST: return {picture.x - 1, inRoom.y};
    case DIR_NORTH: return {inRoom.x, picture.bottom()};
    case DIR_WEST: return {picture.right(), inRoom.y};
    default: return {inRoom.x, picture.y - 1};
    }
}

} // namespace

bool Explorer::walkTo(Goal goal) {
    const Ref<Scene_Dungeon> scene = &myRig.require<Scene_Dungeon>("a dungeon");
    const Game_Exploration& exploration = scene->exploration();
    if (!targetInRoom(exploration, goal))
        return false;

    const std::size_t chestsBefore = party().getTreasureData().size();
    std::optional<Game_DCell> room;
    std::deque<Place> way;
    Point lastSeen;
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
        const std::optional<Place> target = targetInRoom(exploration, goal);
        const bool foundChest = goal == Goal::Chest && party().getTreasureData().size() > chestsBefore;
        if (exploration.isPaused() || foundChest || !target) {
            myRig.release();
            return true;
        }

        // The way is found again from time to time, in case the hero has strayed or his quarry has moved.
        if (room != exploration.getCell() || frame % FRAMES_PER_SECOND == 0) {
            room = exploration.getCell();
            const std::vector<Place> found = wayThroughRoom(exploration, *target);
            way.assign(found.begin(), found.end());
        }
        const Game_DHero& hero = exploration.getHero();
        const auto isNear = [&hero](Place p) {
            return std::abs(p.first - hero.x) + std::abs(p.second - hero.y) < LEAD * GRID;
        };
        while (way.size() > 1 && isNear(way.front()))
            way.pop_front();

        const bool isCaught = std::exchange(lastSeen, hero.position()) == hero.position();
        Point inRoom = {aim(hero.x, way.front().first, isCaught), aim(hero.y, way.front().second, isCaught)};
        const auto& door = exploration.getDoor();
        if (door && *target != exitOn(door->side()))
            inRoom = besideDoor(*door, inRoom);
        const Point pointer = scene->roomToScreen(inRoom);
        if (exploration.isPointerHeld()) {
            myRig.move(pointer);
        } else {
            if (stage().pointerDown())
                myRig.release();
            myRig.press(pointer);
        }
    }
    throw PlaytestFailure("the hero is stuck in the dungeon");
}
