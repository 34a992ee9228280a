/*
 * Loads a script by name: finds it and the cast in the library, reads the cast first, and then
 * reads the script against it. A Story_Error from either becomes a LibraryError that gives the
 * file's path and line.
 */
#include "cutscenes/screens/Story_Library.h"

#include "cutscenes/Screenplay_Reader.h"
#include "runtime/library/MissingAssets.h"

#include <optional>

namespace {

const FileAsset& assetOf(std::string_view name) {
    const FileAsset* asset = library().file(name);
    if (!asset)
        throw LibraryError("The library has no script called " + std::string(name) + ".");
    return *asset;
}

/// What the build says of a broken source, for a script of the installed library.
LibraryError damaged(const FileAsset& asset, const Story_Error& error) {
    return LibraryError::damaged(library().path(asset.file) + ":" + std::to_string(error.line) + ": " + error.what() +
                                 ".");
}

} // namespace

Screenplay Story_Library::load(std::string_view name) {
    const FileAsset& script = assetOf(name);
    const FileAsset& cast = assetOf(Story_Cast::ASSET);
    // Held in an optional so that the cast can be read in a try block of its own, which blames the
    // right file, and still be there for the script.
    std::optional<Story_Cast> readCast;
    try {
        readCast.emplace(library().read(cast.file));
    } catch (const Story_Error& error) {
        throw damaged(cast, error);
    }
    try {
        return Screenplay_Reader::read(library().read(script.file), *readCast);
    } catch (const Story_Error& error) {
        throw damaged(script, error);
    }
}
