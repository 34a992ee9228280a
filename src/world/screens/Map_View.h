#pragma once

#include "ui/Window_Text.h"
#include "world/screens/Game_Chibi.h"

#include <span>
#include <vector>

struct Game_Map_Node;

/// The world's picture with the open places, the quest markers and the party on it. It scrolls as a whole.
class Map_View : public Node {
public:
    /// It starts as the bare picture.
    Map_View();

    /// Shows the world as the party's quests have left it, with the party on a node.
    void createNodes(int partyNode);

    /// The party and its quests' markers. They scroll with the map, but the scene shows them above its buttons, so that
    /// no arrow or icon hides where to go.
    Node& markerLayer() const { return *layerMQ; }

    Point heroPosition() const { return hero->position(); }
    /// One frame of travel: diagonally until one axis is right, and then straight.
    void moveToPos(Point goal);
    /// Scrolls the party to the middle of the screen, and brings markers that would be out of sight to its edge.
    void centerHero();
    /// Keeps the name of each place clear of these parts of the screen: it goes below its place, else slides aside,
    /// else comes down onto the place's top, else slides further aside, wherever that is clear. Every other name goes
    /// back above its place.
    void keepNamesClearOf(std::span<const Rect> onScreen);

private:
    struct QuestMarker {
        Ref<Clip> clip;
        Point target;
    };

    void addNode(const Game_Map_Node& node);
    void addQuestMarkers();
    void addQuestMarker(std::string_view art, int node);
    /// Finds a name a place beside its own, above or below, clear of these and of the other places and names.
    void slideClear(Window_Text& name, std::span<const Rect> onScreen) const;

    Ref<Node> layerNode;
    Ref<Node> layerMQ = make<Node>();
    Ref<Game_Chibi> hero;
    std::vector<QuestMarker> myMarkers;
    std::vector<Ref<Window_Text>> myNames;
};
