#pragma once

#include "minigames/pathpuzzle/Game_Path.h"
#include "runtime/display/Clip.h"

/// Shows one attempt at a lock puzzle: its tiles, its units and the picked arrow.
class Path_Board : public Node {
public:
    /// Where the board begins on the screen.
    static constexpr double OFFSET = 160;

    /// The attempt has to outlive the board.
    explicit Path_Board(const Game_Path& game);

    void refresh();

private:
    class Tile : public Node {
    public:
        explicit Tile(Path_Cell cell);
        void refreshGFX(const Game_PTile& tile);

    private:
        std::optional<Game_PTile> myShown;
        Ref<Clip> myBackground;
        Ref<Clip> myLine;
        Ref<Clip> myArrow;
    };

    struct Walker {
        const Game_PUnit* unit;
        Ref<Clip> clip;
    };

    const Game_Path& myGame;
    /// In the grid's order.
    std::vector<Ref<Tile>> myTiles;
    /// The walkers and the walls, in order of depth.
    Ref<Node> layerUnits;
    /// The bot first.
    std::vector<Walker> myWalkers;
    Ref<Clip> myCurrentTileSprite;
};
