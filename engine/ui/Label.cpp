#include "ui/Label.h"

#include <algorithm>
#include <cmath>

#include "core/Utf8.h"
#include "graphics/DrawList.h"
#include "graphics/Texture.h"
#include "host/Host.h"
#include "host/TextSetter.h"
#include "scene/Director.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestFontSize = 10;
constexpr float kSlack = 0.5f;  // points by which a text may be larger than its box

constexpr Ticks kRestTime = toTicks(0.15);
// While a label grows or pulses, its picture is stretched up to this much before it is painted again.
constexpr float kMostStretch = 1.35f;

// Moves the box onto whole pixels, where filtering does not soften it.
Transform snapToPixels(Transform toWindow, const Rect& box, float density) {
    const Vec2 corner = toWindow.apply(box.origin) * density;
    toWindow.origin += (Vec2{std::round(corner.x), std::round(corner.y)} - corner) / density;
    return toWindow;
}

}  // namespace

// A change counts from the look before it, so a label that is seldom drawn is always at rest.
bool Label::Stillness::watch(Vec2 value) {
    const Ticks now = director().now();
    if (value != last) {
        lastChange = lastSeen < 0 ? now - kRestTime : lastSeen;
    }
    last = value;
    lastSeen = now;
    return now - lastChange >= kRestTime;
}

Label::Label(std::string text, TextStyle style) : whole(mendUtf8(text)), shown(whole), style(style) {
    setAnchor(kMiddle);
    startOver();
}

void Label::setString(std::string text) {
    text = mendUtf8(text);
    if (text != whole) {
        whole = std::move(text);
        startOver();
    }
    showFirst(whole.size());
}

void Label::showFirst(std::size_t bytes) {
    if (const std::string_view start = wholeCharacters(whole, bytes); start != shown) {
        shown = start;
        picture.reset();
    }
}

bool Label::hasMissingGlyphs() const {
    return getFit().missingGlyphs;
}

bool Label::overflows() const {
    return getFit().overflows;
}

float Label::getFittedFontSize() const {
    return getFit().style.fontSize;
}

// A label with a full box needs no font until it is drawn.
void Label::startOver() {
    fit.reset();
    picture.reset();
    setContentSize({style.box.width > 0 ? style.box.width : getFit().size.width,
                    style.box.height > 0 ? style.box.height : getFit().size.height});
}

const Label::Fit& Label::getFit() const {
    const auto exceeds = [](float length, float limit) { return limit > 0 && length > limit + kSlack; };
    for (TextStyle trial = style; !fit; trial.fontSize *= kShrinkStep) {
        const TextMetrics metrics = whole.empty() ? TextMetrics() : host().textSetter->measure(whole, trial);
        const bool tooLarge = metrics.breaksWord || exceeds(metrics.size.width, style.box.width) ||
                              exceeds(metrics.size.height, style.box.height);
        if (!tooLarge || style.box.isEmpty() || trial.fontSize * kShrinkStep < kSmallestFontSize) {
            fit = Fit{trial, metrics.size, tooLarge, metrics.missingGlyphs};
        }
        trial.outlineWidth *= kShrinkStep;
    }
    return *fit;
}

void Label::paint(float density) {
    const PaintedText painted = host().textSetter->paint(whole, getFit().style, shown.size(), density);
    picture = Texture::from(painted.bitmap, painted.box.size);
    pictureBox = painted.box;
    pictureDensity = density;
}

void Label::draw(DrawList& list, const DrawState& state) {
    const float density = list.getDensity() * std::max(state.toWindow.xAxis.length(), state.toWindow.yAxis.length());
    // Rounded, because turning makes the last digits of a length flicker.
    const bool zoomRests = zoom.watch({std::round(density * 1000), 0});
    const bool placeRests = place.watch(state.toWindow.origin);
    if (shown.empty() || !(density > 0)) {
        return;
    }

    if (zoomRests && (!picture || std::abs(density - pictureDensity) > 0.001f)) {
        paint(density);
    } else if (!picture || density > pictureDensity * kMostStretch) {
        paint(std::max(density, list.getDensity()) * kMostStretch);
    }

    const Rect box{pictureBox.origin + getContentSize().centre(), pictureBox.size};
    const Transform toWindow =
        zoomRests && placeRests ? snapToPixels(state.toWindow, box, list.getDensity()) : state.toWindow;
    list.addQuad(*picture, toWindow, box, premultiply(getColour(), state.alpha));
}

}  // namespace engine
