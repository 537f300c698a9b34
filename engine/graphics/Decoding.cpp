/*
 * Decodes picture files, on worker threads once those are started and otherwise in whichever
 * thread calls finish() first. begin() queues a job by file size, a worker takes it and calls
 * finish(), and deliver() then hands out the pixels. The queue holds only weak pointers, so
 * dropping a Decoding cancels it if no worker has taken it yet.
 */
#include "graphics/Decoding.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "graphics/Codecs.h"

namespace engine {
namespace {

constexpr unsigned kFewestWorkers = 2;
constexpr unsigned kMostWorkers = 6;
constexpr int kBandPixels = 64 * 1024;  // stays in the processor's cache

// Threads that decode the waiting pictures, the largest first because the frame would wait longest for those.
class Workers {
public:
    Workers() {
        // hardware_concurrency() may be 0 when it is unknown; the clamp makes that two.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), kFewestWorkers, kMostWorkers);
        while (threads.size() < count) {
            threads.emplace_back([this](std::stop_token stop) { work(stop); });
        }
    }

    void add(std::size_t fileSize, std::weak_ptr<Decoding> job) {
        const std::lock_guard lock(mutex);
        waiting.emplace(fileSize, std::move(job));
        // Counted under the lock, before a worker can take the job and count it off again.
        ++jobsLeft;
        arrival.notify_one();
    }

    bool isBusy() const { return jobsLeft > 0; }

private:
    void work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (const auto job = awaitJob(stop)) {
                job->finish();
            }
            // Comes after finish(), so isBusy() covers jobs in progress too. A job whose owner has
            // gone is counted off as well.
            --jobsLeft;
        }
    }

    std::shared_ptr<Decoding> awaitJob(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        if (!arrival.wait(lock, stop, [this] { return !waiting.empty(); })) {
            return nullptr;
        }
        // The map sorts downwards, so the first entry is the largest file. The shared pointer
        // keeps the job alive while it is worked on.
        return waiting.extract(waiting.begin()).mapped().lock();
    }

    std::atomic<int> jobsLeft = 0;
    std::mutex mutex;
    std::condition_variable_any arrival;
    std::multimap<std::size_t, std::weak_ptr<Decoding>, std::greater<>> waiting;
    // Last, so that it is destroyed first: the threads are stopped and joined while the mutex and
    // the queue still exist.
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
    // Read before the bytes are moved away.
    const std::size_t fileSize = bytes.size();
    auto decoding = std::make_shared<Decoding>(std::move(bytes));
    if (workers) {
        decoding->byWorker = true;
        workers->add(fileSize, decoding);
    }
    return decoding;
}

bool Decoding::isAnyUnderWay() {
    return workers && workers->isBusy();
}

bool Decoding::finish() {
    // A second caller blocks here until the first is through, then shares its result. A bad header
    // leaves the bitmap empty, which makes finish() return false.
    std::call_once(once, [this] {
        const auto header = inspectPng(bytes);
        if (!header) return;
        width = header->width;
        part = header->visible;
        IndexedImage indexed = decodeIndexedPng(bytes);
        indices = std::move(indexed.indices);
        bitmap = Bitmap::from(indices.empty() ? decodePng(bytes, part) : std::move(indexed.palette));
    });
    {
        // Without the lock, the flag could be set between a waiter's check and its sleep, and the
        // waiter would miss the notification.
        const std::lock_guard lock(finishing);
        finished = true;
    }
    done.notify_all();
    return !bitmap.isEmpty();
}

bool Decoding::waitUntil(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(finishing);
    return done.wait_until(lock, until, [this] { return finished.load(); });
}

void Decoding::deliver(const std::function<void(const Bitmap& band, int firstRow)>& take) const {
    if (indices.empty()) return take(bitmap, 0);

    Bitmap band{.width = part.width, .opaque = bitmap.opaque};
    for (int row = 0; row < part.height; row += band.height) {
        // A part 1000 pixels wide goes in bands of 65 rows. One wider than kBandPixels still gets
        // a row at a time, and the last band takes what is left.
        band.height = std::clamp(kBandPixels / part.width, 1, part.height - row);
        band.pixels.resize(static_cast<std::size_t>(part.width) * band.height);
        for (int line = 0; line < band.height; ++line) {
            // The indices cover the whole picture, not just the part, so rows are `width` apart
            // and start at the part's left edge.
            const auto first = indices.begin() + static_cast<std::ptrdiff_t>(part.top + row + line) * width + part.left;
            std::transform(first, first + part.width, &band.pixels[line * part.width],
                           [palette = bitmap.pixels.data()](std::uint8_t index) { return palette[index]; });
        }
        // The band is filled anew for the next rows, so `take` must be done with its pixels when
        // it returns.
        take(band, row);
    }
}

}  // namespace engine
