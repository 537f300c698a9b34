#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/Node.h"

namespace engine {

// One line of characters cut from a font's picture, anchored at its middle.
class BitmapLabel : public Node {
public:
    explicit BitmapLabel(std::string text = {}, const std::string& fontFile = {});

    const std::string& getString() const { return text; }
    // Characters that the font lacks are left out.
    void setString(std::string value);

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Font;
    struct Glyph {
        Rect box;   // in the label
        Rect part;  // of the texture
    };

    std::shared_ptr<const Font> font;
    std::string text;
    std::vector<Glyph> glyphs;
};

}  // namespace engine
