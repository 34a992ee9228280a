#pragma once

#include "runtime/display/Clip.h"
#include "ui/Window_Text.h"

class Game_Enemy;

/// A boss's name and long HP bar. A heart shows that another form is still to come.
class Window_Battle_Boss : public Node {
public:
    explicit Window_Battle_Boss(Game_Enemy& boss);

    void assignBoss(Game_Enemy& boss);
    void refreshBossHP();

private:
    Game_Enemy* myBoss = nullptr;
    Ref<Clip> mcBossHP;
    Ref<Window_Text> txtBossHP;
    Ref<Window_Text> txtName;
    Ref<Clip> mcBossHeart;
};
