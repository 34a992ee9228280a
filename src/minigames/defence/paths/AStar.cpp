/*
 * Searches a graph by always expanding the open node with the lowest cost so far plus estimate.
 * expand records each node's parent, and pathTo follows these back from the end, leaving out the
 * start.
 */
#include "minigames/defence/paths/AStar.h"

#include <algorithm>

std::vector<int> AStar::solve(int start, int goal) {
    myVisits.assign(myGraph.size(), {});
    myVisits[start] = {.state = Visit::OPEN, .h = myGraph.distance(start, goal)};
    myOpen = {start};

    int nearest = start;
    while (!myOpen.empty()) {
        const auto best = std::ranges::min_element(myOpen, {}, [this](int node) { return myVisits[node].f(); });
        const int node = *best;
        if (node == goal)
            return pathTo(goal);
        myOpen.erase(best);
        // Remembers the expanded node with the smallest estimate, for when the open list runs dry
        // before the goal.
        if (myVisits[node].h < myVisits[nearest].h)
            nearest = node;
        expand(node, goal);
    }
    return pathTo(nearest);
}

void AStar::expand(int node, int goal) {
    myVisits[node].state = Visit::CLOSED;
    for (const int neighbour : myGraph.getNeighbors(node)) {
        Visit& visit = myVisits[neighbour];
        const double cost = myVisits[node].g + myGraph.distance(node, neighbour);
        // Closed nodes are never reopened, so a shortest way relies on an estimate that drops by
        // no more than a step costs.
        if (visit.state == Visit::CLOSED || (visit.state == Visit::OPEN && cost >= visit.g))
            continue;
        // A node that is already open is only updated below, which keeps it in the list once.
        if (visit.state == Visit::UNSEEN)
            myOpen.push_back(neighbour);
        visit = {.state = Visit::OPEN, .g = cost, .h = myGraph.distance(neighbour, goal), .parent = node};
    }
}

std::vector<int> AStar::pathTo(int node) const {
    std::vector<int> path;
    for (; myVisits[node].parent != -1; node = myVisits[node].parent)
        path.push_back(node);
    return path;
}
