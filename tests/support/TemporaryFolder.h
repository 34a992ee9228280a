#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty folder that is removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder() : myPath(std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX") {
        if (!mkdtemp(myPath.data()))
            throw std::runtime_error("cannot make a temporary folder");
    }
    ~TemporaryFolder() { std::filesystem::remove_all(myPath); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return myPath; }

private:
    std::string myPath;
};
