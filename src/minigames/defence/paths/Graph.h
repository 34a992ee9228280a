#pragma once

#include <vector>

/// What AStar searches: nodes numbered from 0, and the steps between them.
class Graph {
public:
    virtual ~Graph() = default;

    virtual int size() const = 0;
    virtual std::vector<int> getNeighbors(int node) const = 0;
    /// Serves both as the cost of a step and as the estimate of what is left.
    virtual double distance(int a, int b) const = 0;
};
