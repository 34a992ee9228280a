#pragma once

#include "minigames/defence/DB_Rts.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Text.h"

/// Describes the mercenary that has been chosen on the hiring bar.
class Window_Rts_Tower_Info : public Picture {
public:
    Window_Rts_Tower_Info() : Picture("fRtsTowerInfoFrame") {}

    void updateTower(int id) { txtInfo->setText(DB_Rts::getTowerInfo(id)); }

private:
    static constexpr Point TEXT = {16, 8};

    Ref<Window_Text> txtInfo = add<Window_Text>("", TEXT.x, TEXT.y);
};
