#pragma once

#include "runtime/render/Bitmap.h"

#include <map>
#include <tuple>

/// Keeps the bitmaps that were drawn most recently, up to a size.
class BitmapCache {
public:
    /// What a bitmap shows, and which of its sizes this is.
    struct Key {
        std::uint64_t source;
        int size;

        bool operator<(const Key& other) const { return std::tie(source, size) < std::tie(other.source, other.size); }
    };

    explicit BitmapCache(std::size_t maxBytes) : myMaxBytes(maxBytes) {}

    bool has(Key key) const { return myEntries.contains(key); }

    /// The bitmap stays at least until the next endFrame().
    template <class Create>
    const Bitmap& get(Key key, Create create) {
        auto found = myEntries.find(key);
        if (found == myEntries.end()) {
            found = myEntries.emplace(key, Entry{create()}).first;
            myBytes += found->second.bitmap.bytes();
        }
        found->second.lastUsed = myFrame;
        return found->second.bitmap;
    }

    /// Drops what has gone unused longest, until the rest fits. What this frame used always stays.
    void endFrame();

    std::size_t bytes() const { return myBytes; }

private:
    struct Entry {
        Bitmap bitmap;
        long lastUsed = 0;
    };

    std::map<Key, Entry> myEntries;
    std::size_t myBytes = 0;
    std::size_t myMaxBytes;
    long myFrame = 0;
};
