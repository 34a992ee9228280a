#pragma once

#include "world/screens/UnitSprite.h"

struct Game_Room;

/// Shows a dungeon room: its floor, its walls with the units among them, and the cover over them all.
class RoomView : public Node {
public:
    explicit RoomView(const Game_Room& room);

    /// For what lies flat beneath everyone, such as a door or a chest.
    Ref<UnitSprite> addToFloor(const Game_DUnit& unit) { return layerBG->add<UnitSprite>(unit); }
    Ref<UnitSprite> addUnit(const Game_DUnit& unit) { return layerUnit->add<UnitSprite>(unit); }
    /// A second figure for a unit, which no wall covers.
    Ref<UnitSprite> addGlimpse(const Game_DUnit& unit) { return layerSFX->add<UnitSprite>(unit); }
    /// Draws what stands lower in the room over what stands higher.
    void sortByDepth();

    void addSFX(Node& effect) { layerSFX->addChild(effect); }
    void removeSFX(Node& effect) { layerSFX->removeChild(effect); }

private:
    Ref<Node> layerBG = add<Node>();
    Ref<Node> layerUnit = add<Node>();
    Ref<Node> layerSFX = add<Node>();
};
