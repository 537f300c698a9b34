#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace monkey {

// The monkey's own random numbers. It leaves the game's alone, so that its script repeats a run without it.
class Dice {
public:
    explicit Dice(unsigned seed) : generator(seed) {}

    // Both ends included.
    int between(int least, int most) { return std::uniform_int_distribution(least, most)(generator); }
    float around(float reach) { return std::uniform_real_distribution(-reach, reach)(generator); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    template <class Range>
    auto oneOf(const Range& choices) {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return oneOf<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937 generator;
};

}  // namespace monkey
