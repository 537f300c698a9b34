#include "sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "core/Log.h"
#include "graphics/Bitmap.h"
#include "graphics/Image.h"
#include "graphics/Texture.h"
#include "host/Host.h"

namespace platform {

using namespace engine;

namespace {

bool drawsWithOpenGl(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl");
}

// SDL's OpenGL renderers keep a framebuffer for every size of target that they have drawn into, and a framebuffer
// keeps the last texture drawn through it alive, pixels and all, after that texture has been destroyed. Each new size
// of target would leave one behind, so a target is detached from its framebuffer before it goes.
void detachFromFramebuffer(SDL_Renderer& renderer, SDL_Texture* target) {
    if (!drawsWithOpenGl(renderer)) return;
    const auto attach =
        reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    SDL_Texture* const previous = SDL_GetRenderTarget(&renderer);
    // Setting the target binds its framebuffer at once, after sending whatever was queued.
    if (!attach || SDL_SetRenderTarget(&renderer, target) != 0) return;
    attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    SDL_SetRenderTarget(&renderer, previous == target ? nullptr : previous);
}

}  // namespace

// An SDL texture, with a chain of ever smaller copies of it for as far as it has been shown small.
class SdlSurface : public Surface {
public:
    SdlSurface(std::weak_ptr<SDL_Renderer> owner, std::weak_ptr<bool> anyLetGo, SDL_Texture* texture,
               const SDL_Rect& area, bool target)
        : owner(std::move(owner)), anyLetGo(std::move(anyLetGo)), texture(texture), area(area), target(target) {}
    SdlSurface(const SdlSurface&) = delete;
    // A renderer takes its textures with it.
    ~SdlSurface() override {
        if (const auto renderer = owner.lock()) {
            if (target) detachFromFramebuffer(*renderer, texture);
            SDL_DestroyTexture(texture);
        }
        if (const auto flag = anyLetGo.lock()) *flag = true;
    }

    const std::weak_ptr<SDL_Renderer> owner;
    const std::weak_ptr<bool> anyLetGo;
    SDL_Texture* const texture;
    const SDL_Rect area;
    const bool target;
    bool opaque = false;
    std::unique_ptr<SdlSurface> half;
};

namespace {

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int kReadBandPixels = 256 * 1024;

SdlSurface& own(Surface& surface) {
    return static_cast<SdlSurface&>(surface);
}

// Colours are premultiplied, so the source is always taken whole. Added light leaves the alpha as it is.
SDL_BlendMode blendMode(Blend blend) {
    const bool adds = blend == Blend::Additive;
    const SDL_BlendFactor kept = adds ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD,
                                      adds ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD);
}

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Rect wholePixels(const Rect& box) {
    const int left = rounded(box.left());
    const int top = rounded(box.bottom());
    return {left, top, rounded(box.right()) - left, rounded(box.top()) - top};
}

// From the points of the view, y up, to the pixels of the area, y down.
Transform mapView(const Rect& view, const SDL_Rect& area) {
    const Vec2 scale{area.w / view.size.width, -area.h / view.size.height};
    return {{scale.x, 0}, {0, scale.y}, {-view.left() * scale.x, -view.top() * scale.y}};
}

SDL_Point sizeInPixels(SDL_Window& window) {
    SDL_Point size{};
    SDL_GetWindowSizeInPixels(&window, &size.x, &size.y);
    return size;
}

SDL_Renderer* createRenderer(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        throw std::runtime_error(fmt::format("cannot start OpenGL: {}", SDL_GetError()));
    }
    return renderer;
}

// SDL leaks the commands that it queues for leaving a target while it is being destroyed.
void destroyRenderer(SDL_Renderer* renderer) {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyRenderer(renderer);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window)
    : window(window), renderer(createRenderer(window), destroyRenderer), anyLetGo(std::make_shared<bool>(false)) {}

SdlRenderer::~SdlRenderer() = default;

SDL_Rect SdlRenderer::getPictureArea() const {
    const SDL_Point room = sizeInPixels(window);
    const Size game = host().windowSize;
    const Size fitted = game * std::min(room.x / game.width, room.y / game.height);
    const int width = std::max(rounded(fitted.width), 1);
    const int height = std::max(rounded(fitted.height), 1);
    return {(room.x - width) / 2, (room.y - height) / 2, width, height};
}

float SdlRenderer::getDensity() const {
    return getPictureArea().w / host().windowSize.width;
}

Vec2 SdlRenderer::toGamePoint(Vec2 fraction) const {
    const SDL_Point room = sizeInPixels(window);
    const SDL_Rect area = getPictureArea();
    const Vec2 pixel{fraction.x * room.x - area.x, fraction.y * room.y - area.y};
    return mapView({{0, 0}, host().windowSize}, area).inverse().apply(pixel);
}

std::unique_ptr<SdlSurface> SdlRenderer::createSurface(int width, int height, int access) {
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) {
        logProblem("cannot make a texture of {} x {}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlSurface>(renderer, anyLetGo, texture, SDL_Rect{0, 0, width, height},
                                        access == SDL_TEXTUREACCESS_TARGET);
}

std::unique_ptr<Surface> SdlRenderer::makeSurface(int width, int height) {
    releaseTexturesLetGo();
    return createSurface(width, height, SDL_TEXTUREACCESS_STATIC);
}

void SdlRenderer::updateSurface(Surface& surface, const Bitmap& bitmap, int firstRow) {
    const SDL_Rect rows{0, firstRow, bitmap.width, bitmap.height};
    SDL_UpdateTexture(own(surface).texture, &rows, bitmap.pixels.data(), bitmap.width * sizeof(Colour));
    own(surface).opaque = bitmap.opaque;
    own(surface).half.reset();
}

std::unique_ptr<Surface> SdlRenderer::makeTarget(int width, int height) {
    releaseTexturesLetGo();
    return createSurface(width, height, SDL_TEXTUREACCESS_TARGET);
}

// At half size, linear filtering takes the mean of every four pixels.
SdlSurface& SdlRenderer::halve(SdlSurface& surface) {
    if (!surface.half) {
        surface.half = createSurface((surface.area.w + 1) / 2, (surface.area.h + 1) / 2, SDL_TEXTUREACCESS_TARGET);
        if (!surface.half) {
            return surface;
        }
        surface.half->opaque = surface.opaque;
        SDL_SetRenderTarget(renderer.get(), surface.half->texture);
        SDL_SetTextureBlendMode(surface.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer.get(), surface.texture, nullptr, nullptr);
        // Wait for it: software OpenGL makes a queue for each waiting job, and every queue keeps its last textures
        // alive.
        read(surface.half->texture, {0, 0, 1, 1});
    }
    return *surface.half;
}

SdlSurface* SdlRenderer::prepareSurface(const DrawList::Batch& batch) {
    auto* surface = static_cast<SdlSurface*>(batch.texture ? batch.texture->prepareSurface() : nullptr);
    // A cached texture may date from an earlier window.
    if (surface && surface->owner.expired()) return nullptr;
    for (int halving = 0; surface && halving < batch.halvings; ++halving) {
        surface = &halve(*surface);
    }
    return surface;
}

SdlRenderer::Paint SdlRenderer::preparePaint(const DrawList::Batch& batch) {
    const SdlSurface* surface = prepareSurface(batch);
    const bool covers = batch.blend == Blend::Normal && !batch.translucent && (!surface || surface->opaque);
    return {surface ? surface->texture : nullptr, covers ? SDL_BLENDMODE_NONE : blendMode(batch.blend)};
}

void SdlRenderer::drawToWindow(const DrawList& list) {
    draw(list, nullptr, getPictureArea());
    drewIntoTarget = false;
}

void SdlRenderer::drawToTarget(Surface& target, const DrawList& list) {
    draw(list, own(target).texture, own(target).area);
    // Unless its backdrop could not be read, and left the picture clear.
    own(target).opaque = list.isOpaque() && paints.front().texture;
    own(target).half.reset();
    drewIntoTarget = true;
}

// Software OpenGL keeps the last texture that it drew from alive, pixels and all, until it draws from another. The
// textures let go of in a frame, such as those of the screen that a new one replaces, would otherwise still take their
// memory while the new screen's arrive. So this comes before any texture is made, as well as before drawing, since a
// new screen's textures may be made in frames that are not drawn.
void SdlRenderer::releaseTexturesLetGo() {
    if (!std::exchange(*anyLetGo, false)) return;
    if (!dot) {
        dot = createSurface(1, 1, SDL_TEXTUREACCESS_STATIC);
        dotTarget = createSurface(1, 1, SDL_TEXTUREACCESS_TARGET);
        if (!dot || !dotTarget) return;
        constexpr Colour kWhitePixel = kWhite;
        SDL_UpdateTexture(dot->texture, nullptr, &kWhitePixel, sizeof kWhitePixel);
    }
    SDL_SetRenderTarget(renderer.get(), dotTarget->texture);
    SDL_RenderCopy(renderer.get(), dot->texture, nullptr, nullptr);
    read(dotTarget->texture, {0, 0, 1, 1});
}

void SdlRenderer::draw(const DrawList& list, SDL_Texture* target, const SDL_Rect& area) {
    releaseTexturesLetGo();
    // These come first because halving one changes the target.
    paints.clear();
    for (const DrawList::Batch& batch : list.getBatches()) {
        paints.push_back(preparePaint(batch));
    }

    const Transform toPixels = mapView(list.getView(), area);
    vertices.assign(list.getVertices().begin(), list.getVertices().end());
    for (Vertex& vertex : vertices) {
        vertex.position = toPixels.apply(vertex.position);
    }

    SDL_SetRenderTarget(renderer.get(), target);
    SDL_RenderSetViewport(renderer.get(), &area);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, target ? 0 : kOpaque);
    SDL_RenderClear(renderer.get());
    auto nextPaint = paints.begin();
    for (const DrawList::Batch& batch : list.getBatches()) {
        const Paint& paint = *nextPaint++;
        const SDL_Rect clip = batch.clip ? wholePixels(toPixels.apply(*batch.clip)) : area;
        if ((paint.texture || !batch.texture) && !SDL_RectEmpty(&clip)) {
            SDL_RenderSetClipRect(renderer.get(), batch.clip ? &clip : nullptr);
            drawBatch(batch, paint);
        }
    }
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void SdlRenderer::drawBatch(const DrawList::Batch& batch, const Paint& paint) {
    if (paint.texture) {
        SDL_SetTextureBlendMode(paint.texture, paint.blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer.get(), paint.blend);
    }

    const std::size_t indexCount = batch.vertexCount / DrawList::kQuadCorners * std::size(kQuadIndices);
    while (quadIndices.size() < indexCount) {
        const int first = static_cast<int>(quadIndices.size() / std::size(kQuadIndices)) * DrawList::kQuadCorners;
        for (const int corner : kQuadIndices) {
            quadIndices.push_back(first + corner);
        }
    }

    const Vertex& first = vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer.get(), paint.texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.colour), sizeof(Vertex), &first.uv.x,
                          sizeof(Vertex), batch.vertexCount, quadIndices.data(), static_cast<int>(indexCount),
                          sizeof(int));
}

// SDL reads through a copy of its own, as large as what is asked for, so a window's worth is read a band at a time.
Bitmap SdlRenderer::read(SDL_Texture* target, const SDL_Rect& area) {
    Bitmap bitmap{area.w, area.h, std::vector<Colour>(static_cast<std::size_t>(area.w) * area.h)};
    SDL_SetRenderTarget(renderer.get(), target);
    const int bandRows = std::max(kReadBandPixels / std::max(area.w, 1), 1);
    for (int row = 0; row < area.h; row += bandRows) {
        const SDL_Rect band{area.x, area.y + row, area.w, std::min(bandRows, area.h - row)};
        if (SDL_RenderReadPixels(renderer.get(), &band, SDL_PIXELFORMAT_RGBA32, &bitmap.pixels[row * area.w],
                                 area.w * sizeof(Colour)) != 0) {
            logProblem("cannot read a picture back: {}", SDL_GetError());
            return {};
        }
    }
    return bitmap;
}

Image SdlRenderer::readWindow() {
    return read(nullptr, getPictureArea()).toImage();
}

Bitmap SdlRenderer::readTarget(Surface& target, int firstRow, int rowCount) {
    const SDL_Rect& area = own(target).area;
    const int first = std::clamp(firstRow, 0, area.h);
    return read(own(target).texture, {area.x, area.y + first, area.w, std::clamp(rowCount, 0, area.h - first)});
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer.get());
}

// SDL sends what it has queued on, but has no way to wait for it. Without OpenGL it has drawn it by then.
void SdlRenderer::finish() {
    SDL_RenderFlush(renderer.get());
    if (!drawsWithOpenGl(*renderer)) return;
    using WaitForAll = void(APIENTRY*)();
    if (const auto waitForAll = reinterpret_cast<WaitForAll>(SDL_GL_GetProcAddress("glFinish"))) waitForAll();
}

}  // namespace platform
