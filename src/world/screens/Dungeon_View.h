#pragma once

#include "world/Game_DEnemy.h"
#include "world/screens/Room_View.h"

class Game_Exploration;

/// The dungeon's game layer: the current room and everyone in it, in the room's coordinates.
class Dungeon_View : public Node {
public:
    /// The screen is lower than a room, and shows it from this row on.
    static constexpr double FIRST_ROW = 24;

    /// The exploration must outlive it.
    explicit Dungeon_View(const Game_Exploration& exploration);

    /// Throws the last room away and builds the current one.
    void showRoom();
    /// Moves the figures to where they are now.
    void update();

    void markDestination(Point inRoom) { add<Clip>("mcMovePointer", inRoom.x, inRoom.y); }
    void emote(std::size_t enemy, Game_DEnemy::Emote emote);
    void openChest() { myChest->mc().gotoAndStop("open"); }
    void showLocked();

private:
    /// Someone who walks. A wall is as high as a small enemy, so he shows faintly through one that he stands behind.
    struct Figure {
        Ref<Unit_Sprite> body;
        Ref<Unit_Sprite> glimpse;
    };

    void showNeighbours();
    Figure addFigure(const Game_DChar& unit);
    void follow(const Figure& figure, const Game_DChar& unit, double alpha = 1) const;

    const Game_Exploration& myExploration;
    Ref<Node> layerRooms;
    Ref<Room_View> myRoom;
    Figure myHero;
    std::vector<Figure> myEnemies;
    Ref<Unit_Sprite> myChest;
};
