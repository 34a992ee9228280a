#pragma once

#include "runtime/Store.h"

/// Keeps each entry as one JSON object, in `<folder>/<name>.json`.
class FileStore : public Store {
public:
    /// A real entry is a few kilobytes, and even one with every bag full stays well under this. A larger file is
    /// damaged, and is not read at all.
    static constexpr std::size_t MAX_BYTES = 512 * 1024;
    /// No entry nests anywhere near this deep: the record itself is the first level.
    static constexpr std::size_t MAX_DEPTH = 16;

    explicit FileStore(std::string folder) : myFolder(std::move(folder)) {}

    /// Where the player's data for `program` belongs: under $XDG_DATA_HOME, or else ~/.local/share.
    static std::string userFolder(const std::string& program);

    Entry read(const std::string& name) const override;
    /// A write that fails says on standard error in which folder, and the system's reason or the check's. The check
    /// is given the very bytes that would be written, read back.
    using Store::write;
    bool write(const std::string& name, const StoreRecord& record, const Check& check) override;

private:
    std::string pathOf(const std::string& name) const { return myFolder + "/" + name + ".json"; }

    std::string myFolder;
};
