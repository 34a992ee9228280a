/*
 * Builds the HUD and passes changes on to its parts. The track and the panels are always there;
 * the boss bar exists just when the field has a boss, so wBoss is tested before use.
 */
#include "battle/screens/Window_Battle_UI.h"

#include "battle/Battle_Field.h"
#include "runtime/display/Picture.h"

namespace {

constexpr double XPOS = 4;
constexpr double PANEL_PITCH = 200;
constexpr double HELP_Y = 416;
constexpr Rect HELP_TEXT = {32, 424, 576, 24};

} // namespace

Ref<Window_Text> Window_Battle_UI::addHelpLine(Node& window) {
    window.add<Picture>("fBattleHelp", 0, HELP_Y);
    return window.add<Window_Text>("", HELP_TEXT);
}

Window_Battle_UI::Window_Battle_UI(Battle_Field& field) : wTrack(add<Window_Battle_Track>(field)) {
    const double rowWidth = PANEL_PITCH * static_cast<double>(field.heroes().size());
    // Centres the row: three heroes take 600 pixels, and half of what the screen has left, plus 4,
    // is where the first panel starts.
    double panelX = XPOS + (Game_System::GAME_PIXEL_WIDTH - rowWidth) / 2;
    // The markers on the time track lie over the panels.
    for (const auto& hero : field.heroes()) {
        bChar.push_back(make<Window_Char_Small>(hero, panelX, 0));
        // The track is already a child, so inserting at 0, 1, 2 and so on puts the panels beneath
        // it in party order.
        addChildAt(*bChar.back(), bChar.size() - 1);
        panelX += PANEL_PITCH;
    }
    myHelpText = addHelpLine(*this);
    if (Game_Enemy* boss = field.boss())
        wBoss = add<Window_Battle_Boss>(*boss);
}

void Window_Battle_UI::refreshUI() {
    for (const auto& panel : bChar)
        panel->refreshHeroStats();
    if (wBoss)
        wBoss->refreshBossHP();
}

void Window_Battle_UI::charTurn(const Game_Unit& unit) {
    // Units are compared by address. An enemy matches no panel, so its turn switches them all off.
    for (const auto& panel : bChar)
        &panel->getHero() == &unit ? panel->turnMeh() : panel->turnOff();
}

void Window_Battle_UI::showNextForm(Game_Enemy& enemy) {
    wTrack->dressMarker(enemy);
    // An ordinary enemy that changes form gets a new marker but must not take over the boss's bar.
    if (wBoss && enemy.isBoss() != Game_Enemy::NORMAL)
        wBoss->assignBoss(enemy);
}
