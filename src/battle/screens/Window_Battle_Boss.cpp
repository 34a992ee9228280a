#include "battle/screens/Window_Battle_Boss.h"

#include "ui/Game_Bar_Animate.h"
#include "units/Game_Enemy.h"

namespace {

constexpr Point BAR = {32, 400};
constexpr Point HEART = {32, 374};
constexpr Point NUMBER = {58, 372};
constexpr double NAME_HEIGHT = 28;
constexpr double GAP = 12;

} // namespace

Window_Battle_Boss::Window_Battle_Boss(Game_Enemy& boss)
    : mcBossHP(add<Clip>("mcBarBossHP", BAR.x, BAR.y)),
      txtBossHP(add<Window_Text>("", NUMBER.x, NUMBER.y, Window_Text::DOUBLE)),
      txtName(add<Window_Text>("", BAR.x, NUMBER.y, mcBossHP->width(), NAME_HEIGHT)),
      mcBossHeart(add<Clip>("mcStatusEnemyNext", HEART.x, HEART.y)) {
    takesPointer = false;
    assignBoss(boss);
}

void Window_Battle_Boss::assignBoss(Game_Enemy& boss) {
    myBoss = &boss;
    refreshBossHP();
    mcBossHeart->visible = boss.getNextForm() != -1;
    txtName->setFormat(Window_Text::DOUBLERIGHT);
    txtName->setText(boss.getUnitName());
    txtName->shrinkToFit(BAR.x + mcBossHP->width() - NUMBER.x - txtBossHP->textWidth() - GAP);
}

void Window_Battle_Boss::refreshBossHP() {
    const int percent = myBoss->getHPPercent();
    txtBossHP->setText(std::to_string(myBoss->getHP()));
    mcBossHP->gotoAndStop(percent + 1);
    if (const double change = myBoss->getLastDamageTaken(); change != 0)
        add<Game_Bar_Animate>(change, percent * mcBossHP->width() / 100, BAR.x, BAR.y, true);
}
