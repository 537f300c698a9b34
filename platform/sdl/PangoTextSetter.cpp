#include "sdl/PangoTextSetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "graphics/Image.h"
#include "ui/Label.h"

namespace platform {

using namespace engine;

namespace {

// Every new font size costs a search of all the installed fonts, so all text is set at this one and then scaled.
constexpr double kSetSize = 100;
// One CJK face serves all three languages: each has the others' letter forms too, and the language chooses among them.
constexpr const char* kFonts = "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans CJK SC, Bold";
// How far the baseline lies under the middle of a line, in font sizes.
constexpr double kBaselineDrop = 0.35;
// In pixels: how far the straight pieces that curves are drawn with may stray from them.
constexpr double kCurveTolerance = 0.25;

// How a script is set. Lines are spaced here because the fonts' own spacings differ by more than half.
struct Hand {
    GUnicodeScript script;
    const char* language;
    double linePitch;  // in font sizes
    const char* sample;
};

// The first whose script occurs in a text is used for all of it, and otherwise the last.
constexpr Hand kHands[] = {
    {G_UNICODE_SCRIPT_ARABIC, "ar", 1.5, "حلوى"},
    {G_UNICODE_SCRIPT_THAI, "th", 1.5, "ลูกอม"},
    {G_UNICODE_SCRIPT_HIRAGANA, "ja", 1.3, "お菓子"},
    {G_UNICODE_SCRIPT_KATAKANA, "ja", 1.3, "アメ"},
    {G_UNICODE_SCRIPT_HANGUL, "ko", 1.3, "사탕"},
    {G_UNICODE_SCRIPT_HAN, "zh-cn", 1.3, "糖果"},
    {G_UNICODE_SCRIPT_LATIN, "en", 1.25, "Sweets, конфеты"},
};

const Hand& chooseHand(const std::string& text) {
    const Hand* best = std::end(kHands) - 1;
    for (const char* character = text.c_str(); *character; character = g_utf8_next_char(character)) {
        best = std::ranges::find(kHands, best, g_unichar_get_script(g_utf8_get_char(character)), &Hand::script);
    }
    return *best;
}

template <class T, class Free>
std::unique_ptr<T, Free> owned(T* object, Free free) {
    return {object, free};
}

PangoAlignment toPango(TextStyle::Align align) {
    using enum TextStyle::Align;
    return align == Left ? PANGO_ALIGN_LEFT : align == Right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
}

// A text broken into lines, at kSetSize.
class Block {
public:
    Block(PangoContext& context, const std::string& text, const TextStyle& style)
        : hand(chooseHand(text)), scale(style.fontSize / kSetSize), layout(pango_layout_new(&context), g_object_unref) {
        pango_context_set_language(&context, pango_language_from_string(hand.language));
        const auto font = owned(pango_font_description_from_string(kFonts), pango_font_description_free);
        pango_font_description_set_absolute_size(font.get(), kSetSize * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_alignment(layout.get(), toPango(style.align));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
        if (style.box.width > 0) {
            pango_layout_set_width(layout.get(), pango_units_from_double(style.box.width / scale));
        }
        pango_layout_get_extents(layout.get(), nullptr, &extents);
    }

    // Points for one of the block's own units.
    double getScale() const { return scale; }

    TextMetrics measure() const {
        return {
            {static_cast<float>(pango_units_to_double(extents.width) * scale), static_cast<float>(getHeight() * scale)},
            breaksWord(),
            pango_layout_get_unknown_glyphs_count(layout.get()) > 0};
    }

    // Adds the outlines of the first glyphs to the path, around the block's middle. The rest are blanked for good.
    void trace(cairo_t* cairo, std::size_t shownBytes) {
        const int wrapWidth = pango_layout_get_width(layout.get());
        const int middle = wrapWidth > 0 ? wrapWidth / 2 : extents.x + extents.width / 2;
        double baseline = (hand.linePitch / 2 + kBaselineDrop) * kSetSize - getHeight() / 2;
        const auto lines = owned(pango_layout_get_iter(layout.get()), pango_layout_iter_free);
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines.get());
            PangoRectangle place;
            pango_layout_iter_get_line_extents(lines.get(), nullptr, &place);
            for (GSList* run = line->runs; run; run = run->next) {
                blankFrom(*static_cast<PangoGlyphItem*>(run->data), shownBytes);
            }
            cairo_move_to(cairo, pango_units_to_double(place.x - middle), baseline);
            pango_cairo_layout_line_path(cairo, line);
            baseline += hand.linePitch * kSetSize;
        } while (pango_layout_iter_next_line(lines.get()));
    }

private:
    static void blankFrom(PangoGlyphItem& run, std::size_t firstHidden) {
        for (int glyph = 0; glyph < run.glyphs->num_glyphs; ++glyph) {
            if (static_cast<std::size_t>(run.item->offset + run.glyphs->log_clusters[glyph]) >= firstHidden) {
                run.glyphs->glyphs[glyph].glyph = PANGO_GLYPH_EMPTY;
            }
        }
    }

    double getHeight() const { return pango_layout_get_line_count(layout.get()) * hand.linePitch * kSetSize; }

    bool breaksWord() const {
        const char* text = pango_layout_get_text(layout.get());
        int count = 0;
        const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(layout.get(), &count);
        for (GSList* item = pango_layout_get_lines_readonly(layout.get()); item; item = item->next) {
            const auto& line = *static_cast<PangoLayoutLine*>(item->data);
            if (!line.is_paragraph_start && !characters[g_utf8_strlen(text, line.start_index)].is_line_break) {
                return true;
            }
        }
        return false;
    }

    const Hand& hand;
    double scale;
    std::unique_ptr<PangoLayout, void (*)(void*)> layout;
    PangoRectangle extents{};
};

auto makeCairo(cairo_surface_t* newSurface) {
    const auto surface = owned(newSurface, cairo_surface_destroy);
    return owned(cairo_create(surface.get()), cairo_destroy);
}

// Cairo stores blue first and a bitmap red first, so the two change places here.
void setInk(cairo_t* cairo, Colour ink) {
    cairo_set_source_rgba(cairo, ink.b / 255.0, ink.g / 255.0, ink.r / 255.0, ink.a / 255.0);
}

std::shared_ptr<PangoContext> makeContext() {
    const auto fonts = owned(pango_cairo_font_map_new(), g_object_unref);
    const std::shared_ptr<PangoContext> context(pango_font_map_create_context(fonts.get()), g_object_unref);
    // Unhinted text keeps its shape at any scale.
    const auto options = owned(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

}  // namespace

void PangoTextSetter::prepareFonts() {
    prepared = std::async(std::launch::async, [] {
        const auto context = makeContext();
        for (const Hand& hand : kHands) Block(*context, hand.sample, {}).measure();
        return context;
    });
}

PangoContext& PangoTextSetter::getContext() {
    if (prepared.valid() && prepared.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        context = prepared.get();
    }
    if (!context) context = makeContext();
    return *context;
}

TextMetrics PangoTextSetter::measure(const std::string& text, const TextStyle& style) {
    return style.fontSize > 0 ? Block(getContext(), text, style).measure() : TextMetrics();
}

PaintedText PangoTextSetter::paint(const std::string& text, const TextStyle& style, std::size_t shownBytes,
                                   float density) {
    if (!(style.fontSize > 0)) {
        return {};
    }
    Block block(getContext(), text, style);
    // Cairo drops glyphs that lie outside a surface, so they are traced on one without bounds.
    const auto tracing = makeCairo(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    block.trace(tracing.get(), shownBytes);
    const auto path = owned(cairo_copy_path(tracing.get()), cairo_path_destroy);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(tracing.get(), &left, &top, &right, &bottom);

    // The picture is cut to the ink, with a clear pixel all round for the filter.
    constexpr int kLargestInk = Image::kLargestSide - 4;
    const double outline = style.outline.a > 0 ? std::max(style.outlineWidth, 0.0f) / block.getScale() : 0;
    const double zoom =
        std::min(density * block.getScale(), kLargestInk / (std::max(right - left, bottom - top) + 2 * outline + 1));
    const double firstColumn = std::floor((left - outline) * zoom) - 1;
    const double firstRow = std::floor((top - outline) * zoom) - 1;
    const int width = static_cast<int>(std::ceil((right + outline) * zoom) + 1 - firstColumn);
    const int height = static_cast<int>(std::ceil((bottom + outline) * zoom) + 1 - firstRow);
    Bitmap bitmap{width, height, std::vector<Colour>(static_cast<std::size_t>(width) * height, kClear)};

    const auto cairo =
        makeCairo(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                      CAIRO_FORMAT_ARGB32, width, height, width * sizeof(Colour)));
    cairo_translate(cairo.get(), -firstColumn, -firstRow);
    cairo_scale(cairo.get(), zoom, zoom);
    // Cairo's own tenth of a pixel makes the outline's round joins twice as slow, for a difference that cannot be seen.
    cairo_set_tolerance(cairo.get(), kCurveTolerance);
    cairo_append_path(cairo.get(), path.get());
    if (outline > 0) {
        setInk(cairo.get(), style.outline);
        cairo_set_line_width(cairo.get(), 2 * outline);
        cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo.get());
    }
    setInk(cairo.get(), style.ink);
    cairo_fill(cairo.get());

    const auto points = [&](double pixels) { return static_cast<float>(pixels / zoom * block.getScale()); };
    return {std::move(bitmap), {{points(firstColumn), -points(firstRow + height)}, {points(width), points(height)}}};
}

}  // namespace platform
