/*
 * Makes a folder of a unique name and removes it in the destructor; copying is barred, since two
 * owners would remove the same folder.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

/// A fresh, empty folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder() : myPath(std::filesystem::absolute(std::filesystem::temp_directory_path() / "orvanta-XXXXXX")) {
        // mkdtemp writes the real name over the X's within myPath itself.
        if (!mkdtemp(myPath.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make " + myPath);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // With an error_code, a failed removal throws no filesystem_error out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(myPath, ignored);
    }

    const std::string& path() const { return myPath; }
    std::string operator/(const std::string& name) const { return myPath + "/" + name; }

private:
    std::string myPath;
};
