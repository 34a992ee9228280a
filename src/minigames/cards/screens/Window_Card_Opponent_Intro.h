#pragma once

#include "runtime/display/Node.h"

#include <string_view>

/// The versus splash before a duel. It dispatches CUTSCENE_FINISH when the two faces have left.
class Window_Card_Opponent_Intro : public Node {
public:
    explicit Window_Card_Opponent_Intro(std::string_view portrait);

private:
    /// Moves both faces alike, toward the middle or, by a negative distance, away from it.
    Tween closeIn(double distance, double seconds, Ease ease = Ease::None);
    void leave();

    Ref<Node> mcVS;
    Ref<Node> myPlayer;
    Ref<Node> myOpponent;
};
