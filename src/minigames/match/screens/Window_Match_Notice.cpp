/*
 * Builds the panels that a stage shows outside a match. The base lays out the scenery, the panel
 * and its two texts; the derived windows then add to myPanel, which must exist by then and does,
 * since the base constructor runs first.
 */
#include "minigames/match/screens/Window_Match_Notice.h"

#include "minigames/match/Game_DefEnemy.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Button.h"

namespace {
// The only position here that belongs to the window itself; the ones below are given to children
// of the panel.
constexpr Point PANEL = {144, 64};
constexpr Rect TITLE = {0, 64, 512, 32};
constexpr Rect MESSAGE = {0, 96, 512, 48};
constexpr Point START_BUTTON = {160, 160};
constexpr Point SIGN = {256, 290};
/// By tier, the boss last.
constexpr Point LINE_UP[DB_Match::BOSS_TIER] = {{56, 270}, {112, 270}, {168, 270}, {430, 252}};
} // namespace

Window_Match_Notice::Window_Match_Notice(int level, std::string_view message) {
    add<Clip>(DB_Match::getPlace(level));
    myPanel = add<Picture>("fMenuStatus", PANEL.x, PANEL.y);
    myPanel->add<Picture>("match-menu-trim");
    myPanel->add<Window_Text>(DB_Match::getName(level), TITLE, Window_Text::DOUBLECENTER);
    myPanel->add<Window_Text>(message, MESSAGE, Window_Text::CENTER);
}

Window_Match_Closed::Window_Match_Closed(int level) : Window_Match_Notice(level, DB_Match::getClosedMessage(level)) {
    myPanel->add<Picture>("match-closed-gate", SIGN.x, SIGN.y);
}

Window_Match_Menu::Window_Match_Menu(int level, std::function<void()> start)
    : Window_Match_Notice(level,
                          "Match 3 or more elements horizontally or vertially.\nDon't let the enemies reach you.") {
    // Tiers count from 1 and LINE_UP from 0, so tier 1 stands at {56, 270}.
    for (int tier = 1; tier <= DB_Match::BOSS_TIER; ++tier) {
        // The enemy is created only to learn which clip its kind uses.
        const Game_DefEnemy enemy = DB_Match::createEnemy(DB_Match::getLevelTier(level, tier));
        myPanel->add<Clip>(enemy.kind->clip)->moveTo(LINE_UP[tier - 1]);
    }
    listen(*myPanel->add<Window_Button>("Start", START_BUTTON.x, START_BUTTON.y, Window_Button::LARGE), Pointer::Click,
           std::move(start));
}
