/*
 * Clears a disc of pixels from the target's cached picture and shows the result as a new texture.
 * onClick() first lets addEatSprtie() find that picture, by the sprite's file or, once a bite has
 * replaced its texture, by the path remembered for it.
 */
#include "kit/EatManager.h"

#include <algorithm>

#include "graphics/Texture.h"

namespace bonbon {

void EatManager::onClick(const Touch& touch, int radius, Sprite* target) {
    addEatSprtie(target);
    if (!image || image->isEmpty()) return;

    const Vec2 centre = sprite->toLocal(touch.location) * image->getDensity();
    const float reach = static_cast<float>(radius) * image->getDensity();
    const int right = std::min(wholePixel(centre.x + reach), image->getWidth());
    const int top = std::min(wholePixel(centre.y + reach), image->getHeight());
    for (int y = std::max(wholePixel(centre.y - reach), 0); y <= top; ++y) {
        for (int x = std::max(wholePixel(centre.x - reach), 0); x <= right; ++x) {
            const Vec2 away = Vec2{static_cast<float>(x), static_cast<float>(y)} - centre;
            // Radius 10 at density 2 reaches 20 pixels. A pixel 12 across and 16 up gives 144 +
            // 256 = 400, which is not less than 400, so it stays.
            if (away.x * away.x + away.y * away.y < reach * reach) onChangeRGB(x, y);
        }
    }
    sprite->setTexture(Texture::from(*image));
}

void EatManager::clearDrawImage(const std::string& path) {
    // A picture not yet loaded is left alone; a loaded one is replaced in place, so the image
    // pointer stays valid.
    if (std::ranges::count(initImageIcons, path, &DrawImageIcon::path) > 0) getInitImageIcon(path) = Image::load(path);
}

void EatManager::addEatSprtie(Sprite* target) {
    sprite = target;
    image = nullptr;
    if (!target) return;

    if (!target->getFile().empty()) {
        // A sprite that names a file again replaces its old entry; entries whose sprite is gone
        // are dropped too.
        std::erase_if(origins, [&](const Origin& each) { return !each.sprite || each.sprite == target; });
        origins.push_back({target, target->getFile()});
    }
    const auto origin = std::ranges::find_if(origins, [&](const Origin& each) { return each.sprite == target; });
    if (origin != origins.end()) addEatImage(origin->path);
}

void EatManager::onChangeRGB(int x, int y) {
    if (Colour* pixel = image ? findPixel(*image, x, y) : nullptr) *pixel = kClear;
}

}  // namespace bonbon
