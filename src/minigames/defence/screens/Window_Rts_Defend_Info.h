#pragma once

#include "runtime/display/Clip.h"

#include <memory>

class Game_Rts_Tower;

/// Follows the selected mercenary, and shows its health, its reach and its charge.
class Window_Rts_Defend_Info : public Node {
public:
    explicit Window_Rts_Defend_Info(std::shared_ptr<const Game_Rts_Tower> tower);

    void update();

private:
    void markReach();

    std::shared_ptr<const Game_Rts_Tower> myTower;
    Ref<Clip> mcHP;
    Ref<Node> mcCircle;
};
