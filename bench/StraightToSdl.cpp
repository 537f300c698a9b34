/*
 * Draws a list with plain SDL calls, as the yardstick for the engine's own renderer. Each batch is
 * first turned into a Call that holds its paint, clip, vertices and indices. The clock starts only
 * after that, and covers the clearing, one geometry call for each batch and the wait in
 * finishFrame.
 */
#include "StraightToSdl.h"

#include <SDL.h>

#include <cmath>

#include "Benchmark.h"

namespace bench {
namespace {

using namespace engine;

struct Call {
    platform::SdlRenderer::Paint paint;
    std::optional<SDL_Rect> clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Call prepareCall(platform::SdlRenderer& renderer, const DrawList& list, const DrawList::Batch& batch) {
    const float height = list.getView().size.height;
    Call call{renderer.preparePaint(batch)};
    if (const auto& box = batch.clip) {
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        // The list measures y upwards and SDL downwards, so the box's top edge becomes its y: in a
        // view 720 high, a top of 700 gives 20.
        call.clip = {whole(box->left()), whole(height - box->top()), whole(box->size.width), whole(box->size.height)};
    }
    for (const auto& [position, colour, uv] : list.getVertices().subspan(batch.firstVertex, batch.vertexCount)) {
        call.vertices.push_back(
            {{position.x, height - position.y}, {colour.r, colour.g, colour.b, colour.a}, {uv.x, uv.y}});
    }
    for (int first = 0; first < batch.vertexCount; first += DrawList::kQuadCorners) {
        // Two triangles for each quad, sharing the edge from its first corner to its third. The
        // numbers count from the batch's own first vertex, so the second quad gives 4, 5, 6, 4, 6,
        // 7.
        call.indices.insert(call.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return call;
}

}  // namespace

void finishFrame(platform::SdlRenderer& renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Colour pixel;
    // A read has to wait for everything drawn before it. One pixel is enough for that and costs
    // little to copy; its value is dropped.
    SDL_RenderReadPixels(&renderer.getSdl(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

double timeStraightToSdl(platform::SdlRenderer& renderer, const DrawList& list) {
    std::vector<Call> calls;
    for (const DrawList::Batch& batch : list.getBatches()) calls.push_back(prepareCall(renderer, list, batch));

    SDL_Renderer* const sdl = &renderer.getSdl();
    return milliseconds([&] {
        SDL_RenderClear(sdl);
        for (const auto& [paint, clip, vertices, indices] : calls) {
            // SDL takes the blend mode from the texture if there is one, and from the renderer for
            // plain colour.
            paint.texture ? SDL_SetTextureBlendMode(paint.texture, paint.blend)
                          : SDL_SetRenderDrawBlendMode(sdl, paint.blend);
            SDL_RenderSetClipRect(sdl, clip ? &*clip : nullptr);
            SDL_RenderGeometry(sdl, paint.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        }
        // The clip stays set in the renderer, and would otherwise cut the next frame down to the
        // last batch's box.
        SDL_RenderSetClipRect(sdl, nullptr);
        finishFrame(renderer);
    });
}

}  // namespace bench
