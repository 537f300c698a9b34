#include "sdl/WarmUp.h"

#include <malloc.h>

#include <memory>
#include <utility>
#include <vector>

#include "graphics/Decoding.h"
#include "graphics/DrawList.h"
#include "graphics/Texture.h"
#include "host/Host.h"
#include "host/Renderer.h"
#include "host/TextSetter.h"
#include "ui/Label.h"

namespace platform {

using namespace engine;

namespace {

constexpr int kScreenBytes = 24 << 20;  // about what a screen's pictures take
constexpr int kKeptBytes = 40 << 20;
constexpr int kPageBytes = 4096;

// Fresh memory from the system costs as much as decoding the picture that fills it, so the first screen's is fetched
// now, and what a picture lets go of is kept for the next until releaseSpareMemory().
void prepareMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kScreenBytes + kPageBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_ARENA_MAX, 1);
    const auto block = std::make_unique_for_overwrite<char[]>(kScreenBytes);
    volatile char* const bytes = block.get();
    for (int offset = 0; offset < kScreenBytes; offset += kPageBytes) bytes[offset] = 0;
#endif
}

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
    compileShaders(*host().renderer);
    if (host().textSetter) host().textSetter->measure("Aa", {});
    prepareMemory();
    Decoding::startWorkers();
}

void releaseSpareMemory() {
#ifdef __GLIBC__
    // While few pictures are loaded a full screen is still to come, and will want the memory.
    if (Texture::countBytes() > kScreenBytes * 2 / 3) malloc_trim(0);
#endif
}

}  // namespace platform
