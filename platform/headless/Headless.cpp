/*
 * Fills the engine's host with an offscreen renderer, a text setter and recorders that belong to
 * this object, so the host is usable only while the object lives. Log lines and recorded calls end
 * up in one event list, which keeps their order across sources. The caller runs the game, then
 * takes the events or asks for a screenshot.
 */
#include "headless/Headless.h"

#include <utility>

#include "core/Log.h"
#include "host/Host.h"
#include "scene/Director.h"
#include "sdl/OffscreenRenderer.h"
#include "sdl/PangoTextSetter.h"
#include "sdl/ResourceFolder.h"

namespace platform {

struct Headless::Graphics {
    OffscreenRenderer renderer;
    PangoTextSetter textSetter;
};

Headless::Headless(const HeadlessOptions& options) {
    engine::Host& host = engine::host();
    host.windowSize = options.size;
    host.safeArea = {{}, options.size};
    host.resourceFolder = findResourceFolder();
    // The member keeps the folder object alive for as long as the host uses its path.
    host.writableFolder = options.dataFolder.empty() ? temporaryFolder.emplace().getPath() : options.dataFolder;

    graphics = std::make_unique<Graphics>();
    host.renderer = &graphics->renderer;
    host.textSetter = &graphics->textSetter;
    host.audio = &recordingAudio;
    host.java = &recordingJava;

    engine::setLogSink([this](const engine::LogLine& line) {
        if (line.kind == engine::LogLine::Kind::BadFile) {
            events.push_back({Event::Kind::Missing, line.file});
            badFiles.push_back(line.file);
        } else {
            events.push_back({Event::Kind::Log, line.text});
        }
    });
}

Headless::~Headless() {
    // The sink captures `this` and the host points at members, so both are let go before the
    // members are destroyed.
    engine::setLogSink({});
    engine::host() = {};
}

Events Headless::takeEvents() {
    // The recorders hold a reference to this vector, so it is emptied in place.
    return std::exchange(events, {});
}

std::vector<std::string> Headless::takeBadFiles() {
    return std::exchange(badFiles, {});
}

engine::Image Headless::screenshot() {
    engine::director().draw();
    return graphics->renderer.readWindow();
}

}  // namespace platform
