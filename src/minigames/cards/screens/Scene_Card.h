#pragma once

#include "runtime/display/Node.h"

/// The card hall of a town: its lobby, and the duels that are entered from there.
class Scene_Card : public Node {
public:
    Scene_Card();

private:
    void openMenu();
    void startDuel(int rank);

    Ref<Node> layerMenu;
};
