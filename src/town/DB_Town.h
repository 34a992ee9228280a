#pragma once

#include <string_view>

/// How a town looks and sounds. Pictures and tunes go by library name.
struct Game_Town {
    int id;
    std::string_view title;
    std::string_view picture;
    std::string_view music = "musTown";

    std::string_view tavernTitle = "Tavern";
    std::string_view tavernPicture = "sprTavern";
    /// Empty where the town's own tune plays on inside.
    std::string_view tavernMusic = "musTavern";
};

namespace DB_Town {

/// A node that is no town looks like the small town, with a plain tavern.
Game_Town getTown(int node);

} // namespace DB_Town
