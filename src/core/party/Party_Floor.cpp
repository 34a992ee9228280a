#include "core/party/Party_Floor.h"

#include "core/Park_Miller.h"
#include "runtime/Random.h"
#include "world/Game_Dungeon.h"

#include <algorithm>

namespace {

/// A source that is stuck, as seed 0 is, would miss the free rooms for ever. A sound one needs some dozens of tries.
constexpr int MAX_TRIES = 10'000;

} // namespace

void Party_Floor::generateDungeonEnemyData(const Game_Dungeon& floor, int e1, int e2, int e3, int e4, int e5,
                                           const std::vector<int>& treasures) {
    dungeonEnemyData.assign(floor.getRW(), std::vector<int>(floor.getRH(), ROOM_EMPTY));

    Park_Miller seeded(randomSeed * (floor.getTile() + 1));
    for (const int chest : treasures)
        place(floor, chest, [&seeded](int count) { return seeded.nextIntRange(0, count - 1); });

    // The weakest groups go first, so a floor over its budget loses its strongest.
    constexpr int START_AND_END = 2;
    int budget = floor.getNumRoom() - START_AND_END - static_cast<int>(treasures.size());
    int tier = 1;
    for (const int groups : {e1, e2, e3, e4}) {
        for (int group = 0; group < groups && budget > 0; ++group, --budget)
            place(floor, tier, Random::below);
        ++tier;
    }

    if (e5 > 0)
        dungeonEnemyData[floor.getEndCell().getX()][floor.getEndCell().getY()] = ROOM_BOSS;
}

template <class Draw>
void Party_Floor::place(const Game_Dungeon& floor, int content, Draw drawBelow) {
    if (!hasFreeRoom(floor))
        return;
    for (int tries = 0; tries < MAX_TRIES; ++tries) {
        const int x = drawBelow(floor.getRW());
        const int y = drawBelow(floor.getRH());
        if (isFree(floor, x, y)) {
            dungeonEnemyData[x][y] = content;
            return;
        }
    }
}

bool Party_Floor::isFree(const Game_Dungeon& floor, int x, int y) const {
    return floor.isInnerRoom(floor.getCell(x, y)) && dungeonEnemyData[x][y] == ROOM_EMPTY;
}

bool Party_Floor::hasFreeRoom(const Game_Dungeon& floor) const {
    for (int x = 0; x < floor.getRW(); ++x)
        for (int y = 0; y < floor.getRH(); ++y)
            if (isFree(floor, x, y))
                return true;
    return false;
}

void Party_Floor::killDungeonEnemyDataOn(int x, int y) {
    // A battle that was not started from a room has none to clear.
    if (x >= 0 && x < std::ssize(dungeonEnemyData) && y >= 0 && y < std::ssize(dungeonEnemyData[x]))
        dungeonEnemyData[x][y] = ROOM_EMPTY;
}

void Party_Floor::generateDungeonMapData(const Game_Dungeon& floor) {
    dungeonMapData.assign(floor.getRW(), std::vector<bool>(floor.getRH()));
}

int Party_Floor::getRoomExplored() const {
    int visited = 0;
    for (const auto& column : dungeonMapData)
        visited += static_cast<int>(std::count(column.begin(), column.end(), true));
    return visited;
}
