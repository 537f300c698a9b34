#pragma once

#include <initializer_list>

#include "graphics/Image.h"
#include "scene/Sprite.h"

namespace engine {

// A sprite whose picture is drawn from other nodes.
class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size);

    // Clears the picture and draws the nodes into it, in order, each where it stands in the window.
    void capture(std::initializer_list<Node*> nodes);
    // Gives up the picture's pixels until the next capture.
    void letGo();

    Image readImage() const;
};

}  // namespace engine
