#pragma once

#include <cstddef>

/// Readies the heap for pictures of about `bytes` in all that come and go, decoded on several threads. It takes no
/// memory yet, and only the first call does anything.
void prepareHeapForPictures(std::size_t bytes);
