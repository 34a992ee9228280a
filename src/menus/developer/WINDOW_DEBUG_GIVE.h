#pragma once

#include "ui/Window_Framed.h"
#include "world/MapIds.h"

#include <functional>
#include <string>

class Window_Field;

/// The developer's way through the game: it hands out anything, and completes quests at a click.
class WINDOW_DEBUG_GIVE : public Window_Framed {
public:
    /// Over the world map: the node that the party stands on, and how to have the map redrawn. In a dungeon, neither.
    explicit WINDOW_DEBUG_GIVE(int node = DB_Map::NO_NODE, std::function<void()> mapChanged = {});

private:
    void createButtons();
    static Window_Button& addCommand(Node& layer, std::string_view label, int column, int row,
                                     std::function<void()> action);
    Ref<Window_Field> addField(std::string_view label, int column, int row);
    void refreshStats(const std::string& report = {});
    void refreshCutscene();
    void refreshMap() const;

    void runMAP();
    void runGIVE();
    void simulate(const std::function<std::string()>& simulation);

    int myNode;
    std::function<void()> myMapChanged;
    Ref<Node> layerStats;
    Ref<Node> layerCutscenes;
    Ref<Window_Field> txtID;
    Ref<Window_Field> txtLevel;
    Ref<Window_Field> txtAchievement;
};
