#pragma once

#include <string>
#include <vector>

struct BakeSettings {
    std::string assets;
    std::string library;
    std::string cache;
    std::string font; ///< the file that becomes "fontMain"
};

struct BakeReport {
    std::vector<std::string> problems; ///< each as "file:line: message"
    std::vector<std::string> made;     ///< the names of the assets that the cache did not have
};

/// Brings the library up to date with the assets. What is sound is baked even when other sources are broken.
BakeReport bake(const BakeSettings& settings);
