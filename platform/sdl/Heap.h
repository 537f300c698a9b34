#pragma once

namespace platform {

// Sets the heap up for pictures that come and go by the megabyte. It must come before any thread is started.
void prepareHeap();

// Gives the system back what has been freed, once that is enough to be worth fetching again.
void releaseSpareMemory();

// How much of this process is in memory.
double residentBytes();

}  // namespace platform
