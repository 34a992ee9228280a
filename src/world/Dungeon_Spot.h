#pragma once

/// Where in a dungeon the party stands. Unless told more, it is arriving from the world map.
struct Dungeon_Spot {
    // In place of a cell's column and row.
    static constexpr int CELLSTART = -1;
    static constexpr int CELLEND = -2;
    static constexpr int CELLWARP = -3;
    /// In place of the hero's position: in front of the room's door.
    static constexpr int HEROSTART = -1;

    int dungeon = -1;
    int floor = 1;
    int cellX = CELLSTART;
    int cellY = CELLSTART;
    int heroX = HEROSTART;
    int heroY = HEROSTART;

    friend bool operator==(const Dungeon_Spot&, const Dungeon_Spot&) = default;
};
