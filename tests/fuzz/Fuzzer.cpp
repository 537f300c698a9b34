// libFuzzer's way in. BONBON_FUZZ names the target.

#include <cstdint>
#include <cstdlib>

#include "fuzz/Target.h"

using namespace bonbon::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // An unset variable gives null, so an empty name is passed on instead.
    const char* name = std::getenv("BONBON_FUZZ");
    chooseTarget(name ? name : "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
    // The bytes need not end in a null, so their count goes along.
    feedTarget({reinterpret_cast<const char*>(bytes), count});
    return 0;
}
