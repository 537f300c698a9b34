/*
 * Each call that draws, makes or reads something goes through started(), which opens a hidden
 * screen for the first of them and hands later ones the same renderer. A run that makes no such
 * call opens no screen here.
 */
#pragma once

#include <optional>

#include "graphics/Bitmap.h"
#include "graphics/Image.h"
#include "host/Host.h"
#include "sdl/Screen.h"

namespace platform {

// The real renderer without a display. It starts OpenGL only when something must be drawn, which most runs never need.
class OffscreenRenderer : public engine::Renderer {
public:
    // The hidden window has the host's window size and no high-DPI flag, so a point is one pixel
    // and no screen is needed to answer.
    float getDensity() const override { return 1; }
    void drawToWindow(const engine::DrawList& list) override { started().drawToWindow(list); }
    engine::Image readWindow() override { return started().readWindow(); }

    std::unique_ptr<engine::Surface> makeSurface(int width, int height) override {
        return started().makeSurface(width, height);
    }
    void updateSurface(engine::Surface& surface, const engine::Bitmap& bitmap, int firstRow) override {
        started().updateSurface(surface, bitmap, firstRow);
    }

    std::unique_ptr<engine::Surface> makeTarget(int width, int height) override {
        return started().makeTarget(width, height);
    }
    void drawToTarget(engine::Surface& target, const engine::DrawList& list) override {
        started().drawToTarget(target, list);
    }
    engine::Bitmap readTarget(engine::Surface& target, int firstRow, int rowCount) override {
        return started().readTarget(target, firstRow, rowCount);
    }

private:
    SdlRenderer& started() {
        if (!screen) {
            // Throws std::runtime_error if video, window or renderer cannot start. The optional
            // then stays empty, so the next call tries again.
            screen.emplace(Screen::Kind::Offscreen, engine::host().windowSize);
        }
        return screen->getRenderer();
    }

    std::optional<Screen> screen;
};

}  // namespace platform
