#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "core/Time.h"
#include "scene/Node.h"

namespace engine {

class Texture;

struct TextStyle {
    enum class Align { Left, Centre, Right };  // left and right change places in right-to-left text

    float fontSize = 30;
    Colour ink = kBlack;
    Colour outline = kClear;
    float outlineWidth = 0;
    Align align = Align::Centre;
    // With a width the text wraps. With a height too it stands in the box's middle and shrinks until it fits.
    Size box = {};
};

// Words in any script, anchored at their middle. The content size is the style's box, or the text's where that is 0.
class Label : public Node {
public:
    explicit Label(std::string text = {}, TextStyle style = {});

    // What is shown. Bytes that are not UTF-8 become replacement marks.
    const std::string& getString() const { return shown; }
    void setString(std::string text);
    // Shows only the start of the text, standing where it stands in the whole, so typing makes nothing jump.
    void showFirst(std::size_t bytes);

    const TextStyle& getStyle() const { return style; }

    // For tests of the text tables.
    bool hasMissingGlyphs() const;
    bool overflows() const;
    float getFittedFontSize() const;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Fit {
        TextStyle style;  // with the font size that fits
        Size size;
        bool overflows = false;
        bool missingGlyphs = false;
    };

    // Tells whether a value that is looked at in every picture has come to rest.
    class Stillness {
    public:
        bool watch(Vec2 value);

    private:
        Vec2 last;
        Ticks lastSeen = -1;
        Ticks lastChange = 0;
    };

    void startOver();
    const Fit& getFit() const;
    void paint(float density);

    std::string whole;
    std::string shown;
    TextStyle style;
    mutable std::optional<Fit> fit;

    std::shared_ptr<Texture> picture;
    Rect pictureBox;  // from the middle of the text
    float pictureDensity = 0;
    Stillness zoom;
    Stillness place;
};

}  // namespace engine
