#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>

#include "Benchmark.h"

namespace bench {
namespace {

struct Entry {
    std::string_view summary;
    void (*run)();
};

auto& benchmarks() {
    static std::map<std::string_view, Entry> all;
    return all;
}

}  // namespace

Benchmark::Benchmark(std::string_view name, std::string_view summary, void (*run)()) {
    benchmarks()[name] = {summary, run};
}

double milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

double medianMilliseconds(int rounds, const std::function<void()>& work) {
    std::vector<double> samples(rounds);
    std::ranges::generate(samples, [&] { return milliseconds(work); });
    return median(std::move(samples));
}

}  // namespace bench

// One benchmark a run, because the game's singletons are never reset.
int main(int argc, char** argv) {
    const auto& all = bench::benchmarks();
    const auto chosen = argc == 2 ? all.find(argv[1]) : all.end();
    if (chosen == all.end()) {
        fmt::print(stderr, "usage: bench NAME\n");
        for (const auto& [name, entry] : all) fmt::print(stderr, "  {:10}{}\n", name, entry.summary);
        return 2;
    }
    try {
        chosen->second.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
