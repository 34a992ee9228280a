#pragma once

#include "world/Game_DEnemy.h"
#include "world/screens/RoomView.h"

class Game_Exploration;

/// The dungeon's game layer: the current room and everyone in it, in the room's coordinates.
class DungeonView : public Node {
public:
    /// The screen is lower than a room, and shows it from this row on.
    static constexpr double FIRST_ROW = 24;

    /// The exploration must outlive it.
    explicit DungeonView(const Game_Exploration& exploration);

    /// Throws the last room away and builds the current one.
    void showRoom();
    /// Moves the figures to where they are now.
    void update();

    void markDestination(Point inRoom) { add<Clip>("mcMovePointer", inRoom.x, inRoom.y); }
    void emote(std::size_t enemy, Game_DEnemy::Emote emote);
    void openChest() { myChest->mc().gotoAndStop("open"); }
    void showLocked();

private:
    void showNeighbours();
    void follow();

    const Game_Exploration& myExploration;
    Ref<Node> layerRooms;
    Ref<RoomView> myRoom;
    Ref<UnitSprite> myHero;
    std::vector<Ref<UnitSprite>> myEnemies;
    Ref<UnitSprite> myChest;
    int myFrames = 0;
};
