#include <SDL.h>
#include <fmt/core.h>

#include "Benchmark.h"
#include "actions/Actions.h"
#include "core/Random.h"
#include "graphics/Bitmap.h"
#include "graphics/Texture.h"
#include "host/Host.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "sdl/Screen.h"

namespace bench {
namespace {

using namespace engine;

constexpr Size kWindow{1280, 720};
constexpr int kSpriteSide = 64;
constexpr int kSprites = 2000;
constexpr int kRounds = 151;

Image makeBall() {
    constexpr float kRadius = kSpriteSide / 2;
    Image ball(kSpriteSide, kSpriteSide);
    for (int row = 0; row < kSpriteSide; ++row) {
        for (int column = 0; column < kSpriteSide; ++column) {
            const bool inside = Vec2{column - kRadius, row - kRadius}.length() < kRadius;
            ball.at(column, row) = inside ? Colour{240, 90, 150, 220} : kClear;
        }
    }
    return ball;
}

Vec2 randomPlace() {
    return kWindow.at(Vec2{static_cast<float>(randomBelow(1000)), static_cast<float>(randomBelow(1000))} / 1000);
}

void startScene(int sprites) {
    const auto texture = Texture::from(makeBall());
    Node& scene = make<Node>();
    for (int made = 0; made < sprites; ++made) {
        Sprite& sprite = scene.add<Sprite>(texture);
        const float seconds = 1 + randomBelow(100) / 50.0f;
        sprite.setPosition(randomPlace());
        sprite.run(repeatForever(moveTo(seconds, randomPlace()), moveTo(seconds, sprite.getPosition())));
        sprite.run(repeatForever(rotateBy(seconds, 360)));
    }
    director().runScene(scene);
    director().step();
}

// The same quads without the engine. They are worked out beforehand, so this side pays for nothing but drawing.
class StraightToSdl {
public:
    explicit StraightToSdl(SDL_Renderer& renderer)
        : renderer(renderer),
          texture(
              SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSpriteSide, kSpriteSide),
              SDL_DestroyTexture) {
        SDL_UpdateTexture(texture.get(), nullptr, Bitmap::from(makeBall()).pixels.data(), kSpriteSide * sizeof(Colour));
        SDL_SetTextureBlendMode(
            texture.get(), SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    }

    void copyScene() {
        DrawList list;
        director().buildDrawList(list);
        vertices.clear();
        indices.clear();
        for (const auto& [position, colour, uv] : list.getVertices()) {
            vertices.push_back(
                {{position.x, kWindow.height - position.y}, {colour.r, colour.g, colour.b, colour.a}, {uv.x, uv.y}});
        }
        for (int first = 0; first < std::ssize(vertices); first += DrawList::kQuadCorners) {
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }

    void draw() {
        SDL_RenderClear(&renderer);
        SDL_RenderGeometry(&renderer, texture.get(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

private:
    SDL_Renderer& renderer;
    std::shared_ptr<SDL_Texture> texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// OpenGL works behind the caller's back; reading a pixel waits until it is done.
void finishFrame(SDL_Renderer& renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Colour pixel;
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

void timeSteppingAndBuilding(int sprites) {
    startScene(sprites);
    DrawList list;
    const double time = medianMilliseconds(kRounds, [&] {
        director().step();
        director().buildDrawList(list);
    });
    fmt::print("step and build {:5} sprites: {:.3f} ms\n", sprites, time);
}

// The two sides take turns, and each pair of frames gives one ratio, so a change in the computer's load hits both.
void compareFrames(SDL_Renderer& renderer) {
    startScene(kSprites);
    StraightToSdl straight(renderer);
    std::vector<double> engineTimes, straightTimes, ratios;
    for (int round = 0; round < kRounds; ++round) {
        engineTimes.push_back(milliseconds([&] {
            director().step();
            director().draw();
            finishFrame(renderer);
        }));
        straight.copyScene();
        straightTimes.push_back(milliseconds([&] {
            straight.draw();
            finishFrame(renderer);
        }));
        ratios.push_back(engineTimes.back() / straightTimes.back());
    }
    fmt::print("a frame of {} sprites: engine {:.2f} ms, straight to SDL {:.2f} ms, ratio {:.3f}\n", kSprites,
               median(engineTimes), median(straightTimes), median(ratios));
}

void run() {
    host().windowSize = kWindow;
    platform::Screen screen(platform::Screen::Kind::Offscreen, kWindow);
    host().renderer = &screen.getRenderer();
    timeSteppingAndBuilding(kSprites);
    timeSteppingAndBuilding(10 * kSprites);
    compareFrames(screen.getRenderer().getSdl());
}

const Benchmark sprites("sprites", "moving, turning sprites through the engine against the same quads in SDL", run);

}  // namespace
}  // namespace bench
