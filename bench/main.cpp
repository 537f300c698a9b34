/*
 * Runs the one benchmark that the command line names, and holds the clocks and medians that they
 * share. Each Benchmark object enters itself in a map while the program's globals are constructed,
 * so the map is full when main looks up the first argument. The words after it are kept for
 * arguments(). The exit code is 2 for a missing or unknown name and 1 if the benchmark throws.
 */
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <map>

#include "Benchmark.h"
#include "sdl/Heap.h"

namespace bench {
namespace {

struct Entry {
    std::string_view summary;
    void (*run)();
};

// Made on first use, because the order in which globals of different files are constructed is not
// fixed, and a Benchmark may come before a global map would.
auto& benchmarks() {
    static std::map<std::string_view, Entry> all;
    return all;
}

// Views into argv, which lasts as long as the program.
std::vector<std::string_view> words;

}  // namespace

Benchmark::Benchmark(std::string_view name, std::string_view summary, void (*run)()) {
    // Only views are stored, so name and summary must outlive the map, as literals do. A name used
    // twice keeps the later entry.
    benchmarks()[name] = {summary, run};
}

std::span<const std::string_view> arguments() {
    return words;
}

double milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Counts the processor time of the calling thread alone, so waiting and the work of other threads
// are left out.
double threadMilliseconds(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

// Takes a copy, because nth_element reorders it. There must be at least one sample; of an even
// number it picks the upper middle one, the third smallest of four.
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
    const auto chosen = argc >= 2 ? all.find(argv[1]) : all.end();
    if (chosen == all.end()) {
        fmt::print(stderr, "usage: bench NAME [WIDTHxHEIGHT] [SCREEN]...\n");
        for (const auto& [name, entry] : all) fmt::print(stderr, "  {:10}{}\n", name, entry.summary);
        return 2;
    }
    bench::words.assign(argv + 2, argv + argc);
    platform::prepareHeap();
    try {
        chosen->second.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
