#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "core/Geometry.h"
#include "graphics/Image.h"
#include "headless/Recording.h"
#include "headless/TemporaryFolder.h"

namespace platform {

struct HeadlessOptions {
    engine::Size size{1280, 720};
    std::filesystem::path dataFolder = {};  // without one, a fresh temporary folder
};

// A machine without a window or a loudspeaker. While it lives it is the engine's host, on the built resources, and
// notes all that the game does outside the window. It draws only when pixels are asked for.
class Headless {
public:
    explicit Headless(const HeadlessOptions& options = {});
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;
    ~Headless();

    RecordingAudio& audio() { return recordingAudio; }
    RecordingJava& java() { return recordingJava; }

    // What happened since the last takeEvents(), in order.
    const Events& getEvents() const { return events; }
    Events takeEvents();
    // The files that were missing or broken, each time they were asked for; takeEvents() leaves them.
    const std::vector<std::string>& getBadFiles() const { return badFiles; }
    std::vector<std::string> takeBadFiles();

    // Draws the running scene as the window would show it.
    engine::Image screenshot();

private:
    struct Graphics;

    Events events;
    std::vector<std::string> badFiles;
    RecordingAudio recordingAudio{events};
    RecordingJava recordingJava{events};
    std::optional<TemporaryFolder> temporaryFolder;
    std::unique_ptr<Graphics> graphics;
};

}  // namespace platform
