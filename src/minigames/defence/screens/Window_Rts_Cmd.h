#pragma once

#include "ui/Window_Selection.h"

class Game_Rts_Field;
class Game_Rts_Tower;

/// The orders that a mercenary can be given, in a row beside it.
class Window_Rts_Cmd : public Window_Selection {
public:
    /// No button offers the sale.
    enum Value : int { NONE = -1, MOVE, UPGRADE, SELL, CANCEL };

    Window_Rts_Cmd(const Game_Rts_Tower& tower, const Game_Rts_Field& field);

private:
    void standBy(Point mercenary);
};
