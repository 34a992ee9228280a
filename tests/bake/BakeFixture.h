#pragma once

#include "bake/Bake.h"
#include "bake/Files.h"
#include "common/TemporaryFolder.h"
#include "runtime/library/Library.h"

#include <gtest/gtest.h>

#include <optional>

using Names = std::vector<std::string>;

/// A small assets folder of a test's own, with its library and its cache.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() {
        Files::write(folder / "font.otf", "letters");
        write("README.md", "");
    }

    void write(const std::string& file, const std::string& text) { Files::write(folder / ("assets/" + file), text); }

    /// A drawing whose contents start on line 2.
    static std::string svg(const std::string& attributes, const std::string& contents) {
        return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + contents + "\n</svg>";
    }

    BakeReport tryBake() {
        BakeReport report = ::bake({folder / "assets", folder / "library", folder / "cache", folder / "font.otf"});
        library.emplace(folder / "library");
        return report;
    }

    /// Bakes what must be sound, and answers the names that were made anew.
    Names bake() {
        const BakeReport report = tryBake();
        EXPECT_EQ(report.problems, Names{});
        return report.made;
    }

    template <class Asset>
    static const Asset& present(const Asset* asset, const std::string& name) {
        if (!asset)
            throw std::runtime_error(name + " was not baked");
        return *asset;
    }

    const PictureAsset& picture(const std::string& name) const { return present(library->picture(name), name); }
    const ClipAsset& clip(const std::string& name) const { return present(library->clip(name), name); }

    TemporaryFolder folder;
    std::optional<Library> library;
};
