#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "graphics/Bitmap.h"

namespace engine {

// A picture file on its way to being a bitmap: on a worker thread if there are any, and otherwise when it is needed.
class Decoding {
public:
    static void startWorkers();
    static std::shared_ptr<Decoding> begin(std::string bytes);

    explicit Decoding(std::string bytes) : bytes(std::move(bytes)) {}

    // Does the work, or waits for the thread that is doing it. The bitmap is empty if the file is broken.
    const Bitmap& finish();
    bool isFinished() const { return finished; }

private:
    std::once_flag once;
    std::atomic<bool> finished = false;
    std::string bytes;
    Bitmap bitmap;
};

}  // namespace engine
