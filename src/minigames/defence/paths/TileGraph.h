#pragma once

#include "minigames/defence/paths/Graph.h"
#include "minigames/defence/paths/Vec2i.h"

struct TileNode : Vec2i {
    bool walkable = true;
};

/// A grid of open and blocked cells, numbered column by column. A step goes to any of the eight neighbours, but never
/// cuts a blocked corner.
class TileGraph : public Graph {
public:
    explicit TileGraph(int width = 40, int height = 40);

    int getWidth() const { return w; }
    int getHeight() const { return h; }
    int getTileIndex(int x, int y) const { return x * h + y; }
    const TileNode& getTile(int index) const { return myNodes[index]; }
    std::vector<Vec2i> getNodes(const std::vector<int>& indices) const;

    void setWalkable(int x, int y, bool open) { myNodes[getTileIndex(x, y)].walkable = open; }
    /// False outside the grid.
    bool isWalkable(int x, int y) const;

    int size() const override { return w * h; }
    std::vector<int> getNeighbors(int node) const override;
    double distance(int a, int b) const override;

private:
    int w;
    int h;
    std::vector<TileNode> myNodes;
};
