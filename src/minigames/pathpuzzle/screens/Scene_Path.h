#pragma once

#include "minigames/pathpuzzle/screens/Path_Board.h"
#include "ui/Window_Prompt.h"

/// A lock puzzle, with as many attempts as the player wants. It ends with LOCKPICK_WIN or LOCKPICK_EXIT, after which
/// it only stands there.
class Scene_Path : public Node {
public:
    explicit Scene_Path(int level);

    const Game_Path& game() const { return *myGame; }

private:
    void setLevel();
    void click(Point onScreen);
    void play();
    void checkPlayerStatus();
    void playerFail();
    void runPrompt(bool retry);
    void runExit();
    void finish(const Game_Event::Type& how);

    const Game_PLevel& selectLevel;
    std::optional<Game_Path> myGame;
    /// The game clock as it was last read, in whole milliseconds.
    long long lastTime = 0;
    /// The frames before a new attempt takes clicks.
    int ctrDelay = 0;
    Ref<Node> layerBoard;
    Ref<Path_Board> myBoard;
    Ref<Window_Prompt> wP;
};
