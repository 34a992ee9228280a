/*
 * Fills the library's folder in two steps: stock() puts products on their shelves and notes them
 * in the contents, then close() writes the index and removes files that stock() did not note. Keys
 * and products are worked out in parallel, but shelving runs on one thread, because the owners,
 * files and contents have no lock.
 */
#include "bake/Shelves.h"

#include "bake/Files.h"
#include "bake/Text.h"
#include "runtime/Parallel.h"

#include <filesystem>

namespace {

constexpr const char* SHELVES[] = {"pictures/", "sounds/", "files/"};

// Each overload pairs an asset type's folder with the list in the index that its assets join.
auto shelfFor(const PictureAsset&) {
    return std::pair(SHELVES[0], &LibraryContents::pictures);
}

auto shelfFor(const SoundAsset&) {
    return std::pair(SHELVES[1], &LibraryContents::sounds);
}

auto shelfFor(const FileAsset&) {
    return std::pair(SHELVES[2], &LibraryContents::files);
}

/// A name becomes a path, which must stay on its shelf.
void checkName(const Job& job) {
    // The added slashes let two searches catch every case: "" gives "//", and "../x" gives
    // "/../x/", which holds "/.".
    const std::string path = "/" + job.name + "/";
    if (path.find("/.") != std::string::npos || path.find("//") != std::string::npos)
        throw SourceError(job.place, Text::quoted(job.name) + " cannot be the name of an asset");
}

/// The jobs that have one recipe.
struct Batch {
    std::string key;
    const Job* job = nullptr;
    std::optional<Product> product;
    bool made = false;
};

} // namespace

std::vector<std::string> Shelves::stock(const std::vector<Job>& jobs, Problems& problems) {
    std::vector<std::string> keys(jobs.size());
    inParallel(jobs.size(), [&](std::size_t i) { keys[i] = Cache::keyOf(jobs[i]); });

    std::vector<Batch> batches;
    // The views point into `keys`, which must not change size from here on.
    std::map<std::string_view, std::size_t> batchOfKey;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Recipes A, B, A give batches 0 and 1; the third emplace fails, and that job shares batch
        // 0.
        if (batchOfKey.emplace(keys[i], batches.size()).second)
            batches.push_back({keys[i], &jobs[i]});
    }

    inParallel(batches.size(), [&](std::size_t i) {
        Batch& batch = batches[i];
        // A failure is noted once, at the batch's first job. The product stays empty, so none of
        // the batch's jobs is shelved.
        problems.attempt(batch.job->place, [&] {
            batch.product = myCache.find(batch.key);
            if (batch.product)
                return;
            Product product = batch.job->make();
            myCache.store(batch.key, product);
            // Leaves out the bytes, which now lie in the cache for shelve() to link.
            batch.product = {std::move(product.asset), product.extension};
            batch.made = true;
        });
    });

    std::vector<std::string> made;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const Batch& batch = batches[batchOfKey[keys[i]]];
        if (batch.product)
            problems.attempt(jobs[i].place, [&] { shelve(jobs[i], *batch.product, myCache.file(batch.key)); });
        if (batch.made)
            made.push_back(jobs[i].name);
    }
    return made;
}

void Shelves::shelve(const Job& job, const Product& product, const std::string& cached) {
    checkName(job);
    std::visit([&](const auto& asset) { shelve(job, asset, product.extension, cached); }, product.asset);
}

// Takes the asset by value, since jobs sharing a product each put their own name and file in it.
template <class Asset>
void Shelves::shelve(const Job& job, Asset asset, const std::string& extension, const std::string& cached) {
    const auto [shelf, assets] = shelfFor(asset);
    // The shelf is part of the key, so a picture and a sound may share a name.
    if (const auto [owner, isNew] = myOwners.emplace(shelf + job.name, job.place); !isNew)
        throw SourceError(job.place, Text::quoted(job.name) + " is already made at " + owner->second.text());
    asset.name = job.name;
    if (!extension.empty()) {
        asset.file = shelf + job.name + extension;
        Files::mirror(cached, myFolder + "/" + asset.file);
        myFiles.insert(asset.file);
    }
    (myContents.*assets).push_back(std::move(asset));
}

void Shelves::close(std::vector<ClipAsset> clips) {
    myContents.clips = std::move(clips);
    std::filesystem::create_directories(myFolder);
    Library::writeIndex(myFolder, myContents);
    for (const char* shelf : SHELVES) {
        for (const std::string& name : Files::list(myFolder + "/" + shelf)) {
            // A job that failed this time noted no file, so its product from an earlier bake goes
            // as well.
            if (myFiles.contains(shelf + name))
                continue;
            const std::filesystem::path stale = myFolder + "/" + shelf + name;
            std::filesystem::remove(stale);
            if (std::filesystem::is_empty(stale.parent_path()))
                std::filesystem::remove(stale.parent_path());
        }
    }
}
