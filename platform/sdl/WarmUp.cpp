#include "sdl/WarmUp.h"

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "graphics/Decoding.h"
#include "graphics/DrawList.h"
#include "graphics/PendingPng.h"
#include "graphics/Texture.h"
#include "host/Host.h"
#include "host/Renderer.h"
#include "host/TextSetter.h"
#include "sdl/Heap.h"

namespace platform {

using namespace engine;

namespace {

// How long a frame may go on handing over pictures that are not yet shown, such as those behind the loading view, and
// reading back those that are being saved.
constexpr auto kUploadTime = std::chrono::milliseconds(6);
constexpr unsigned kFramesPerMemoryCheck = 15;

// Software OpenGL compiles a shader for each way of drawing when it first meets it. Whether a texture's sides are
// powers of two makes a different way.
void compileShaders(Renderer& renderer) {
    constexpr Rect kBox{{0, 0}, {8, 8}};
    std::vector<std::shared_ptr<Texture>> textures;
    DrawList list(kBox, 1);
    for (const auto& [width, height] : {std::pair{3, 3}, {3, 4}, {4, 3}, {4, 4}}) {
        Texture& texture = *textures.emplace_back(Texture::from(Image(width, height, kBlack)));
        list.addQuad(texture, {}, kBox, kWhite);
        list.addQuad(texture, {}, kBox, kWhite, kWholeTexture, Blend::Additive);
        list.addQuad(texture, {}, kBox, premultiply(kWhite, 0.5f));
    }
    Texture::blank(kBox.size, 1)->render(list);
    renderer.drawToWindow(list);
    renderer.readWindow();
}

}  // namespace

void warmUp() {
    if (host().textSetter) host().textSetter->prepareFonts();
    compileShaders(*host().renderer);
    Decoding::startWorkers();
}

void useSpareTime() {
    const auto until = std::chrono::steady_clock::now() + kUploadTime;
    while (std::chrono::steady_clock::now() < until && (Texture::uploadOneAhead() || PendingPng::readOneAhead())) {
        continue;
    }

    static unsigned frames = 0;
    if (++frames % kFramesPerMemoryCheck == 0) releaseSpareMemory();
}

}  // namespace platform
