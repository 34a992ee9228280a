#pragma once

#include "minigames/pet/DB_Pet.h"
#include "runtime/display/Node.h"

/// The pet as it is dressed at this moment, about its centre.
class Game_Pet : public Node {
public:
    Game_Pet();

    /// Sets it bobbing, for good.
    void animSlime() { swing(false); }

    // Icons of 64 by 64.
    static Ref<Node> iconize();
    static Ref<Node> partIcon(DB_Pet::Slot slot, int number);

private:
    void swing(bool back);

    /// The body and its face, which squash together.
    Ref<Node> myBase;
    Ref<Node> myHat;
    Ref<Node> myHand;
};
