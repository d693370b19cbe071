/*
 * Tunes glibc's allocator at startup and trims it on request; with another C library both
 * functions do nothing.
 */
#include "engine/base/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void chooseHeap() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace engine
