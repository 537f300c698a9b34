#pragma once

namespace engine {
class DrawList;
}  // namespace engine

namespace platform {

class SdlRenderer;

// Draws the frames of a loop that runs in real time, into a window that keeps showing its last frame until it is given
// another. A frame that newly shows more pictures than can be handed to the renderer in good time is left out: the
// window keeps the frame before, and the next frames go on handing the pictures over. A new screen then comes a frame
// or two late, where it would otherwise have come in one long frame that held up the touches and the sounds that answer
// them. So is a frame that has drawn into a picture, such as a photo: the picture is finished in it, and the window,
// which may show that picture, in the next.
class FrameDrawer {
public:
    explicit FrameDrawer(SdlRenderer& renderer) : renderer(renderer) {}

    // True when it drew the list.
    bool draw(const engine::DrawList& list);
    // For the end of the frame. One that was left out has spent its time on pictures already.
    void useSpareTime() const;

private:
    SdlRenderer& renderer;
    int framesLeftOut = 0;
};

}  // namespace platform
