/*
 * Shows a boss's name, HP and remaining forms. assignBoss switches to another form and refreshes
 * the display, while refreshBossHP alone follows changes in HP.
 */
#include "battle/screens/Window_Battle_Boss.h"

#include "ui/Game_Bar_Animate.h"
#include "units/Game_Enemy.h"

namespace {

constexpr Point BAR = {32, 400};
constexpr Point HEART = {32, 380};
constexpr Point NUMBER = {64, 380};
constexpr double NAME_Y = 380;
/// The name stops this short of the bar's right end.
constexpr double NAME_INSET = 16;
constexpr double NAME_HEIGHT = 24;
constexpr double GAP = 12;

} // namespace

Window_Battle_Boss::Window_Battle_Boss(Game_Enemy& boss)
    : mcBossHP(add<Clip>("mcBarBossHP", BAR.x, BAR.y)),
      txtBossHP(add<Window_Text>("", NUMBER.x, NUMBER.y, Window_Text::DOUBLE)),
      txtName(add<Window_Text>(boss.getUnitName(), BAR.x, NAME_Y, mcBossHP->width() - NAME_INSET, NAME_HEIGHT,
                               Window_Text::DOUBLERIGHT)),
      mcBossHeart(add<Clip>("mcStatusEnemyNext", HEART.x, HEART.y)) {
    takesPointer = false;
    // This must come before the name is fitted, because the room left for the name depends on the
    // width of the HP number it fills in.
    assignBoss(boss);
    // A long name would run into the HP number.
    txtName->shrinkToFit(BAR.x + mcBossHP->width() - NAME_INSET - NUMBER.x - txtBossHP->textWidth() - GAP);
}

/// The name is the first form's throughout.
void Window_Battle_Boss::assignBoss(Game_Enemy& boss) {
    myBoss = &boss;
    refreshBossHP();
    // A next form of -1 means that this one is the last.
    mcBossHeart->visible = boss.getNextForm() != -1;
}

void Window_Battle_Boss::refreshBossHP() {
    const int percent = myBoss->getHPPercent();
    txtBossHP->setText(std::to_string(myBoss->getHP()));
    // Frames count from 1, so 0 percent is frame 1 and 100 percent is frame 101.
    mcBossHP->gotoAndStop(percent + 1);
    // The change is animated from the bar's new end: at 40 percent, that is 0.4 of its width. No
    // change adds no animation.
    if (const double change = myBoss->getLastDamageTaken(); change != 0)
        add<Game_Bar_Animate>(change, percent * mcBossHP->width() / 100, BAR.x, BAR.y, true);
}
