#pragma once

#include "common/TemporaryFolder.h"
#include "runtime/platform/Desktop.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/// The build's own index, and those of its files that a test names, copied into a folder of its own, so that a test
/// can damage them while the build's library stays whole. The copies are real copies, never links.
class LibraryCopy {
public:
    explicit LibraryCopy(const std::vector<std::string>& files) {
        const std::string real = Desktop::libraryFolder("orvanta");
        for (const std::string& file : files) {
            std::filesystem::create_directories(std::filesystem::path(*this / file).parent_path());
            std::filesystem::copy_file(real + "/" + file, *this / file);
        }
    }

    const std::string& path() const { return myFolder.path(); }
    std::string operator/(const std::string& file) const { return myFolder / file; }

    /// Keeps the first `size` bytes of the file.
    void cut(const std::string& file, std::uintmax_t size) const { std::filesystem::resize_file(*this / file, size); }

    /// Turns one bit of the byte halfway through the file.
    void flipMiddleByte(const std::string& file) const {
        std::fstream stream(*this / file, std::ios::binary | std::ios::in | std::ios::out);
        const auto middle = static_cast<std::streamoff>(std::filesystem::file_size(*this / file) / 2);
        stream.seekg(middle);
        const char byte = static_cast<char>(stream.get() ^ 0x10);
        stream.seekp(middle);
        stream.put(byte);
    }

private:
    TemporaryFolder myFolder;
};
