/*
 * Draws nodes into a blank Texture of its own: capture() gathers them in a DrawList as large as
 * the picture and renders it, and letGo() swaps in a new blank one of the same size.
 */
#include "graphics/RenderTexture.h"

#include "graphics/DrawList.h"
#include "graphics/Texture.h"
#include "host/Host.h"
#include "host/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(Size size, int mostPixels)
    : Sprite(Texture::blank(size, host().renderer->getDensity(), mostPixels)), mostPixels(mostPixels) {}

void RenderTexture::capture(std::initializer_list<Node*> nodes) {
    Texture& picture = *getTexture();
    if (picture.isEmpty()) return;
    // The density is the picture's own, as blank() may have lowered it: 50 pixels over 100 points
    // give 0.5.
    DrawList list({{0, 0}, picture.getSize()}, picture.getWidth() / picture.getSize().width);
    for (Node* node : nodes) {
        if (node) {
            node->visit(list, {node->getParent() ? node->getParent()->getTransformToWindow() : Transform()});
        }
    }
    picture.render(list);
}

void RenderTexture::letGo() {
    setTexture(Texture::blank(getTexture()->getSize(), host().renderer->getDensity(), mostPixels));
}

Image RenderTexture::readImage() const {
    return getTexture()->readImage();
}

}  // namespace engine
