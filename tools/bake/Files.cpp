/*
 * Wraps GLib, stat and std::filesystem for the bake, turning GLib's errors into exceptions. The
 * signature, size and time of change, is what mirror() compares to tell whether a file is already
 * in place.
 */
#include "bake/Files.h"

#include <glib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Files {

std::string read(const std::string& path) {
    g_autofree char* bytes = nullptr;
    gsize size = 0;
    g_autoptr(GError) error = nullptr;
    if (!g_file_get_contents(path.c_str(), &bytes, &size, &error))
        throw std::runtime_error(error->message);
    // Built with the size, so zero bytes inside a file survive.
    return {bytes, size};
}

void write(const std::string& path, std::string_view bytes) {
    // Made absolute first, since a bare file name has an empty parent path.
    fs::create_directories(fs::absolute(path).parent_path());
    g_autoptr(GError) error = nullptr;
    const auto flags =
        static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    if (!g_file_set_contents_full(path.c_str(), bytes.empty() ? "" : bytes.data(), std::ssize(bytes), flags, 0666,
                                  &error))
        throw std::runtime_error(error->message);
}

void mirror(const std::string& from, const std::string& to) {
    // A hard link shares size and time with its source, so it matches at once.
    if (const std::string present = signature(to); !present.empty() && present == signature(from))
        return;
    fs::create_directories(fs::path(to).parent_path());
    // Whatever is there goes, a folder with what it holds too: the library's folder is the bake's own.
    fs::remove_all(to);
    std::error_code linkFailed;
    fs::create_hard_link(from, to, linkFailed);
    if (linkFailed) {
        fs::copy_file(from, to);
        // Gives the copy its source's time; otherwise the signatures would differ and every bake
        // would copy again.
        fs::last_write_time(to, fs::last_write_time(from));
    }
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder))
        return files;
    // The empty part adds a closing slash, so the cut below takes it off too: "assets/art/a.svg"
    // becomes "art/a.svg".
    const fs::path root = fs::path(folder) / "";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().native().substr(root.native().size()));
    }
    // Directory order is unspecified, and Sources::has searches this list by halves.
    std::ranges::sort(files);
    return files;
}

std::string signature(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return {};
    return std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + " " +
           std::to_string(status.st_mtim.tv_nsec);
}

std::string stem(const std::string& path) {
    return fs::path(path).stem();
}

} // namespace Files
