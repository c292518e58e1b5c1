/*
 * Sets two glibc malloc limits, once per process even when several threads call at the same time.
 */
#include "platform/core/ThreadMemoryPools.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int kMaxPools = 4;
constexpr int kMappedBlockBytes = 1 << 20;

}  // namespace

void BoundThreadMemoryPools() {
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        mallopt(M_ARENA_MAX, kMaxPools);
        // Setting the threshold explicitly also stops glibc from raising it by itself.
        mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
    });
}
