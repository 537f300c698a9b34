#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace bench {

// A constant of this type in any file of this folder makes `build/bench NAME` call `run`, which prints its figures.
struct Benchmark {
    Benchmark(std::string_view name, std::string_view summary, void (*run)());
};

// The words that follow the benchmark's name.
std::span<const std::string_view> arguments();

double milliseconds(const std::function<void()>& work);
// The processor time of this thread alone, which other programs hardly disturb.
double threadMilliseconds(const std::function<void()>& work);
// Medians are used throughout, because whatever else the computer is doing spoils a mean.
double median(std::vector<double> samples);
double medianMilliseconds(int rounds, const std::function<void()>& work);

}  // namespace bench
