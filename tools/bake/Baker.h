#pragma once

#include "bake/Problems.h"
#include "bake/Sources.h"
#include "runtime/library/Library.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

/// One baked asset and its file. The bake fills in the asset's `name` and `file`.
struct Product {
    std::variant<PictureAsset, SoundAsset, FileAsset> asset;
    std::string extension; ///< such as ".ogg"; empty when there is no file
    std::string bytes;
};

/// The making of one asset, which happens only when the cache does not know its recipe.
struct Job {
    std::string name;
    Place place;
    /// All that the product depends on: a version such as "music 1", to be raised whenever the code that makes it
    /// changes, and the source text. Jobs with equal recipes share one product.
    std::string recipe;
    /// Runs on any thread, beside other jobs. It may throw; see Problems::attempt.
    std::function<Product()> make;
};

/// Bakes one kind of source. A new kind joins the list in Bake.cpp.
class Baker {
public:
    virtual ~Baker() = default;

    /// Reads this kind's sources. It runs whenever any source has changed, so slow work belongs in the jobs.
    virtual std::vector<Job> plan(const Sources& sources, Problems& problems) = 0;

    /// Looks over the finished library, for instance for the names that the sources refer to.
    virtual void check(const Library& /*library*/, Problems& /*problems*/) {}
};
