#include "engine/platform/large_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {

/// What the heap takes more than it needs when it grows. Pages that nobody touched cost no memory, and in those that
/// were advised before they were touched the kernel places large pages at once. Without it the heap grows by 132 KB
/// at a time, in pieces too small for a large page and that the kernel cannot join once they are used.
constexpr int kHeapSlack = 16 << 20;
/// Blocks up to this size come from the heap: as high as the allocator would raise that bound by itself.
constexpr int kLargestFromHeap = 32 << 20;

std::uintptr_t HeapEnd() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

/// Where the heap stood as the program began: below it lies the little that the libraries took as they loaded.
const std::uintptr_t heapBegin = [] {
    mallopt(M_TOP_PAD, kHeapSlack);
    // One heap for all threads, so that all is advised: the navigation mesh's tiles, which each frame reads, are built
    // by helper threads, and each thread would otherwise allocate in a heap of its own.
    mallopt(M_ARENA_MAX, 1);
    // Fixing the slack also fixes that bound, which would otherwise rise to the size of the largest block freed; left
    // at its start, a large buffer that is made and freed in each frame would be mapped and unmapped each time.
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    return HeapEnd();
}();
std::uintptr_t heapEndSeen = heapBegin;

}  // namespace

void LargePages::AdviseHeap() {
    const std::uintptr_t end = HeapEnd();
    if (end == heapEndSeen) return;
    heapEndSeen = end;
    // All of it again: a heap that shrank and grew again is told again. Only whole 2 MB pages within it can be large.
    static const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (heapBegin + kPage - 1) & ~(kPage - 1);
    if (end > from) madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
}
