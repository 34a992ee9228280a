/*
 * Lists the assets folder once, on construction, and answers list() and has() from that snapshot,
 * while read() goes to the disk.
 */
#include "bake/Sources.h"

#include "bake/Files.h"

#include <algorithm>

Sources::Sources(std::string folder) : myFolder(std::move(folder)), myFiles(Files::list(myFolder)) {}

std::vector<std::string> Sources::list(std::string_view folder, std::string_view ending) const {
    // The slash keeps "music" from matching "musicals/a.abc".
    const std::string start = std::string(folder) + "/";
    std::vector<std::string> files;
    for (const std::string& file : myFiles) {
        // Editors keep their locks and backups in hidden files.
        if (file.starts_with(start) && file.ends_with(ending) && file.find("/.") == std::string::npos)
            files.push_back(file);
    }
    return files;
}

bool Sources::has(const std::string& file) const {
    // Relies on the sorted order that Files::list gives.
    return std::ranges::binary_search(myFiles, file);
}

std::string Sources::read(const std::string& file) const {
    return Files::read(path(file));
}
