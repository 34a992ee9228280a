#include "runtime/platform/FileStore.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using Json = nlohmann::json;

// No entry nests anywhere near this deep, and a damaged file must not exhaust the stack.
constexpr int MAX_DEPTH = 16;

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

StoreValue fromJson(const Json& json, int depth = 0) {
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_null())
        return {};
    // What the store has no type for becomes a list that holds nothing usable, which no reader can take for a
    // good value.
    if (json.is_object() || depth == MAX_DEPTH)
        return StoreList(1);
    StoreList list;
    for (const Json& element : json)
        list.push_back(fromJson(element, depth + 1));
    return list;
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : myNumber(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (myNumber >= 0)
            ::close(myNumber);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(myNumber, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

    bool sync() const { return ::fsync(myNumber) == 0; }

private:
    int myNumber;
};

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

    std::ifstream file(pathOf(name), std::ios::binary);
    const Json json = Json::parse(file, nullptr, false);
    if (!json.is_object())
        return {State::Damaged};
    Entry entry = {State::Good};
    for (const auto& field : json.items())
        entry.record[field.key()] = fromJson(field.value());
    return entry;
}

bool FileStore::write(const std::string& name, const StoreRecord& record) {
    Json json = Json::object();
    for (const auto& [key, value] : record)
        json[key] = toJson(value);

    std::error_code error;
    std::filesystem::create_directories(myFolder, error);

    // Written aside and then renamed, so that the entry is at every moment either the old one or the new one.
    const std::string aside = pathOf(name) + ".new";
    const Descriptor file(aside, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.write(json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n") || !file.sync() ||
        ::rename(aside.c_str(), pathOf(name).c_str()) != 0) {
        ::unlink(aside.c_str());
        return false;
    }
    // Some file systems cannot sync a folder; the entry has been replaced all the same.
    return Descriptor(myFolder, O_RDONLY | O_DIRECTORY).sync() || errno == EINVAL;
}
