#pragma once

#include <cstddef>
#include <string>

#include "scene/Node.h"

namespace engine {

struct TextStyle {
    enum class Align { Left, Centre, Right };  // left and right change places in right-to-left text

    float fontSize = 30;
    Colour ink = kBlack;
    Colour outline = kClear;
    float outlineWidth = 0;
    Align align = Align::Centre;
    // With a width the text wraps. With a height too it stands in the box's middle and shrinks until it fits.
    Size box = {};

    bool operator==(const TextStyle&) const = default;
};

// Words in any script, anchored at their middle. The content size is the style's box, or the text's where that is 0.
class Label : public Node {
public:
    explicit Label(std::string text = {}, TextStyle style = {});

    // What is shown. Bytes that are not UTF-8 become replacement marks.
    const std::string& getString() const;
    void setString(std::string text);
    // Shows only the start of the text, standing where it stands in the whole, so typing makes nothing jump.
    void showFirst(std::size_t bytes);

    const TextStyle& getStyle() const;
    void setStyle(const TextStyle& style);

    // For tests of the text tables.
    bool hasMissingGlyphs() const;
    bool overflows() const;
    float getFittedFontSize() const;
};

}  // namespace engine
