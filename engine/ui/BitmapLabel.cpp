/*
 * Lays out a line of text from a font's picture. The work is done in setString, which looks up
 * each character and stores where it stands and which part of the texture it shows; draw only
 * turns that list into quads. The font is parsed from JSON, and labels hold it as shared, constant
 * data.
 */
#include "ui/BitmapLabel.h"

#include <algorithm>
#include <map>

#include "core/Utf8.h"
#include "graphics/DrawList.h"
#include "graphics/Texture.h"
#include "io/Files.h"
#include "io/JsonField.h"

namespace engine {

struct BitmapLabel::Font {
    struct Character {
        Rect box;  // in the picture's points, from its top left corner
        float advance = 0;
    };

    static Font read(const std::string& file) {
        const auto content = readResource(file);
        // A font without content has a null texture, but no characters either, so setString skips
        // each character before touching the texture.
        return content ? readJson(*content, parse) : Font();
    }

    static Font parse(const JsonField& top) {
        Font font;
        for (const JsonField& glyph : top["glyphs"].members()) {
            const auto box = glyph["box"].tuple(4);
            // A glyph that gives no advance moves the pen by its box's width.
            font.characters[glyph.getName()] = {
                {{box[0].number(), box[1].number()}, {box[2].number(), box[3].number()}},
                glyph["advance"].number(box[2].number())};
        }
        font.texture = Texture::load(top["picture"].text());
        return font;
    }

    std::shared_ptr<Texture> texture;
    // The transparent comparison lets setString search with a string_view, without making a string
    // for each character.
    std::map<std::string, Character, std::less<>> characters;
};

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile)
    : font(fontFile.empty() ? std::make_shared<const Font>() : parsedFile(fontFile, Font::read)) {
    setAnchor(kMiddle);
    setString(std::move(text));
}

void BitmapLabel::setString(std::string value) {
    text = mendUtf8(value);
    glyphs.clear();
    Size size;
    float pen = 0;
    // Steps by whole UTF-8 characters, which is why the text is mended first.
    for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(characterLength(rest))) {
        const auto found = font->characters.find(rest.substr(0, characterLength(rest)));
        if (found == font->characters.end() || font->texture->isEmpty()) continue;
        const auto& [box, advance] = found->second;
        const Size sheet = font->texture->getSize();
        // Scales points to fractions of the sheet: in one 256 wide, a box at 64 with width 32
        // becomes 0.25 and 0.125.
        const Transform toFractions{{1 / sheet.width, 0}, {0, 1 / sheet.height}};
        glyphs.push_back({{{pen, 0}, box.size}, toFractions.apply(box)});
        // The width ends at the glyph's edge, not at the pen: two glyphs 10 wide with an advance
        // of 12 measure 22, not 24.
        size = {pen + box.size.width, std::max(size.height, box.size.height)};
        pen += advance;
    }
    setContentSize(size);
}

void BitmapLabel::draw(DrawList& list, const DrawState& state) {
    for (const Glyph& glyph : glyphs) {
        list.addQuad(*font->texture, state.toWindow, glyph.box, premultiply(getColour(), state.alpha), glyph.part);
    }
}

}  // namespace engine
