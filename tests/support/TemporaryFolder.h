/*
 * Makes a new folder under the system's temporary folder and removes it with all its contents on
 * destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty folder that is gone again when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder() : myPath(std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX") {
        // Writes the unique name over the six X's in place, so myPath is the real path from here
        // on.
        if (!mkdtemp(myPath.data()))
            throw std::runtime_error("cannot make " + myPath);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(myPath, ignored);
    }

    const std::string& path() const { return myPath; }
    std::string operator/(const std::string& name) const { return myPath + "/" + name; }

private:
    std::string myPath;
};
