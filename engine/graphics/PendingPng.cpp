#include "graphics/PendingPng.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "core/Log.h"
#include "core/Singleton.h"
#include "graphics/Codecs.h"
#include "graphics/Texture.h"
#include "io/Files.h"

namespace engine {
namespace {

// About a megabyte a band. The reading waits while the worker is that many bands behind.
constexpr int kBandPixels = 256 * 1024;
constexpr std::size_t kBandsAhead = 2;

// Those with rows left to read, oldest first. The main thread's alone.
std::vector<PendingPng*>& unread() {
    static Lasting<std::vector<PendingPng*>> files;
    return *files;
}

}  // namespace

// What passes from the reading to the worker.
struct PendingPng::Bands {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Image> waiting;
    bool ended = false;      // the last band is in
    bool abandoned = false;  // the file is not wanted after all

    // For the worker: the next band, or nothing once there are no more or they are not wanted.
    std::optional<Image> take() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !waiting.empty() || ended || abandoned; });
        if (abandoned || waiting.empty()) return std::nullopt;
        Image band = std::move(waiting.front());
        waiting.pop_front();
        changed.notify_all();
        return band;
    }

    bool isAbandoned() {
        const std::lock_guard lock(mutex);
        return abandoned;
    }
};

PendingPng::PendingPng(std::shared_ptr<const Texture> picture, std::filesystem::path path)
    : picture(std::move(picture)), path(std::move(path)), bands(std::make_shared<Bands>()) {
    if (this->picture->isEmpty()) {
        writing = std::async(std::launch::deferred, [] { return std::string("there is no picture to save"); });
        return;
    }
    // The worker has nothing of the picture but its bands, and a texture stays on the thread that made it.
    writing = std::async(std::launch::async, [bands = bands, to = this->path, width = this->picture->getWidth(),
                                              height = this->picture->getHeight(), size = this->picture->getSize()] {
        FileReplacement file(to);
        PngEncoder encoder(width, height, size);
        while (const std::optional<Image> band = bands->take()) {
            encoder.add(*band);
            file.append(encoder.takeBytes());
        }
        if (bands->isAbandoned()) return std::string("it was given up");
        if (!encoder.isDone()) return std::string("the picture could not be read back");
        const std::error_code error = file.commit();
        return error ? error.message() : std::string();
    });
    unread().push_back(this);
}

PendingPng::~PendingPng() {
    std::erase(unread(), this);
    {
        const std::lock_guard lock(bands->mutex);
        bands->abandoned = !written;
    }
    bands->changed.notify_all();
    if (writing.valid()) writing.wait();
}

bool PendingPng::readOneAhead() {
    for (PendingPng* file : unread()) {
        if (file->readBand(false)) return true;
    }
    return false;
}

bool PendingPng::finish() {
    if (!written) {
        while (readBand(true)) continue;
        const std::string problem = writing.get();
        if (!problem.empty()) logProblem("cannot write {}: {}", path.string(), problem);
        written = problem.empty();
    }
    return *written;
}

bool PendingPng::readBand(bool mayWait) {
    const int height = picture->getHeight();
    if (nextRow >= height) return false;
    {
        std::unique_lock lock(bands->mutex);
        const auto hasRoom = [this] { return bands->waiting.size() < kBandsAhead; };
        if (!mayWait && !hasRoom()) return false;
        bands->changed.wait(lock, hasRoom);
    }

    const int rows = std::max(kBandPixels / picture->getWidth(), 1);
    Image band = picture->readRows(nextRow, rows);
    nextRow += rows;
    {
        const std::lock_guard lock(bands->mutex);
        bands->waiting.push_back(std::move(band));
        bands->ended = nextRow >= height;
    }
    bands->changed.notify_all();
    if (nextRow >= height) std::erase(unread(), this);
    return true;
}

}  // namespace engine
