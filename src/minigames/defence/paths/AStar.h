#pragma once

#include "minigames/defence/paths/Graph.h"

/// The shortest way across a graph.
class AStar {
public:
    /// The graph has to outlive the search.
    explicit AStar(const Graph& graph) : myGraph(graph) {}

    /// The nodes from the goal back to the one after the start. A goal out of reach gives the way to the node nearest
    /// to it, and an empty list means that there is no step to take.
    std::vector<int> solve(int start, int goal);

private:
    struct Visit {
        enum State { UNSEEN, OPEN, CLOSED } state = UNSEEN;
        double g = 0; ///< the cost from the start
        double h = 0; ///< the estimate to the goal
        int parent = -1;

        double f() const { return g + h; }
    };

    void expand(int node, int goal);
    std::vector<int> pathTo(int node) const;

    const Graph& myGraph;
    std::vector<Visit> myVisits;
    std::vector<int> myOpen;
};
