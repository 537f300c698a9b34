#include "graphics/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "graphics/DrawList.h"
#include "graphics/Texture.h"
#include "host/Host.h"
#include "host/Renderer.h"

namespace engine {
namespace {

float densityFor(Size size, int mostPixels) {
    const float densityAtMost = std::sqrt(static_cast<float>(mostPixels) / std::max(size.width * size.height, 1.0f));
    return std::min(host().renderer->getDensity(), densityAtMost);
}

}  // namespace

RenderTexture::RenderTexture(Size size, int mostPixels)
    : Sprite(Texture::blank(size, densityFor(size, mostPixels))), mostPixels(mostPixels) {}

void RenderTexture::capture(std::initializer_list<Node*> nodes) {
    Texture& picture = *getTexture();
    const float density = picture.isEmpty() ? 1 : picture.getWidth() / picture.getSize().width;
    DrawList list({{0, 0}, picture.getSize()}, density);
    for (Node* node : nodes) {
        if (node) {
            node->visit(list, {node->getParent() ? node->getParent()->getTransformToWindow() : Transform()});
        }
    }
    picture.render(list);
}

void RenderTexture::letGo() {
    const Size size = getTexture()->getSize();
    setTexture(Texture::blank(size, densityFor(size, mostPixels)));
}

Image RenderTexture::readImage() const {
    return getTexture()->readImage();
}

}  // namespace engine
