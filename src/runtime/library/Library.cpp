#include "runtime/library/Library.h"

#include "runtime/library/AssetCodec.h"

#include "runtime/Parallel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <span>
#include <tuple>
#include <unordered_map>

// The index is a header, a directory (rows sorted by kind and name, the files sorted by path, then the names and
// paths) and the encoded entries. Opening reads it all through, to check it against the checksum in its header, but
// keeps only the directory; an entry is read again, and decoded, when it is first asked for.

namespace {

constexpr char INDEX_FILE[] = "index";
constexpr std::uint32_t MAGIC = 0x4c56524f; // "ORVL"
/// Of the index's own layout, apart from the entries' stored form.
constexpr std::uint32_t LAYOUT = 2;
/// What an index is that the bake did not leave as it is: cut, lengthened or changed.
constexpr char CHANGED[] = "has been changed since it was made";

struct Header {
    std::uint32_t magic = MAGIC;
    std::uint32_t version = AssetCodec::VERSION;
    std::uint32_t layout = LAYOUT;
    std::array<std::uint32_t, 4> counts{}; ///< by Library::Kind
    std::uint32_t fileCount = 0;
    std::uint32_t namesSize = 0;
    std::uint32_t entriesSize = 0;
    std::uint32_t bodyChecksum = 0; ///< of all that follows the header
    std::uint32_t checksum = 0;     ///< of the fields above
};

struct Row {
    std::uint32_t nameStart;
    std::uint32_t nameSize;
    std::uint32_t entryStart;
    std::uint32_t entrySize;
    std::uint32_t checksum; ///< of the entry, which is read again when it is first asked for
};

/// A file that an entry names, as the bake left it.
struct FileRow {
    std::uint32_t pathStart;
    std::uint32_t pathSize;
    std::uint32_t size;
    std::uint32_t checksum;
};

template <class T>
std::string_view bytesOf(const T* items, std::size_t count) {
    return {reinterpret_cast<const char*>(items), count * sizeof(T)};
}

std::uint32_t checksumOf(const Header& header) {
    return AssetCodec::checksum(bytesOf(&header, 1).substr(0, offsetof(Header, checksum)));
}

std::uint32_t sizeOf(const auto& container) {
    return static_cast<std::uint32_t>(container.size());
}

/// What a thing in place of a file is, for the line that names it; null for a plain file.
const char* kindOf(mode_t mode) {
    if (S_ISREG(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    // All that is left, once links are followed.
    return "a device";
}

/// A file open for reading from anywhere in it. Anything but a plain file is refused unread: opening a named pipe
/// would wait for a writer, and a device or a socket holds nothing that the bake wrote.
class OpenFile {
public:
    explicit OpenFile(const std::string& path) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            myError = errno;
            return;
        }
        if ((myKind = kindOf(status.st_mode)))
            return;
        // Not blocking, should a pipe have taken the file's place since.
        myDescriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (myDescriptor < 0 || ::fstat(myDescriptor, &status) != 0)
            myError = errno;
        else if (!(myKind = kindOf(status.st_mode)))
            mySize = static_cast<std::uint64_t>(status.st_size);
    }
    ~OpenFile() {
        if (myDescriptor >= 0)
            ::close(myDescriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool missing() const { return myError == ENOENT; }
    bool whole() const { return myError == 0 && !myKind; }
    /// What is wrong with the file, to follow its path in a sentence; empty while it is whole.
    std::string complaint() const {
        if (missing())
            return "is missing";
        if (myError != 0)
            return std::string("cannot be read: ") + std::strerror(myError);
        if (myKind)
            return std::string("is ") + myKind + " where a file should be";
        return {};
    }
    std::uint64_t size() const { return mySize; }

    /// Fills `into` from `offset`, and answers how much of it there was before the file ended or failed.
    std::size_t read(char* into, std::size_t size, std::uint64_t offset) {
        std::size_t done = 0;
        while (myDescriptor >= 0 && done < size) {
            const ssize_t got = ::pread(myDescriptor, into + done, size - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                myError = errno;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    /// Adds what lies from `offset` to the end, a piece at a time, and answers how much there was.
    std::uint64_t addTo(AssetCodec::Checksum& sum, std::uint64_t offset) {
        constexpr std::size_t PIECE = 64 << 10;
        std::string piece(PIECE, '\0');
        const std::uint64_t start = offset;
        while (offset < mySize) {
            const std::size_t got = read(piece.data(), std::min<std::uint64_t>(PIECE, mySize - offset), offset);
            if (got == 0)
                break;
            sum.add(std::string_view(piece).substr(0, got));
            offset += got;
        }
        return offset - start;
    }

private:
    int myDescriptor = -1;
    int myError = 0;
    const char* myKind = nullptr; ///< of what is there in place of a plain file
    std::uint64_t mySize = 0;
};

/// A whole file, or what is wrong with it.
struct FileBytes {
    std::string bytes;
    std::string complaint;
};

FileBytes readFile(const std::string& path) {
    OpenFile file(path);
    FileBytes read;
    if (file.whole()) {
        read.bytes.resize(file.size());
        read.bytes.resize(file.read(read.bytes.data(), read.bytes.size(), 0));
    }
    read.complaint = file.complaint();
    return read;
}

LibraryError damaged(const std::string& path, const std::string& what) {
    return LibraryError::damaged(path + " " + what + ".");
}

class IndexWriter {
public:
    explicit IndexWriter(std::string folder) : myFolder(std::move(folder)) {}

    template <class Asset>
    void add(Library::Kind kind, const std::vector<Asset>& assets) {
        std::vector<const Asset*> sorted;
        sorted.reserve(assets.size());
        for (const Asset& asset : assets)
            sorted.push_back(&asset);
        std::ranges::sort(sorted, {}, &Asset::name);
        for (const Asset* asset : sorted) {
            const std::string entry = AssetCodec::encode(*asset);
            myRows.push_back(
                {sizeOf(myNames), sizeOf(asset->name), sizeOf(myEntries), sizeOf(entry), AssetCodec::checksum(entry)});
            myNames += asset->name;
            myEntries += entry;
            if constexpr (requires { asset->file; })
                if (!asset->file.empty())
                    myFiles.push_back(asset->file);
        }
        myHeader.counts[static_cast<int>(kind)] = sizeOf(assets);
    }

    std::string finish() {
        std::ranges::sort(myFiles);
        const auto [last, end] = std::ranges::unique(myFiles);
        myFiles.erase(last, end);
        std::vector<FileRow> fileRows(myFiles.size());
        inParallel(myFiles.size(), [&](std::size_t i) {
            const std::string path = myFolder + "/" + myFiles[i];
            OpenFile file(path);
            AssetCodec::Checksum sum(file.size());
            const std::uint64_t size = file.whole() ? file.addTo(sum, 0) : 0;
            if (!file.whole())
                throw LibraryError("Cannot record " + path + ": it " + file.complaint() + ".");
            fileRows[i] = {0, sizeOf(myFiles[i]), static_cast<std::uint32_t>(size), sum.value()};
        });
        for (std::size_t i = 0; i < myFiles.size(); ++i) {
            fileRows[i].pathStart = sizeOf(myNames);
            myNames += myFiles[i];
        }

        std::string body(bytesOf(myRows.data(), myRows.size()));
        body.append(bytesOf(fileRows.data(), fileRows.size())).append(myNames).append(myEntries);
        myHeader.fileCount = sizeOf(fileRows);
        myHeader.namesSize = sizeOf(myNames);
        myHeader.entriesSize = sizeOf(myEntries);
        myHeader.bodyChecksum = AssetCodec::checksum(body);
        myHeader.checksum = checksumOf(myHeader);
        return std::string(bytesOf(&myHeader, 1)).append(body);
    }

private:
    std::string myFolder;
    Header myHeader;
    std::vector<Row> myRows;
    std::vector<std::string> myFiles;
    std::string myNames;
    std::string myEntries;
};

} // namespace

struct Library::Index {
    explicit Index(const std::string& folder) : myPath(folder + "/" + INDEX_FILE), myFile(myPath) {
        if (myFile.missing())
            throw LibraryError("The game's library is missing: there is no " + myPath + ". " + LibraryError::MEND);
        requireReadable();
        require(myFile.read(reinterpret_cast<char*>(&myHeader), sizeof(Header), 0) == sizeof(Header));
        require(myHeader.magic == MAGIC && myHeader.version == AssetCodec::VERSION && myHeader.layout == LAYOUT);
        require(myHeader.checksum == checksumOf(myHeader));

        std::size_t rowCount = 0;
        for (const std::uint32_t count : myHeader.counts)
            rowCount += count;
        const std::size_t rowsSize = rowCount * sizeof(Row);
        const std::size_t filesSize = std::size_t{myHeader.fileCount} * sizeof(FileRow);
        myEntriesStart = sizeof(Header) + rowsSize + filesSize + myHeader.namesSize;
        require(myFile.size() == myEntriesStart + myHeader.entriesSize);

        // Only the directory is kept; the entries are read through once, for the checksum of the whole.
        std::string directory(myEntriesStart - sizeof(Header), '\0');
        require(myFile.read(directory.data(), directory.size(), sizeof(Header)) == directory.size());
        AssetCodec::Checksum body(myFile.size() - sizeof(Header));
        body.add(directory);
        require(myFile.addTo(body, myEntriesStart) == myHeader.entriesSize);
        requireReadable();
        require(body.value() == myHeader.bodyChecksum);

        myRows.resize(rowCount);
        myFiles.resize(myHeader.fileCount);
        std::memcpy(myRows.data(), directory.data(), rowsSize);
        std::memcpy(myFiles.data(), directory.data() + rowsSize, filesSize);
        myNames = directory.substr(rowsSize + filesSize);
        for (const Row& row : myRows) {
            require(std::uint64_t{row.nameStart} + row.nameSize <= myHeader.namesSize);
            require(std::uint64_t{row.entryStart} + row.entrySize <= myHeader.entriesSize);
        }
        for (const FileRow& row : myFiles)
            require(std::uint64_t{row.pathStart} + row.pathSize <= myHeader.namesSize);
    }

    std::span<const Row> rows(Kind kind) const {
        std::size_t first = 0;
        for (int before = 0; before < static_cast<int>(kind); ++before)
            first += myHeader.counts[before];
        return std::span(myRows).subspan(first, myHeader.counts[static_cast<int>(kind)]);
    }

    std::string_view nameOf(const Row& row) const {
        return std::string_view(myNames).substr(row.nameStart, row.nameSize);
    }

    /// What the bake recorded of a file, or null when no entry names it.
    const FileRow* recorded(std::string_view file) const {
        const auto pathOf = [this](const FileRow& row) {
            return std::string_view(myNames).substr(row.pathStart, row.pathSize);
        };
        const auto row = std::ranges::lower_bound(myFiles, file, {}, pathOf);
        return row == myFiles.end() || pathOf(*row) != file ? nullptr : &*row;
    }

    template <class Asset>
    const Asset* find(Kind kind, std::string_view name) {
        const std::span<const Row> candidates = rows(kind);
        const auto row = std::ranges::lower_bound(candidates, name, {}, [this](const Row& r) { return nameOf(r); });
        if (row == candidates.end() || nameOf(*row) != name)
            return nullptr;

        const std::scoped_lock lock(myMutex);
        auto& decoded = std::get<Decoded<Asset>>(myDecoded);
        if (const auto known = decoded.find(&*row); known != decoded.end())
            return &known->second;
        std::string entry(row->entrySize, '\0');
        require(myFile.read(entry.data(), entry.size(), myEntriesStart + row->entryStart) == entry.size());
        require(AssetCodec::checksum(entry) == row->checksum);
        try {
            return &decoded.emplace(&*row, AssetCodec::decode<Asset>(entry)).first->second;
        } catch (const LibraryError&) {
            throw damaged(myPath, CHANGED);
        }
    }

private:
    template <class Asset>
    using Decoded = std::unordered_map<const Row*, Asset>;

    void require(bool sound) const {
        if (sound)
            return;
        requireReadable();
        throw damaged(myPath, CHANGED);
    }

    void requireReadable() const {
        if (!myFile.whole())
            throw damaged(myPath, myFile.complaint());
    }

    std::string myPath;
    OpenFile myFile; ///< kept open, so that another bake's index, which replaces it, leaves a running game alone
    Header myHeader;
    std::vector<Row> myRows;
    std::vector<FileRow> myFiles;
    std::string myNames; ///< and the files' paths
    std::uint64_t myEntriesStart = 0;
    std::mutex myMutex;
    std::tuple<Decoded<PictureAsset>, Decoded<ClipAsset>, Decoded<SoundAsset>, Decoded<FileAsset>> myDecoded;
};

namespace {

/// The folder without `dir/..` or a trailing slash, as a player would write it.
std::string plainly(const std::string& folder) {
    std::filesystem::path plain = std::filesystem::path(folder).lexically_normal();
    if (!plain.has_filename() && plain.has_relative_path())
        plain = plain.parent_path();
    return plain.native();
}

} // namespace

Library::Library(std::string folder) : myFolder(plainly(folder)), myIndex(std::make_unique<Index>(myFolder)) {}

Library::~Library() = default;

void Library::writeIndex(const std::string& folder, const LibraryContents& contents) {
    IndexWriter writer(folder);
    writer.add(Kind::Picture, contents.pictures);
    writer.add(Kind::Clip, contents.clips);
    writer.add(Kind::Sound, contents.sounds);
    writer.add(Kind::File, contents.files);
    const std::string bytes = writer.finish();

    const std::string path = folder + "/" + INDEX_FILE;
    if (readFile(path).bytes == bytes)
        return;
    // A folder in the index's place would be kept by the rename; nothing of the game's lies in one there.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path)))
        std::filesystem::remove_all(path);
    // Written aside, so that a game that is running keeps the index that it opened.
    const std::string aside = path + ".new";
    std::ofstream file(aside, std::ios::binary);
    file << bytes;
    file.close();
    if (!file || std::rename(aside.c_str(), path.c_str()) != 0)
        throw LibraryError("Cannot write " + path + ".");
}

const PictureAsset* Library::picture(std::string_view name) const {
    return myIndex->find<PictureAsset>(Kind::Picture, name);
}

const ClipAsset* Library::clip(std::string_view name) const {
    return myIndex->find<ClipAsset>(Kind::Clip, name);
}

const SoundAsset* Library::sound(std::string_view name) const {
    return myIndex->find<SoundAsset>(Kind::Sound, name);
}

const FileAsset* Library::file(std::string_view name) const {
    return myIndex->find<FileAsset>(Kind::File, name);
}

std::vector<std::string> Library::names(Kind kind) const {
    std::vector<std::string> names;
    for (const Row& row : myIndex->rows(kind))
        names.emplace_back(myIndex->nameOf(row));
    return names;
}

std::string Library::path(std::string_view file) const {
    return myFolder + "/" + std::string(file);
}

std::string Library::read(std::string_view file) const {
    const std::string full = path(file);
    FileBytes read = readFile(full);
    if (!read.complaint.empty())
        throw damaged(full, read.complaint);
    matchRecord(file, read.bytes.size(), AssetCodec::checksum(read.bytes));
    return std::move(read.bytes);
}

void Library::check(std::string_view file) const {
    {
        const std::scoped_lock lock(myCheckedMutex);
        if (myChecked.contains(file))
            return;
    }
    const std::string full = path(file);
    OpenFile opened(full);
    AssetCodec::Checksum sum(opened.size());
    const std::uint64_t size = opened.whole() ? opened.addTo(sum, 0) : 0;
    if (!opened.whole())
        throw damaged(full, opened.complaint());
    matchRecord(file, size, sum.value());
    const std::scoped_lock lock(myCheckedMutex);
    myChecked.emplace(file);
}

void Library::matchRecord(std::string_view file, std::uint64_t size, std::uint32_t checksum) const {
    const FileRow* recorded = myIndex->recorded(file);
    if (!recorded)
        throw damaged(path(file), "is not in the index");
    if (size != recorded->size || checksum != recorded->checksum)
        throw damaged(path(file), "is not the file that the index records");
}
