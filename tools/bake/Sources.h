#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The files of the assets folder, named relative to it.
class Sources {
public:
    explicit Sources(std::string folder);

    /// Those at any depth under `folder` that end in `ending`, sorted: list("music", ".abc").
    std::vector<std::string> list(std::string_view folder, std::string_view ending) const;

    bool has(const std::string& file) const;
    std::string read(const std::string& file) const;

    /// The full path, for another program to read.
    std::string path(const std::string& file) const { return myFolder + "/" + file; }

private:
    std::string myFolder;
    std::vector<std::string> myFiles;
};
