/*
 * Draws one class-level as a chain of nodes on a plane that slides so that the selected node is in
 * the middle, and lets the player learn the next node. Two positions matter: s_talent is the node
 * looked at, while myPath.learned() is the one that can be learned now. Browsing, returning and
 * learning all go through select() and then moveGrid(), whose end calls runDisplayTalent() to
 * build the panels for the new node. Learning also refreshes the SP in the overview window, and
 * closing refreshes its strip.
 */
#include "talents/screens/Window_Menu_Tree_Grid.h"

#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "talents/DB_Grid_Node.h"
#include "talents/DB_Talent.h"
#include "talents/screens/Window_Menu_Tree.h"
#include "ui/Window_Button_Icon.h"
#include "ui/Window_Stats.h"
#include "units/DB_Spells.h"

#include <algorithm>

namespace {

constexpr Point STATS = {576, 64};
/// Where the selected node's corner lies, so that its middle is the middle of the screen.
constexpr Point SELECTED_NODE = {368, 192};
// The arrows stand 96 to either side of the selected node's corner: 368 + 96 and 368 - 96.
constexpr Point NEXT_ARROW = {464, 192};
constexpr Point BACK_ARROW = {272, 192};
constexpr Point RETURN_BUTTON = {336, 96};
// One place for each option of a node, so optionsAt() may give at most two.
constexpr Point OPTION_PANELS[] = {{32, 64}, {32, 224}};
constexpr Point COMPLETE_PANEL = {288, 288};

// Within a panel.
constexpr Point PANEL_ICON = {0, 8};
constexpr Rect PANEL_TEXT = {64, 24, 192, 128};
constexpr Point PANEL_BUTTON = {48, 64};

constexpr Rgb PATH_COLOUR = 0x452f1a;
constexpr double PATH_WIDTH = 2;
constexpr double BROWSE_SECONDS = 0.3;
constexpr double ADVANCE_SECONDS = 1;

/// A node's name, icon and help line.
Game_Object describe(const Game_Talent& node) {
    // For a spell node, inc is the spell's id. It must be a known one, as value() is called
    // without a check.
    if (node.type == DB_Talent::T_SPELL)
        return DB_Spells::getSpell(node.inc).value();

    Game_Object look(DB_Talent::getStatName(node));
    look.setObjIcon(DB_Talent::getStatIcon(node));
    if (node.type == DB_Talent::T_CHOOSE)
        look.setDescription("Choose to learn: " + DB_Talent::getStatName(node.choose[0]) + " or " +
                            DB_Talent::getStatName(node.choose[1]) + ".");
    else
        look.setDescription("Learn: " + look.getName());
    return look;
}

} // namespace

Window_Menu_Tree_Grid::Window_Menu_Tree_Grid(Window_Menu_Tree& overview, Game_Hero& hero, int tClass, int tLevel)
    : Window_Framed(DB_Talent::getTitle(tClass, tLevel), &overview, false), myWMT(overview),
      myPath(hero, tClass, tLevel) {
    add<Clip>("bgGrid");
    const auto plane = add<Node>();
    layerGrid = plane->add<Node>();
    // The frame goes between the two layers, so that the grid slides beneath it and the panels lie
    // above it.
    plane->addChild(frame());
    layerPanel = plane->add<Node>();
    wStats = add<Window_Stats>(STATS.x, STATS.y);

    createGrid();
    createArrows();
    showProgress();
    // The grid and arrows must exist by now: planeOffset() reads a node from arrB, and
    // runDisplayTalent() shows layerArrows. The first placing is a plain moveTo(), without a
    // slide.
    select(myPath.learned());
    layerGrid->moveTo(planeOffset());
    runDisplayTalent();
    focus(true);
}

void Window_Menu_Tree_Grid::createGrid() {
    const std::span<const Point> layout = DB_Grid_Node::getLayout(myPath.getClass());
    // Added before the nodes so that the lines lie beneath them, though it is filled in the same
    // loop. The layout needs a point for each node of the path.
    const auto lines = layerGrid->add<Shape>();
    for (int i = 0; i < myPath.size(); ++i) {
        arrB.push_back(layerGrid->add<Game_Grid_Node>(i, layout[i], describe(myPath.getNodes()[i]).getObjIcon()));
        if (i > 0)
            lines->line(layout[i - 1] + Game_Grid_Node::CENTRE, layout[i] + Game_Grid_Node::CENTRE, PATH_WIDTH,
                        PATH_COLOUR);
    }
}

void Window_Menu_Tree_Grid::createArrows() {
    layerArrows = add<Node>();
    listen(*layerArrows->add<Window_Button_Icon>("iconNext", NEXT_ARROW.x, NEXT_ARROW.y), Pointer::Click,
           [this] { browse(+1); });
    listen(*layerArrows->add<Window_Button_Icon>("iconBack", BACK_ARROW.x, BACK_ARROW.y), Pointer::Click,
           [this] { browse(-1); });
}

void Window_Menu_Tree_Grid::showProgress() {
    wStats->showHeroStats(myPath.getHero());
    for (const auto& node : arrB)
        node->showProgress(myPath.learned());
}

void Window_Menu_Tree_Grid::runDisplayTalent() {
    // browse() leaves the old panels up during its slide, so they are cleared here.
    layerPanel->removeAllChildren();
    layerArrows->visible = true;
    showOptions();
    helpText().setText(describe(myPath.getNodes()[s_talent]).getDescription());

    // Has to be tested first: on a complete path learned() is past the last node, so the test
    // below would hold for each selection and offer RETURN. This branch, with its call to
    // awardMastery(), runs at every display of a complete path, on opening and after browsing too.
    if (myPath.isComplete()) {
        addPanel(COMPLETE_PANEL, DB_Talent::getTalentIcon(myPath.getClass()), "COMPLETE");
        listen(addPanelButton(COMPLETE_PANEL, "EXIT"), Pointer::Press, [this] { runExit(); });
        myPath.awardMastery();
    } else if (s_talent != myPath.learned()) {
        listen(*layerPanel->add<Window_Button>("RETURN", RETURN_BUTTON.x, RETURN_BUTTON.y), Pointer::Press,
               [this] { runLearnBack(); });
    }
}

void Window_Menu_Tree_Grid::showOptions() {
    const std::vector<Game_Talent> options = myPath.optionsAt(s_talent);
    for (int i = 0; i < std::ssize(options); ++i) {
        const Game_Object look = describe(options[i]);
        const std::string text = look.getName() + "\nSP: " + std::to_string(options[i].cost);
        addPanel(OPTION_PANELS[i], look.getObjIcon(), text);
        // Nodes behind or ahead show their options and costs without a button. canLearn() and
        // learn() take only the option, as they concern the current node.
        if (s_talent != myPath.learned())
            continue;
        Window_Button& bLearn = addPanelButton(OPTION_PANELS[i], "Learn");
        if (myPath.canLearn(i))
            listen(bLearn, Pointer::Press, [this, i] { learnTalent(i); });
        else
            bLearn.turnDisabled();
    }
}

void Window_Menu_Tree_Grid::addPanel(Point place, std::string_view icon, const std::string& text) {
    const auto panel = layerPanel->add<Picture>("fTreeClass", place.x, place.y);
    panel->add<Picture>(icon, PANEL_ICON.x, PANEL_ICON.y);
    panel->add<Window_Text>(text, PANEL_TEXT);
}

Window_Button& Window_Menu_Tree_Grid::addPanelButton(Point place, std::string_view label) {
    return *layerPanel->add<Window_Button>(label, place.x + PANEL_BUTTON.x, place.y + PANEL_BUTTON.y);
}

void Window_Menu_Tree_Grid::browse(int step) {
    // Steps from s_talent and not from what is in view, so two quick presses at node 4 lead to
    // node 6.
    select(s_talent + step);
    moveGridFast();
}

void Window_Menu_Tree_Grid::runLearnBack() {
    select(myPath.learned());
    hideControls();
    moveGridFast();
}

void Window_Menu_Tree_Grid::learnTalent(int option) {
    if (myPath.learn(option))
        add<Clip>("mcClassLogo");
    // learn() may have moved learned() on, so the node looks, the stats, the overview's SP and the
    // selection are all read after it.
    showProgress();
    myWMT.updateStats();
    select(myPath.learned());
    // Takes the buttons away for the whole slide, so no second press can learn another node. After
    // the last node the selection stays where it is, but the move still runs, because its end
    // brings the controls back.
    hideControls();
    moveGrid(ADVANCE_SECONDS, Ease::StrongInOut);
}

void Window_Menu_Tree_Grid::select(int index) {
    // With all of 12 nodes learned, learned() is 12 and the selection stays at 11. The path needs
    // at least one node, or the upper bound would fall below the lower.
    s_talent = std::clamp(index, 0, myPath.size() - 1);
}

// Whoever calls this must start a move afterwards, since runDisplayTalent() is what shows the
// arrows again.
void Window_Menu_Tree_Grid::hideControls() {
    layerPanel->removeAllChildren();
    layerArrows->visible = false;
}

Point Window_Menu_Tree_Grid::planeOffset() const {
    // Node positions are relative to layerGrid, so this holds in mid-slide too. A node at {500,
    // 300} gives {-132, -108}.
    return SELECTED_NODE - arrB[s_talent]->position();
}

void Window_Menu_Tree_Grid::moveGrid(double seconds, Ease ease) {
    // A move that is overtaken must not bring the panel back early.
    moveX.stop();
    moveY.stop();
    const Point to = planeOffset();
    moveY = tween(*layerGrid, &Node::y, layerGrid->y, to.y, seconds, ease);
    // Only one of the two equally long tweens carries the callback, so the panels are built once
    // for each move.
    moveX = tween(*layerGrid, &Node::x, layerGrid->x, to.x, seconds, ease).then([this] { runDisplayTalent(); });
}

void Window_Menu_Tree_Grid::moveGridFast() {
    moveGrid(BROWSE_SECONDS, Ease::RegularInOut);
}

void Window_Menu_Tree_Grid::destroy() {
    // Updates the learned counts on the strip, and false keeps the strip at the entry the player
    // came from.
    myWMT.setButtons(false);
    destroyBase();
}
