/*
 * Builds the whole page of one enemy in the constructor and afterwards only switches between two
 * halves of it. The title, the figure and the optional count stay in view, while stats and
 * resistances are drawn into two layers that share the same space. The page buttons set both
 * layers together, so exactly one is visible, at first the stats. The window keeps no reference to
 * the enemy, so a caller may pass a local one.
 */
#include "menus/Window_Bestiary_Entry.h"

#include "core/AchievementIds.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Button.h"
#include "units/DB_Spells.h"
#include "units/Game_Enemy.h"

#include <algorithm>
#include <limits>

namespace {

constexpr Point TITLE = {32, 32};
constexpr Point FIGURE = {104, 176};
/// Around FIGURE. The largest bosses are shrunk to stay inside it.
constexpr Rect FIGURE_ROOM = {-92, -108, 176, 226};
constexpr Point COLLECTION = {32, 304};
constexpr Point STATS_BUTTON = {256, 256};
constexpr Point RESIST_BUTTON = {320, 256};

constexpr Rect TABLE = {192, 64, 80, 160};
constexpr Point SKILLS = {304, 64};
// 256 - 64 leaves a height of 192 for the skills above the page buttons.
constexpr double SKILLS_ROOM = STATS_BUTTON.y - SKILLS.y;
constexpr Point STRONG = {304, 64};
constexpr Point RESISTS = {304, 160};
constexpr double ICONS_DROP = 32;
constexpr double ICON_PITCH = 24;
constexpr int ICONS_PER_ROW = 4;

constexpr double STRONG_FROM = 75;
constexpr double RESISTS_FROM = 50;

/// Labels at the left and, from the third line on, their values at the right.
void addTable(Node& page, std::string_view labels, const std::string& values) {
    page.add<Window_Text>(labels, TABLE.x, TABLE.y);
    // The two line breaks skip the heading and the blank line under it. Labels and values are
    // separate texts, so a new label needs its value at the same place in the order.
    page.add<Window_Text>("\n\n" + values, TABLE, Window_Text::RIGHT);
}

void writeStats(Node& page, const Game_Enemy& enemy) {
    std::string values;
    for (const int stat : {enemy.getMAXHP(), enemy.getAttack(), enemy.getMagic(), enemy.getSpeed()})
        values += std::to_string(stat) + "\n";
    addTable(page, "STATS:\n\nHP\nATK\nMAG\nSPD", values);

    std::string skills = "SKILLS:\n";
    // The plain attack is left out. A move whose spell is not found adds the name of a default
    // Game_Spell instead of failing.
    for (const Game_Enemy_Move& move : enemy.getMoves())
        if (move.spellNum() != DB_Spells::M_ATTACK)
            skills += "\n" + DB_Spells::getSpell(move.spellNum()).value_or(Game_Spell()).getName();
    const auto list = page.add<Window_Text>(skills, SKILLS.x, SKILLS.y);
    // A long list is shrunk to fit, but a short one is not enlarged: a height of 256 gives 192 /
    // 256 = 0.75, and 192 or less gives 1.
    list->setScale(std::min(1.0, SKILLS_ROOM / list->height()));
}

// Draws the icons of the ailments whose resistance is at least `from` and less than `below`. As
// the upper end is left out, a resistance of 75 appears under STRONG and not again under RESIST.
void addAilments(Node& page, const Game_Enemy& enemy, std::string_view heading, Point place, double from,
                 double below) {
    page.add<Window_Text>(heading, place.x, place.y);
    int shown = 0;
    for (int nerf = 0; nerf < DB_StatusEffects::NUM_NERF; ++nerf) {
        if (const double resist = enemy.getStatusResists()[nerf]; resist < from || resist >= below)
            continue;
        // The place depends on the icons drawn so far, so ailments that are passed over leave no
        // gap. The sixth icon has shown = 5 and goes to row 1, column 1, which is 24 to the right
        // and 32 + 24 = 56 down. The row must be worked out before shown++ changes the count.
        const int row = shown / ICONS_PER_ROW;
        const int column = shown++ % ICONS_PER_ROW;
        page.add<Picture>(DB_StatusEffects::getNerfIcon(nerf), place.x + ICON_PITCH * column,
                          place.y + ICONS_DROP + ICON_PITCH * row);
    }
}

void writeResists(Node& page, const Game_Enemy& enemy) {
    using namespace DB_Element;
    std::string values;
    for (const int element : {FIRE, WATER, EARTH, WIND, PHYSICAL})
        values += std::to_string(static_cast<int>(enemy.getElementResists()[element])) + "%\n";
    addTable(page, "ELEMENT:\n\nFIRE\nWATER\nEARTH\nWIND\nPHYS\n\n", values);
    addAilments(page, enemy, "STRONG VS: (75%+)", STRONG, STRONG_FROM, std::numeric_limits<double>::infinity());
    addAilments(page, enemy, "RESIST VS: (50%+)", RESISTS, RESISTS_FROM, STRONG_FROM);
}

} // namespace

Window_Bestiary_Entry::Window_Bestiary_Entry(std::string_view title, const Game_Enemy& enemy, bool counted) {
    add<Picture>("bestiary-plate");
    add<Window_Text>(title, TITLE.x, TITLE.y, Window_Text::DOUBLE);
    addFigure(enemy.getBattlerGraphic());
    if (counted)
        add<Window_Text>(
            "Collection: " + std::to_string(Game_System::getAchievementCount(DB_Achievements::ACH_BESTIARY)) + "/" +
                std::to_string(DB_Achievements::ACH_BESTIARY_MAX),
            COLLECTION.x, COLLECTION.y);

    layerStats = add<Node>();
    writeStats(*layerStats, enemy);
    layerResist = add<Node>();
    writeResists(*layerResist, enemy);
    layerResist->visible = false;
    addPageButton("Stats", STATS_BUTTON, true);
    addPageButton("Resist", RESIST_BUTTON, false);
}

void Window_Bestiary_Entry::addFigure(std::string_view battler) {
    const auto figure = add<Clip>(battler, FIGURE.x, FIGURE.y);
    const Rect body = figure->bounds();
    // Each ratio compares an edge of the figure with the same edge of the room, both measured from
    // the figure's origin. A top at -162 against -108 gives 1.5, and the scale 1 / 1.5 brings it
    // back to -108. The largest ratio decides, so that all four edges fit, and the 1.0 keeps small
    // figures at their own size.
    const double overreach = std::max({1.0, body.x / FIGURE_ROOM.x, body.right() / FIGURE_ROOM.right(),
                                       body.y / FIGURE_ROOM.y, body.bottom() / FIGURE_ROOM.bottom()});
    figure->setScale(1 / overreach);
}

void Window_Bestiary_Entry::addPageButton(std::string_view label, Point place, bool stats) {
    listen(*add<Window_Button>(label, place.x, place.y, Window_Button::SMALL), Pointer::Click, [this, stats] {
        layerStats->visible = stats;
        layerResist->visible = !stats;
    });
}
