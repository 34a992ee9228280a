#pragma once

#include "bake/Cache.h"

#include <map>
#include <string>
#include <vector>

/// The library's folder while it is being filled. Files are named after their assets: pictures/NAME.png.
class Shelves {
public:
    Shelves(std::string folder, Cache cache) : myFolder(std::move(folder)), myCache(std::move(cache)) {}

    /// Puts each job's product in place, and answers the names of those that had to be made.
    std::vector<std::string> stock(const std::vector<Job>& jobs, Problems& problems);

    /// Writes the index, and clears away the files that are no longer in it.
    void close(std::vector<ClipAsset> clips);

private:
    void shelve(const Job& job, const Product& product, const std::string& cached);

    template <class Asset>
    void shelve(const Job& job, Asset asset, const std::string& extension, const std::string& cached);

    std::string myFolder;
    Cache myCache;
    LibraryContents myContents;
    std::map<std::string, Place> myOwners; ///< by shelf and name
    std::set<std::string> myFiles;
};
