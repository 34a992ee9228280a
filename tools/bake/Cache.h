#pragma once

#include "bake/Baker.h"

#include <optional>
#include <string>

/// Products by the digest of their recipe. Any number of bakes may share one at the same time.
class Cache {
public:
    explicit Cache(std::string folder) : myFolder(std::move(folder)) {}

    static std::string keyOf(const Job& job);

    /// The product without its bytes, which are in `file(key)`. A damaged entry counts as none.
    std::optional<Product> find(const std::string& key) const;
    void store(const std::string& key, const Product& product) const;

    std::string file(const std::string& key) const { return myFolder + "/" + key.substr(0, 2) + "/" + key.substr(2); }

private:
    std::string myFolder;
};
