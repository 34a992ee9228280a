#include "runtime/library/Library.h"

#include "runtime/library/AssetCodec.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <span>
#include <tuple>
#include <unordered_map>

// The index is a header, a directory (rows sorted by kind and name, then the names) and the encoded entries.
// Opening reads only the first two; the directory and each entry have a checksum of their own.

namespace {

constexpr char INDEX_FILE[] = "index";
constexpr std::uint32_t MAGIC = 0x4c56524f; // "ORVL"

struct Header {
    std::uint32_t magic = MAGIC;
    std::uint32_t version = AssetCodec::VERSION;
    std::array<std::uint32_t, 4> counts{}; ///< by Library::Kind
    std::uint32_t namesSize = 0;
    std::uint32_t entriesSize = 0;
    std::uint32_t rowsChecksum = 0;
    std::uint32_t namesChecksum = 0;
    std::uint32_t checksum = 0; ///< of the fields above
};

struct Row {
    std::uint32_t nameStart;
    std::uint32_t nameSize;
    std::uint32_t entryStart;
    std::uint32_t entrySize;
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

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    // Peeking fails on a folder, whose size means nothing.
    if (size < 0 || (size > 0 && file.seekg(0).peek() == EOF))
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!file.read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

class IndexWriter {
public:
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
        }
        myHeader.counts[static_cast<int>(kind)] = sizeOf(assets);
    }

    std::string finish() {
        const std::string_view rows = bytesOf(myRows.data(), myRows.size());
        myHeader.namesSize = sizeOf(myNames);
        myHeader.entriesSize = sizeOf(myEntries);
        myHeader.rowsChecksum = AssetCodec::checksum(rows);
        myHeader.namesChecksum = AssetCodec::checksum(myNames);
        myHeader.checksum = checksumOf(myHeader);
        return std::string(bytesOf(&myHeader, 1)).append(rows).append(myNames).append(myEntries);
    }

private:
    Header myHeader;
    std::vector<Row> myRows;
    std::string myNames;
    std::string myEntries;
};

} // namespace

struct Library::Index {
    explicit Index(const std::string& folder) : myPath(folder + "/" + INDEX_FILE), myFile(myPath, std::ios::binary) {
        if (!myFile)
            throw LibraryError("The game's library is missing: there is no " + myPath + ".");
        read(&myHeader, 1);
        require(myHeader.magic == MAGIC && myHeader.version == AssetCodec::VERSION);
        require(myHeader.checksum == checksumOf(myHeader));

        std::size_t rowCount = 0;
        for (const std::uint32_t count : myHeader.counts)
            rowCount += count;
        myEntriesStart = static_cast<std::streamoff>(sizeof(Header) + rowCount * sizeof(Row) + myHeader.namesSize);
        require(myFile.seekg(0, std::ios::end).tellg() == myEntriesStart + myHeader.entriesSize);

        myRows.resize(rowCount);
        myNames.resize(myHeader.namesSize);
        myFile.seekg(sizeof(Header));
        require(AssetCodec::checksum(read(myRows.data(), rowCount)) == myHeader.rowsChecksum);
        require(AssetCodec::checksum(read(myNames.data(), myNames.size())) == myHeader.namesChecksum);
        for (const Row& row : myRows) {
            require(std::uint64_t{row.nameStart} + row.nameSize <= myHeader.namesSize);
            require(std::uint64_t{row.entryStart} + row.entrySize <= myHeader.entriesSize);
        }
    }

    std::span<const Row> rows(Kind kind) const {
        std::size_t first = 0;
        for (int before = 0; before < static_cast<int>(kind); ++before)
            first += myHeader.counts[before];
        return std::span(myRows).subspan(first, myHeader.counts[static_cast<int>(kind)]);
    }

    std::string_view nameOf(const Row& row) const { return {myNames.data() + row.nameStart, row.nameSize}; }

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
        myFile.seekg(myEntriesStart + row->entryStart);
        require(AssetCodec::checksum(read(entry.data(), entry.size())) == row->checksum);
        return &decoded.emplace(&*row, AssetCodec::decode<Asset>(entry)).first->second;
    }

private:
    template <class Asset>
    using Decoded = std::unordered_map<const Row*, Asset>;

    void require(bool sound) const {
        if (!sound)
            throw LibraryError("The game's library is damaged: " + myPath + " cannot be read.");
    }

    template <class T>
    std::string_view read(T* items, std::size_t count) {
        require(myFile.read(reinterpret_cast<char*>(items), static_cast<std::streamsize>(count * sizeof(T))).good());
        return bytesOf(items, count);
    }

    std::string myPath;
    std::ifstream myFile;
    Header myHeader;
    std::vector<Row> myRows;
    std::string myNames;
    std::streamoff myEntriesStart = 0;
    std::mutex myMutex;
    std::tuple<Decoded<PictureAsset>, Decoded<ClipAsset>, Decoded<SoundAsset>, Decoded<FileAsset>> myDecoded;
};

Library::Library(std::string folder) : myFolder(std::move(folder)), myIndex(std::make_unique<Index>(myFolder)) {}

Library::~Library() = default;

void Library::writeIndex(const std::string& folder, const LibraryContents& contents) {
    IndexWriter writer;
    writer.add(Kind::Picture, contents.pictures);
    writer.add(Kind::Clip, contents.clips);
    writer.add(Kind::Sound, contents.sounds);
    writer.add(Kind::File, contents.files);
    const std::string bytes = writer.finish();

    const std::string path = folder + "/" + INDEX_FILE;
    if (readFile(path) == bytes)
        return;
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
    std::optional<std::string> bytes = readFile(path(file));
    if (!bytes)
        throw LibraryError("The game's library is damaged: " + path(file) + " cannot be read.");
    return std::move(*bytes);
}
