#pragma once

#include "runtime/display/Node.h"

class Game_Arena_Event;
class Scene_Town;

/// The arena, lying over its town. A fight leaves the town for the arena's own dungeon, and ends on the world map.
class Scene_Arena : public Node {
public:
    explicit Scene_Arena(Scene_Town& town);

    void runBattle(const Game_Arena_Event& event);
    void exitToTown() { retire(); }

private:
    Scene_Town& sTown;
};
