#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "graphics/Bitmap.h"
#include "graphics/Image.h"

namespace engine {

// A picture file on its way to being a bitmap: on a worker thread if there are any, and otherwise when it is needed.
class Decoding {
public:
    static void startWorkers();
    static std::shared_ptr<Decoding> begin(std::string bytes);
    // Whether the workers have anything left to do.
    static bool isAnyUnderWay();

    explicit Decoding(std::string bytes) : bytes(std::move(bytes)) {}

    // Does the work, or waits for the thread that is doing it. False if the file is broken.
    bool finish();
    // Afterwards: gives the part of the picture that its file says is not clear, in one or more bands from the top
    // down. The rows are counted from the part's top.
    void deliver(const std::function<void(const Bitmap& band, int firstRow)>& take) const;
    bool isFinished() const { return finished; }
    // A worker has it, and has not finished it yet.
    bool isUnderWay() const { return byWorker && !finished; }
    // For one that a worker has: true once it is finished, false if `until` comes first.
    bool waitUntil(std::chrono::steady_clock::time_point until);

private:
    std::once_flag once;
    std::atomic<bool> finished = false;
    std::mutex finishing;
    std::condition_variable done;
    bool byWorker = false;
    std::string bytes;
    int width = 0;
    PixelBox part;
    // A picture with a palette waits as indices into it, in a quarter of the memory; the bitmap is then the palette.
    // Otherwise the bitmap is the part.
    std::vector<std::uint8_t> indices;
    Bitmap bitmap;
};

}  // namespace engine
