#pragma once

#include "world/Game_DWall.h"
#include "world/screens/Unit_Sprite.h"

#include <optional>
#include <vector>

struct Game_Room;

/// Shows a dungeon room: its floor, its walls with the units among them, and the cover over them all.
class Room_View : public Node {
public:
    explicit Room_View(const Game_Room& room);

    /// For what lies flat beneath everyone, such as a door or a chest.
    Ref<Unit_Sprite> addToFloor(const Game_DUnit& unit) { return layerBG->add<Unit_Sprite>(unit); }
    Ref<Unit_Sprite> addUnit(const Game_DUnit& unit) { return layerUnit->add<Unit_Sprite>(unit); }
    /// A second figure for a unit, which no wall covers.
    Ref<Unit_Sprite> addGlimpse(const Game_DUnit& unit) { return layerSFX->add<Unit_Sprite>(unit); }
    /// Draws what stands lower in the room over what stands higher.
    void sortUnits();
    /// Whether the art of a wall, as it is drawn, lies over part of the unit's box.
    bool covers(const Game_DUnit& unit) const { return coveredPart(unit).has_value(); }
    /// Where, in the room, the walls whose art lies over part of the unit's box may be drawn over him: from as high
    /// as their art rises down to their foot, across their width. None when no wall covers him.
    std::optional<Rect> coveredPart(const Game_DUnit& unit) const;

    void addSFX(Node& effect) { layerSFX->addChild(effect); }
    void removeSFX(Node& effect) { layerSFX->removeChild(effect); }

private:
    Ref<Node> layerBG = add<Node>();
    Ref<Node> layerUnit = add<Node>();
    Ref<Node> layerSFX = add<Node>();

    struct Shown {
        Game_DWall wall;
        Ref<Unit_Sprite> sprite;
    };
    std::vector<Shown> myWalls;
};
