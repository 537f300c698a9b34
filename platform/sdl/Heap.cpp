#include "sdl/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace platform {

double residentBytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kHeapBytes = 256 * kMegabyte;  // addresses only, until they are used
constexpr double kMostSpareBytes = 4 * kMegabyte;
constexpr int kUsualMappings = 65536;

}  // namespace

// Fresh memory in small pages can cost more than decoding the picture that fills it; in huge pages it is almost free.
// So all threads share one heap, which is stretched here and marked for huge pages.
void prepareHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    const auto stretch = std::make_unique_for_overwrite<char[]>(kHeapBytes);
    // Without something beyond the stretch the heap would shrink back, and lose the mark.
    [[maybe_unused]] static void* const volatile peg = std::malloc(4 * kMegabyte);
    mallopt(M_MMAP_MAX, kUsualMappings);

    void* start = stretch.get();
    std::size_t length = kHeapBytes;
    if (std::align(sysconf(_SC_PAGESIZE), 1, start, length)) madvise(start, length, MADV_HUGEPAGE);
}

void releaseSpareMemory() {
    const auto beyondUse = [] { return residentBytes() - static_cast<double>(mallinfo2().uordblks); };
    static double least = beyondUse();
    const double now = beyondUse();
    least = std::min(least, now);
    if (now - least < kMostSpareBytes) return;
    malloc_trim(0);
    least = beyondUse();
}

#else

void prepareHeap() {}
void releaseSpareMemory() {}

#endif

}  // namespace platform
