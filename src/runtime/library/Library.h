#pragma once

#include "runtime/library/Assets.h"

#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A library that is missing or damaged. The message is one line, fit for the player.
struct LibraryError : std::runtime_error {
    using runtime_error::runtime_error;

    /// What mends a library, which the lines of damage end with.
    static constexpr const char* MEND = "Install the game again, or, in a build folder, run ./play again.";

    /// A file of the library that is damaged: `what` names it and says what is wrong, as a sentence.
    static LibraryError damaged(const std::string& what) {
        return LibraryError("The game's library is damaged: " + what + " " + MEND);
    }
};

/// Everything that goes into a library's index.
struct LibraryContents {
    std::vector<PictureAsset> pictures;
    std::vector<ClipAsset> clips;
    std::vector<SoundAsset> sounds;
    std::vector<FileAsset> files;
};

/// The baked assets, by name. Opening one is quick: the index is read through and checked, but an entry is decoded
/// only when it is first asked for. The index also holds the size and checksum of every file that an entry names, so
/// that a file that has been cut short or changed since the bake is found out as it is read.
class Library {
public:
    enum class Kind { Picture, Clip, Sound, File };

    /// Throws LibraryError when the folder holds no index, or a damaged one. The folder is named in messages as it is
    /// given, with any `dir/..` taken out.
    explicit Library(std::string folder);
    ~Library();

    /// Replaces the index in `folder`, leaving the file untouched when nothing has changed. Every file that an entry
    /// names must be in the folder already, since the index records what each holds; throws LibraryError if one is not.
    static void writeIndex(const std::string& folder, const LibraryContents& contents);

    // Each answers null for an unknown name. An entry stays where it is for as long as the library lives.
    const PictureAsset* picture(std::string_view name) const;
    const ClipAsset* clip(std::string_view name) const;
    const SoundAsset* sound(std::string_view name) const;
    const FileAsset* file(std::string_view name) const;

    /// The names of one kind, sorted.
    std::vector<std::string> names(Kind kind) const;

    /// The full path of an entry's `file`.
    std::string path(std::string_view file) const;

    /// The bytes of an entry's `file`; throws LibraryError, naming the file, when they cannot be read or are not what
    /// the bake put there, or when it is not a plain file (a pipe, a device or a socket, which could block the reader
    /// or never end), which is refused before it is read. Any thread may read.
    std::string read(std::string_view file) const;

    /// Reads an entry's `file` the first time it is asked, to see that it is whole, for a file that is handed on by
    /// its path; throws as read() does.
    void check(std::string_view file) const;

private:
    struct Index;

    /// Throws unless the index records a file of this size and checksum.
    void matchRecord(std::string_view file, std::uint64_t size, std::uint32_t checksum) const;

    std::string myFolder;
    std::unique_ptr<Index> myIndex;
    mutable std::mutex myCheckedMutex;
    mutable std::set<std::string, std::less<>> myChecked;
};
