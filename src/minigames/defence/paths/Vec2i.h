#pragma once

/// A cell of a grid: its column and its row.
struct Vec2i {
    int x = 0;
    int y = 0;

    friend bool operator==(Vec2i, Vec2i) = default;
};
