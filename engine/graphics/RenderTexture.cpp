#include "graphics/RenderTexture.h"

#include "graphics/DrawList.h"
#include "graphics/Texture.h"
#include "host/Host.h"
#include "host/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(Size size) : Sprite(Texture::blank(size, host().renderer->getDensity())) {}

void RenderTexture::capture(std::initializer_list<Node*> nodes) {
    Texture& picture = *getTexture();
    DrawList list({{0, 0}, picture.getSize()}, host().renderer->getDensity());
    for (Node* node : nodes) {
        if (node) {
            node->visit(list, {node->getParent() ? node->getParent()->getTransformToWindow() : Transform()});
        }
    }
    picture.render(list);
}

void RenderTexture::letGo() {
    setTexture(Texture::blank(getTexture()->getSize(), host().renderer->getDensity()));
}

Image RenderTexture::readImage() const {
    return getTexture()->readImage();
}

}  // namespace engine
