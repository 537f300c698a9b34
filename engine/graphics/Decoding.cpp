#include "graphics/Decoding.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "graphics/Image.h"

namespace engine {
namespace {

constexpr unsigned kFewestWorkers = 2;
constexpr unsigned kMostWorkers = 6;

// Threads that decode the waiting pictures, the largest first because the frame would wait longest for those.
class Workers {
public:
    Workers() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), kFewestWorkers, kMostWorkers);
        while (threads.size() < count) {
            threads.emplace_back([this](std::stop_token stop) { work(stop); });
        }
    }

    void add(std::size_t fileSize, std::weak_ptr<Decoding> job) {
        const std::lock_guard lock(mutex);
        waiting.emplace(fileSize, std::move(job));
        arrival.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (const auto job = awaitJob(stop)) {
                job->finish();
            }
        }
    }

    std::shared_ptr<Decoding> awaitJob(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        if (!arrival.wait(lock, stop, [this] { return !waiting.empty(); })) {
            return nullptr;
        }
        return waiting.extract(waiting.begin()).mapped().lock();
    }

    std::mutex mutex;
    std::condition_variable_any arrival;
    std::multimap<std::size_t, std::weak_ptr<Decoding>, std::greater<>> waiting;
    std::vector<std::jthread> threads;
};

std::optional<Workers> workers;

}  // namespace

void Decoding::startWorkers() {
    if (!workers) {
        workers.emplace();
    }
}

std::shared_ptr<Decoding> Decoding::begin(std::string bytes) {
    const std::size_t fileSize = bytes.size();
    auto decoding = std::make_shared<Decoding>(std::move(bytes));
    if (workers) {
        workers->add(fileSize, decoding);
    }
    return decoding;
}

const Bitmap& Decoding::finish() {
    std::call_once(once, [this] { bitmap = Bitmap::from(Image::decode(std::exchange(bytes, {}))); });
    finished = true;
    return bitmap;
}

}  // namespace engine
