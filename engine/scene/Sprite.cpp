/*
 * Draws a texture as one tinted quad. Each way of giving a picture ends in setTexture, which keeps
 * the content size equal to the texture's, and draw is just drawLeftPart with the whole width.
 */
#include "scene/Sprite.h"

#include "graphics/DrawList.h"
#include "graphics/Texture.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(kMiddle);
}

Sprite::Sprite(const std::string& file) : Sprite() {
    setPicture(file);
}

Sprite::Sprite(std::shared_ptr<Texture> picture) : Sprite() {
    setTexture(std::move(picture));
}

void Sprite::setPicture(const std::string& file) {
    setTexture(Texture::load(file));
}

const std::string& Sprite::getFile() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string none;
    return texture ? texture->getFile() : none;
}

void Sprite::setTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    setContentSize(texture ? texture->getSize() : Size{});
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    drawLeftPart(list, state, 1);
}

void Sprite::drawLeftPart(DrawList& list, const DrawState& state, float fraction) {
    const Size size{getWidth() * fraction, getHeight()};
    if (!texture || size.isEmpty()) return;
    // The quad and the texture part shrink together, so the picture is cut, not squeezed: 0.25 of
    // a 200 point width draws 50 points showing the left quarter.
    list.addQuad(*texture, state.toWindow, {{}, size}, premultiply(getColour(), state.alpha), {{}, {fraction, 1}});
}

}  // namespace engine
