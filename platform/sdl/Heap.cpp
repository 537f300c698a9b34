#include "sdl/Heap.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace platform {

double residentBytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

namespace {

constexpr double kMostSpareBytes = 4 << 20;
constexpr int kOwnMappingBytes = 256 << 10;

}  // namespace

// Software OpenGL draws on threads of its own, and so do the decoding workers. Given a heap each, they would each keep
// what they have freed, and pictures come and go by the megabyte; one heap for all keeps the process near what it uses.
// A block as large as a picture is mapped on its own and given back the moment it is freed. Left to itself, the heap
// would raise that bound with every large block freed, and keep such blocks.
void prepareHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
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
