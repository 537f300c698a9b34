#pragma once

#include <string>

#include "scene/Node.h"

namespace engine {

// One line of characters cut from a font's picture, anchored at its middle.
class BitmapLabel : public Node {
public:
    explicit BitmapLabel(std::string text = {}, const std::string& fontFile = {});

    const std::string& getString() const;
    void setString(std::string text);
};

}  // namespace engine
