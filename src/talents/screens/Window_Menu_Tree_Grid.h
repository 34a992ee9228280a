#pragma once

#include "talents/Game_Class_Level.h"
#include "talents/screens/Game_Grid_Node.h"
#include "ui/Window_Framed.h"

#include <vector>

class Window_Menu_Tree;
class Window_Stats;

/// One class-level as a path of nodes, along which the player looks ahead and spends skill points.
class Window_Menu_Tree_Grid : public Window_Framed {
public:
    Window_Menu_Tree_Grid(Window_Menu_Tree& overview, Game_Hero& hero, int tClass, int tLevel);

    void destroy() override;

private:
    void createGrid();
    void createArrows();
    void showProgress();
    void runDisplayTalent();
    void showOptions();
    void addPanel(Point place, std::string_view icon, const std::string& text);
    Window_Button& addPanelButton(Point place, std::string_view label);

    void browse(int step);
    void runLearnBack();
    void learnTalent(int option);

    void select(int index);
    void hideControls();
    /// Where the plane has to lie for the selected node to be in the middle of the view.
    Point planeOffset() const;
    void moveGrid(double seconds, Ease ease);
    void moveGridFast();

    Window_Menu_Tree& myWMT;
    Game_Class_Level myPath;
    int s_talent = 0;

    Ref<Node> layerGrid;
    Ref<Node> layerPanel;
    Ref<Node> layerArrows;
    Ref<Window_Stats> wStats;
    std::vector<Ref<Game_Grid_Node>> arrB;
    Handle moveX;
    Handle moveY;
};
