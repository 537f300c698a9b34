#pragma once

#include <initializer_list>

#include "graphics/Image.h"
#include "graphics/Texture.h"
#include "scene/Sprite.h"

namespace engine {

// A sprite whose picture is drawn from other nodes.
class RenderTexture : public Sprite {
public:
    // Unless it would take more than `mostPixels`, its picture is as sharp as the window's. A larger window makes it
    // only less sharp.
    explicit RenderTexture(Size size, int mostPixels = Texture::kMostDrawnPixels);

    // Clears the picture and draws the nodes into it, in order, each where it stands in the window.
    void capture(std::initializer_list<Node*> nodes);
    // Gives up the picture's pixels until the next capture.
    void letGo();

    Image readImage() const;

private:
    int mostPixels;
};

}  // namespace engine
