/*
 * Builds the buttons around the party for one node and notes in myCovered which parts of the
 * screen they take, so that the map can keep its names clear of them. Which buttons appear depends
 * on the node's type, its open neighbours and the party's progress. The node tables below decide
 * the difficulty badge and whether hard mode is offered. Nothing is updated later: a change to the
 * open nodes needs a new window.
 */
#include "world/screens/Window_Map_Action.h"

#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Shape.h"
#include "ui/Window_Button_Icon.h"
#include "world/DB_Map.h"

#include <span>

namespace {

using enum DB_Map::Id;
using enum Window_Map_Action::Action;

// Alone, ENTER sits midway between the places of the pair: 336 lies halfway from 272 to 400.
constexpr Point ENTER_ALONE = {336, 384};
constexpr Point ENTER_BESIDE_HARD = {272, 384};
constexpr Point ENTER_HARD = {400, 384};
constexpr Point BADGE = {400, 64};
constexpr Rect ARROW_REACH = {0, 0, Window_Button::HEIGHT, Window_Button::HEIGHT};
/// What the arrow's art covers of its button, shadow and all.
constexpr Rect ARROW_DISC = {10, 10, 44, 46};

struct IconButton {
    Window_Map_Action::Action action;
    std::string_view icon;
    Point at;
};

/// They frame the party, which is always in the middle of the screen. Each is a small disc in a button of the usual
/// size, since the next place often lies right beneath it.
constexpr IconButton arrows[] = {
    {UP, "map-go-up", {368, 96}},
    {DOWN, "map-go-down", {368, 288}},
    {LEFT, "map-go-left", {272, 192}},
    {RIGHT, "map-go-right", {464, 192}},
};

constexpr IconButton menus[] = {
    {OPTION, "iconSettings", {736, 256}},
    {SAVE, "iconSave", {736, 320}},
    {MENU, "iconBag", {736, 384}},
};

// The four tables are levels 1 to 4 by their order in getDungeonDifficulty(). A node belongs in
// one at most, as the first match wins.
constexpr int difficulty1[] = {
    CH1_FOREST1, CH1_FOREST2, CH1_CAVE1,  CH1_BEACH1, CH1_PLAINS1, CH1_BRIDGE1,
    CH1_TOWER1,  CH1_RUINS1,  CH1_RIVER1, OP1,        EX_1,        EX_2,
};
constexpr int difficulty2[] = {
    CH2_VALLEY1, CH2_MINE1, CH2_DESERT1, CH2_TOMB1, CH2_TOMB2, CH2_CAVE1, CH2_TUNNEL1, OP2, LOSTTOMB, EX_3, EX_4, EX_5,
};
constexpr int difficulty3[] = {
    CH3_CAVE1,  CH3_BARRENS1, CH3_SWAMP1, CH3_DEADFOREST1, CH3_SWAMP2, CH3_NECRO1,
    CH3_SWAMP3, CH3_SEWER1,   CH3_RIVER1, CH3_BRIDGE1,     OP3,        ANCIENTTUNNEL,
};
constexpr int difficulty4[] = {
    CH4_TOWER1,  CH4_FOREST1, CH4_VALLEY1,  CH4_MOUNTAIN1, CH4_RIVER1,   CH4_CLIFF1,     CH4_FOREST2,  CH4_TOWER2,
    CH4_LAVA1,   CH4_PLAINS1, CH5_ICECAVE1, CH5_SNOW1,     CH5_ICECAVE2, CH5_ICEFOREST1, CH5_ICEFORT1, CH5_ICEFOREST2,
    CH5_FLYING1, CH5_ABYSS1,  OP4,          ARIEA,         DARKWOOD,     FLAKE,
};

/// These are as hard as they get, and have no hard mode.
constexpr int endDungeons[] = {
    OP1,  OP2,  OP3,  OP4,  ARIEA, DARKWOOD, LOSTTOMB, ANCIENTTUNNEL, FLAKE,   ARENA,
    EX_1, EX_2, EX_3, EX_4, EX_5,  KOOHII1,  KOOHII2,  KOOHII3,       KOOHII4,
};

bool isOpen(int node) {
    // isNode() has to come first: a missing neighbour is NO_NODE, which must not be used as an
    // index.
    return DB_Map::isNode(node) && party().getMapNodes()[node];
}

} // namespace

Window_Map_Action::Window_Map_Action(const Game_Map_Node& node) {
    const auto addIconButton = [this](const IconButton& button) -> Window_Button& {
        return createCustom(*make<Window_Button_Icon>(button.icon, button.at.x, button.at.y), button.action);
    };

    addEnterButtons(node);
    for (const IconButton& arrow : arrows) {
        if (!isOpen(neighbour(node, arrow.action)))
            continue;
        Window_Button& button = addIconButton(arrow);
        button.removeBG();
        // With the background removed, this fully transparent square keeps the whole button open
        // to the pointer and not just the small disc.
        button.add<Shape>(ARROW_REACH, 0x000000, 0);
        // Only the disc counts as covered, so names may come close to it: UP at (368, 96) covers
        // 44 by 46 from (378, 106).
        myCovered.push_back(
            {arrow.at.x + ARROW_DISC.x, arrow.at.y + ARROW_DISC.y, ARROW_DISC.width, ARROW_DISC.height});
    }
    for (const IconButton& menu : menus) {
        addIconButton(menu);
        myCovered.push_back({menu.at.x, menu.at.y, Window_Button::HEIGHT, Window_Button::HEIGHT});
    }
    if (Game_System::SYS_ISDEBUG) {
        createCustom(*make<Window_Button>("DEBUG", 0, 0, Window_Button::SMALL), DEBUG);
        createCustom(*make<Window_Button>("DEBUG", Game_System::GAME_BUTTON_MIN, 0, Window_Button::SMALL), DEBUG2);
    }
}

void Window_Map_Action::addEnterButtons(const Game_Map_Node& node) {
    const bool isPostGameDungeon = node.type == Game_Map_Node::DUNGEON && party().isQuestComplete(DB_Events::MQ6_OP1);
    // Hard mode needs a dungeon, the finished quest and a node outside endDungeons. After that
    // quest CH1_CAVE1 gets both buttons and badge 1, while OP1, which is in both tables, gets
    // badge 1 but a single ENTER.
    const bool offersHardMode = isPostGameDungeon && !hasId(endDungeons, node.id);

    addLabelled("ENTER", offersHardMode ? ENTER_BESIDE_HARD : ENTER_ALONE, ENTER);
    if (offersHardMode)
        addLabelled("[X]ENTER", ENTER_HARD, ENTERHARD).setDescription("HARD MODE");
    if (const int difficulty = getDungeonDifficulty(node.id); isPostGameDungeon && difficulty != NO_DIFFICULTY) {
        const auto badge = add<Clip>("mcExDifficulty" + std::to_string(difficulty), BADGE.x, BADGE.y);
        // The bounds are relative to the badge's own origin, so its place is added to get screen
        // coordinates.
        const Rect drawn = badge->bounds();
        myCovered.push_back({BADGE.x + drawn.x, BADGE.y + drawn.y, drawn.width, drawn.height});
    }
}

Window_Button& Window_Map_Action::addLabelled(std::string_view label, Point at, Action action) {
    // Counts a labelled button as two button heights wide and one high.
    myCovered.push_back({at.x, at.y, 2 * Window_Button::HEIGHT, Window_Button::HEIGHT});
    return createCustom(*make<Window_Button>(label, at.x, at.y), action);
}

int Window_Map_Action::neighbour(const Game_Map_Node& node, int arrow) {
    switch (arrow) {
    case UP: return node.up;
    case DOWN: return node.down;
    case LEFT: return node.left;
    case RIGHT: return node.right;
    // Also answers for actions that are no arrows, so callers must be ready for NO_NODE.
    default: return DB_Map::NO_NODE;
    }
}

int Window_Map_Action::getDungeonDifficulty(int node) {
    constexpr std::span<const int> byDifficulty[] = {difficulty1, difficulty2, difficulty3, difficulty4};
    for (int level = 0; level < std::ssize(byDifficulty); ++level)
        if (hasId(byDifficulty[level], node))
            return level + 1;
    return NO_DIFFICULTY;
}
