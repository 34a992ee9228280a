#include "runtime/platform/FileStore.h"

#include "runtime/Trace.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// No entry has anywhere near this many fields.
constexpr std::size_t MAX_FIELDS = 1000;

Json toJson(const StoreValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<double>(&value)) {
        const bool whole = std::abs(*number) < 0x1p53 && *number == std::trunc(*number);
        return whole ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
    }
    if (const auto* list = std::get_if<StoreList>(&value)) {
        Json array = Json::array();
        for (const StoreValue& element : *list)
            array.push_back(toJson(element));
        return array;
    }
    return nullptr;
}

/// Builds a record straight from the text as it is read, and stops at the first thing that no entry can hold,
/// before building anything from it.
class RecordReader {
public:
    using Number = double;

    std::optional<StoreRecord> record() && { return myDone ? std::optional(std::move(myRecord)) : std::nullopt; }

    bool null() { return add({}); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(Json::number_integer_t number) { return add(static_cast<double>(number)); }
    bool number_unsigned(Json::number_unsigned_t number) { return add(static_cast<double>(number)); }
    bool number_float(Json::number_float_t number, const std::string&) { return std::isfinite(number) && add(number); }
    bool string(std::string& text) { return add(std::move(text)); }
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t) {
        // The record itself, or an object within it, which the store has no type for.
        if (myDone || !deeper())
            return false;
        myFrames.push_back({.isObject = true});
        return true;
    }
    bool key(std::string& name) {
        if (myFrames.size() == 1) {
            myKey = std::move(name);
            return myRecord.contains(myKey) || myRecord.size() < MAX_FIELDS;
        }
        return true;
    }
    bool end_object() {
        myFrames.pop_back();
        if (myFrames.empty()) {
            myDone = true;
            return true;
        }
        // What the store has no type for becomes a list that holds nothing usable, which no reader can take for a
        // good value.
        return add(StoreList(1));
    }
    bool start_array(std::size_t) {
        if (myFrames.empty() || !deeper())
            return false;
        myFrames.push_back({});
        return true;
    }
    bool end_array() {
        StoreList list = std::move(myFrames.back().list);
        myFrames.pop_back();
        return add(std::move(list));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Frame {
        bool isObject = false;
        StoreList list;
    };

    bool deeper() const { return myFrames.size() < FileStore::MAX_DEPTH; }

    bool add(StoreValue value) {
        if (myFrames.empty())
            return false;
        if (myFrames.size() == 1)
            myRecord[myKey] = std::move(value);
        else if (!myFrames.back().isObject)
            myFrames.back().list.push_back(std::move(value));
        return true;
    }

    StoreRecord myRecord;
    std::string myKey;
    std::vector<Frame> myFrames;
    bool myDone = false;
};

/// What read() makes of these bytes.
Store::Entry decode(const std::string& text) {
    // A slot is one document, with nothing but white space after it. The parser takes a NUL for the end of its
    // input, and no document holds one unescaped, so one anywhere is damage.
    if (text.size() > FileStore::MAX_BYTES || text.find('\0') != std::string::npos)
        return {Store::State::Damaged};
    RecordReader reader;
    if (!Json::sax_parse(text, &reader, nlohmann::detail::input_format_t::json, true, true))
        return {Store::State::Damaged};
    std::optional<StoreRecord> record = std::move(reader).record();
    if (!record)
        return {Store::State::Damaged};
    return {Store::State::Good, std::move(*record)};
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : myNumber(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (myNumber >= 0)
            ::close(myNumber);
    }
    Descriptor(Descriptor&& other) noexcept : myNumber(std::exchange(other.myNumber, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    bool isOpen() const { return myNumber >= 0; }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(myNumber, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

    /// Up to `most` bytes, or none if there are more or they cannot be read.
    std::optional<std::string> readAtMost(std::size_t most) const {
        std::string bytes(most + 1, '\0');
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const ssize_t got = ::read(myNumber, bytes.data() + filled, bytes.size() - filled);
            if (got == 0)
                break;
            if (got < 0 && errno != EINTR)
                return std::nullopt;
            filled += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
        }
        if (filled > most)
            return std::nullopt;
        bytes.resize(filled);
        return bytes;
    }

    std::optional<std::size_t> size() const {
        struct stat status {};
        if (::fstat(myNumber, &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return static_cast<std::size_t>(status.st_size);
    }

    bool sync() const { return ::fsync(myNumber) == 0; }

    /// Locks the file for this descriptor alone, waiting until no other holds it, or else answering whether it could.
    bool lock(bool wait) const {
        int result = 0;
        do
            result = ::flock(myNumber, LOCK_EX | (wait ? 0 : LOCK_NB));
        while (result != 0 && errno == EINTR);
        return result == 0;
    }

    /// Whether `path` still names this very file, and not nothing or another.
    bool isAt(const std::string& path) const {
        struct stat held {};
        struct stat named {};
        return ::fstat(myNumber, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
               held.st_ino == named.st_ino;
    }

private:
    int myNumber;
};

/// Where an entry is written aside: its own name, then a mark of the save that writes it, then this.
constexpr std::string_view ASIDE_END = ".new";
/// Marks are drawn afresh when one is taken; a few draws always find a free one.
constexpr int ASIDE_ATTEMPTS = 8;

/// The file beside an entry that one save alone writes, and locks for as long as it is writing.
struct Aside {
    std::string path;
    Descriptor file;

    /// None, with the system's reason in errno, when no such file can be made.
    static std::optional<Aside> make(const std::string& entryPath) {
        for (int attempt = 0; attempt < ASIDE_ATTEMPTS; ++attempt) {
            std::random_device draw;
            std::array<char, 32> mark{};
            std::snprintf(mark.data(), mark.size(), ".%ld-%08x%08x", static_cast<long>(::getpid()), draw(), draw());
            const std::string path = entryPath + mark.data() + std::string(ASIDE_END);
            // Made anew, so that whatever lies there, a link above all, is never written through.
            Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
            if (!file.isOpen() && errno == EEXIST)
                continue;
            if (!file.isOpen())
                return std::nullopt;
            // Another save may have found it in the moment before it was locked, and taken it for one left behind. A
            // file system that keeps no locks lets no save take away what another wrote aside.
            const bool locked = file.lock(true);
            if (!locked || file.isAt(path))
                return Aside{path, std::move(file)};
        }
        errno = EEXIST;
        return std::nullopt;
    }
};

/// Takes away what saves of this entry that were stopped halfway left beside it, but not what another copy of the game
/// is writing now: that one holds its file locked, and the lock goes with the process.
void clearLeftovers(const std::string& folder, const std::string& name) {
    const std::string start = name + ".json.";
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with(start) || !file.ends_with(ASIDE_END))
            continue;
        const std::string path = folder + "/" + file;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0)
            continue;
        // What is no plain file, a link above all, no save wrote, and it is taken away rather than followed.
        if (!S_ISREG(status.st_mode)) {
            ::unlink(path.c_str());
            continue;
        }
        const Descriptor left(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        if (left.isOpen() && left.lock(false) && left.isAt(path))
            ::unlink(path.c_str());
    }
}

} // namespace

std::string FileStore::userFolder(const std::string& program) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/" + program;
    const char* home = std::getenv("HOME");
    if (const passwd* user = home && *home ? nullptr : getpwuid(getuid()))
        home = user->pw_dir;
    return std::string(home ? home : ".") + "/.local/share/" + program;
}

Store::Entry FileStore::read(const std::string& name) const {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(pathOf(name), error);
    if (status.type() == std::filesystem::file_type::not_found)
        return {State::Empty};
    if (!std::filesystem::is_regular_file(status))
        return {State::Damaged};

    // The size is asked first, so that an enormous file is not even read.
    const Descriptor file(pathOf(name), O_RDONLY | O_NONBLOCK);
    const std::optional<std::size_t> size = file.isOpen() ? file.size() : std::nullopt;
    if (!size || *size > MAX_BYTES)
        return {State::Damaged};
    const std::optional<std::string> text = file.readAtMost(MAX_BYTES);
    return text ? decode(*text) : Entry{State::Damaged};
}

bool FileStore::write(const std::string& name, const StoreRecord& record, const Check& check) {
    Json json = Json::object();
    for (const auto& [key, value] : record)
        json[key] = toJson(value);
    const std::string bytes = json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

    // The screen says only that the save failed, so the terminal the game was started from says where and why: what
    // the check found, the folder when it could not be made, or else the step that failed.
    const auto refused = [&](const std::string& why) {
        std::fprintf(stderr, "%s: could not save %s.json in %s: %s\n", program_invocation_short_name, name.c_str(),
                     myFolder.c_str(), why.c_str());
        return false;
    };
    if (check)
        if (const std::optional<std::string> fault = check(decode(bytes)))
            return refused(*fault);

    std::error_code madeFolder;
    std::filesystem::create_directories(myFolder, madeFolder);
    const auto failed = [&](int number) { return refused(madeFolder ? madeFolder.message() : std::strerror(number)); };

    // Written aside and then renamed, so that the entry is at every moment either the old one or the new one. Another
    // copy of the game may be saving the same entry at this moment, so each save writes aside under a name of its own,
    // and holds that file locked until it is renamed into place or taken away.
    clearLeftovers(myFolder, name);
    std::optional<Aside> aside = Aside::make(pathOf(name));
    if (!aside)
        return failed(errno);
    if (!aside->file.write(bytes) || !aside->file.sync() || ::rename(aside->path.c_str(), pathOf(name).c_str()) != 0) {
        const int number = errno;
        ::unlink(aside->path.c_str());
        return failed(number);
    }
    // The entry is in place now. Some file systems cannot sync a folder, and a folder that may not be read cannot be
    // opened to sync it; neither undoes the save.
    const Descriptor folder(myFolder, O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen() || (!folder.sync() && errno != EINVAL))
        trace("the store could not sync " + myFolder + ": " + std::strerror(errno));
    return true;
}
