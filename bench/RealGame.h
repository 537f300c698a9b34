#pragma once

#include <optional>

#include "graphics/DrawList.h"
#include "sdl/FrameDrawer.h"
#include "sdl/MixerAudio.h"
#include "sdl/Screen.h"
#include "support/GameTest.h"

namespace bench {

// The game as the window runs it, drawing every frame and mixing its sound, but off the screen and played by the
// tests' players. Its size is the first of the benchmark's arguments, if that is a size.
class RealGame : public bonbon::GameTest {
public:
    // What a frame took, in milliseconds.
    struct Frame {
        double logic = 0;    // touches, the step and building the draw list, in processor time
        double shown = 0;    // until the picture was finished
        double whole = 0;    // with what the window does in its spare time
        bool drawn = false;  // or left out, while the window kept the last
    };

    explicit RealGame(std::function<void(const Frame&)> onFrame);

    platform::SdlRenderer& getRenderer() { return screen.getRenderer(); }
    platform::RecordingJava& java() { return headless.java(); }
    // The last frame's.
    const engine::DrawList& getList() const { return list; }

private:
    void TestBody() override {}
    void play(const Work& work);

    platform::Screen screen;
    std::optional<platform::MixerAudio> audio;
    engine::DrawList list;
    platform::FrameDrawer drawer{getRenderer()};
    std::function<void(const Frame&)> onFrame;
};

}  // namespace bench
