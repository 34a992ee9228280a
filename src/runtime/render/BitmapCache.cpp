/*
 * Evicts the entries with the oldest frame stamps, then advances the frame number that get()
 * stamps them with.
 */
#include "runtime/render/BitmapCache.h"

#include <algorithm>

void BitmapCache::endFrame() {
    while (myBytes > myMaxBytes) {
        const auto stalest =
            std::ranges::min_element(myEntries, {}, [](const auto& entry) { return entry.second.lastUsed; });
        // When even the stalest is from this frame, the total may stay over the limit.
        if (stalest->second.lastUsed == myFrame)
            break;
        myBytes -= stalest->second.bitmap.bytes();
        myEntries.erase(stalest);
    }
    ++myFrame;
}
