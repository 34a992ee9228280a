#include "runtime/platform/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <utility>

void prepareHeapForPictures([[maybe_unused]] std::size_t bytes) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;

    // One heap for all threads and all sizes, so that the memory of a dropped picture serves the next one.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);

    // Getting fresh memory a small page at a time costs a new scene as much as decoding its pictures. So the heap is
    // grown now, untouched, and marked for huge pages.
    constexpr std::size_t HUGE_PAGE = 2 << 20;
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
    if (void* reserve = std::aligned_alloc(HUGE_PAGE, bytes)) {
        madvise(reserve, bytes, MADV_HUGEPAGE);
        std::free(reserve);
    }
#endif
}
