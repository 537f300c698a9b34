#include "core/Random.h"

#include <cstdint>
#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance;
    return instance;
}

}  // namespace

void seedRandom(unsigned seed) {
    generator().seed(seed);
}

int randomBelow(int count) {
    if (count <= 0) return 0;
    // Scaled by hand: the standard distributions differ from one library to the next, and a seed must not.
    return static_cast<int>(std::uint64_t{generator()()} * static_cast<std::uint64_t>(count) >>
                            std::mt19937::word_size);
}

}  // namespace engine
