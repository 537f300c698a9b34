/*
 * Shows the logo and a hopping candy while scenes change, both fading in at the centre, and later
 * dissolves the whole cover in tiles.
 */
#include "LoadingView.h"

#include <fmt/core.h>

#include "core/Random.h"

namespace bonbon {
namespace {

constexpr int kCandyCount = 12;

// Each loading view goes on from the candy that the last one showed.
int& candyNumber() {
    // Drawn once per run; adding 1 turns a draw from 0 to 11 into a picture number from 1 to 12.
    static int number = randomBelow(kCandyCount) + 1;
    return number;
}

std::string candyPicture() {
    return fmt::format("loader/anim/c_tangguo_{}.png", candyNumber());
}

}  // namespace

void LoadingView::onEnter() {
    addFadingIn("loader/logo.png");

    Sprite& candy = addFadingIn(candyPicture());
    candy.run(repeatForever(jumpBy(0.5f, {}, 100), [&candy] {
        // Each hop ends with the next picture: 5 gives 6, and 12 wraps to 1.
        candyNumber() = candyNumber() % kCandyCount + 1;
        candy.setPicture(candyPicture());
    }));
}

Sprite& LoadingView::addFadingIn(const std::string& picture) {
    Sprite& sprite = add<Sprite>(picture);
    sprite.setPosition(windowCentre());
    sprite.setScale(bigScale());
    sprite.setOpacity(0);
    sprite.run(fadeIn(0.3f));
    return sprite;
}

void LoadingView::onClear() {
    constexpr float kSeconds = 1.5f;
    constexpr int kTilesPerSide = 8;
    fadeOutTiles(kSeconds, kTilesPerSide);
    run(sequence(delay(kSeconds), removeSelf()));
}

}  // namespace bonbon
