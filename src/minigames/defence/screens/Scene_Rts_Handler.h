#pragma once

#include "runtime/display/Node.h"

/// The way from the world map into the mercenary campaign and back. A first visit begins with the recruiting speech.
class Scene_Rts_Handler : public Node {
public:
    Scene_Rts_Handler();

private:
    void openCampaign();
};
