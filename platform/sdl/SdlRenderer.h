#pragma once

#include <SDL_blendmode.h>

#include <memory>
#include <vector>

#include "graphics/DrawList.h"
#include "host/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class SdlSurface;

// Draws with SDL into a window. The game's picture keeps its shape there, between black bars if need be.
class SdlRenderer : public engine::Renderer {
public:
    // Throws std::runtime_error when the window cannot be drawn into.
    explicit SdlRenderer(SDL_Window& window);
    ~SdlRenderer() override;

    float getDensity() const override;
    void drawToWindow(const engine::DrawList& list) override;
    engine::Image readWindow() override;

    std::unique_ptr<engine::Surface> makeSurface(int width, int height) override;
    void updateSurface(engine::Surface& surface, const engine::Bitmap& bitmap, int firstRow) override;

    std::unique_ptr<engine::Surface> makeTarget(int width, int height) override;
    void drawToTarget(engine::Surface& target, const engine::DrawList& list) override;
    engine::Bitmap readTarget(engine::Surface& target, int firstRow, int rowCount) override;

    // Shows what was drawn.
    void present();
    // Waits until all that has been drawn is finished.
    void finish();
    // Whether a list has been drawn into a target since the window was last drawn.
    bool hasDrawnIntoTarget() const { return drewIntoTarget; }
    // The game's point under a place that is given as fractions of the window, from its top left corner.
    engine::Vec2 toGamePoint(engine::Vec2 fraction) const;
    SDL_Renderer& getSdl() const { return *renderer; }

    // What SDL draws a batch with. The texture is null for plain colour, and for a picture that could not be read.
    struct Paint {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    };
    Paint preparePaint(const engine::DrawList::Batch& batch);

private:
    std::unique_ptr<SdlSurface> createSurface(int width, int height, int access);
    SDL_Rect getPictureArea() const;
    SdlSurface* prepareSurface(const engine::DrawList::Batch& batch);
    SdlSurface& halve(SdlSurface& surface);
    void releaseTexturesLetGo();
    void draw(const engine::DrawList& list, SDL_Texture* target, const SDL_Rect& area);
    void drawBatch(const engine::DrawList::Batch& batch, const Paint& paint);
    engine::Bitmap read(SDL_Texture* target, const SDL_Rect& area);

    SDL_Window& window;
    std::shared_ptr<SDL_Renderer> renderer;
    // Set when a texture goes. Its own two are for drawing from one texture into another.
    std::shared_ptr<bool> anyLetGo;
    std::unique_ptr<SdlSurface> dot;
    std::unique_ptr<SdlSurface> dotTarget;
    // Kept between frames only to save allocating them.
    std::vector<Paint> paints;
    std::vector<engine::Vertex> vertices;  // in pixels
    std::vector<int> quadIndices;
    bool drewIntoTarget = false;
};

}  // namespace platform
