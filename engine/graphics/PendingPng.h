#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Texture;

// A drawn picture on its way to a PNG file while the game goes on. Its rows are read back a band at a time in the
// frames' spare time, and a worker compresses and writes each band while the next is read, so that the picture is
// never copied whole. It holds the picture until then.
class PendingPng {
public:
    PendingPng(std::shared_ptr<const Texture> picture, std::filesystem::path path);
    PendingPng(const PendingPng&) = delete;
    PendingPng& operator=(const PendingPng&) = delete;
    // One that is dropped unfinished leaves the old file as it was.
    ~PendingPng();

    // For spare time: reads a band of the oldest file that wants one and has room for it. False when none has.
    static bool readOneAhead();

    const std::filesystem::path& getPath() const { return path; }
    // Reads what is left and waits for the worker. The file is the old one or the new one, never half of it. False,
    // with a log line, if it could not be written.
    [[nodiscard]] bool finish();

private:
    struct Bands;
    bool readBand(bool mayWait);

    std::shared_ptr<const Texture> picture;
    std::filesystem::path path;
    int nextRow = 0;
    std::shared_ptr<Bands> bands;      // shared with the worker
    std::future<std::string> writing;  // what went wrong
    std::optional<bool> written;
};

}  // namespace engine
