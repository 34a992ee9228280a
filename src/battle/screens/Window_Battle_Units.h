#pragma once

#include "battle/screens/Game_Battler.h"

#include <vector>

class Battle_Field;

/// The layer of battlers: where each one stands, who is drawn in front, and whose turn it is.
class Window_Battle_Units : public Node {
public:
    explicit Window_Battle_Units(Battle_Field& field);

    Game_Battler& battlerOf(const Game_Unit& unit) const;

    /// Draws those who stand lower in front.
    void initPosition();
    /// Makes sure that the attacker is not hidden behind its target.
    void switchPosition(Game_Battler& atk, Game_Battler& def);
    void showTurn(const Game_Battler& battler);
    void hideTurn() { myTurnIndicator->visible = false; }

private:
    Game_Battler& addUnit(Game_Unit& unit, int heroID, Game_Battler::Place place);

    Ref<Node> myBodies = add<Node>();
    Ref<Clip> myTurnIndicator = add<Clip>("mcBattleTurn");
    std::vector<Ref<Game_Battler>> arrUnits;
};
