#include "cutscenes/screens/Story_Library.h"

#include "cutscenes/Screenplay_Reader.h"
#include "runtime/library/MissingAssets.h"

namespace {

std::string sourceOf(std::string_view name) {
    const FileAsset* asset = library().file(name);
    if (!asset)
        throw LibraryError("The library has no script called " + std::string(name) + ".");
    return library().read(asset->file);
}

} // namespace

Screenplay Story_Library::load(std::string_view name) {
    return Screenplay_Reader::read(sourceOf(name), Story_Cast(sourceOf(Story_Cast::ASSET)));
}
