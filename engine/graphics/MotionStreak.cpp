/*
 * Lays marks along the node's path and draws a textured ribbon through those whose time has not
 * run out. update ages the marks before it may add one, and draw reads them as update left them.
 */
#include "graphics/MotionStreak.h"

#include <algorithm>
#include <array>

#include "graphics/DrawList.h"
#include "graphics/Texture.h"

namespace engine {

MotionStreak::MotionStreak(float fadeSeconds, float shortestSegment, float width, const std::string& picture)
    : fadeSeconds(fadeSeconds), shortestSegment(shortestSegment), width(width), texture(Texture::load(picture)) {}

void MotionStreak::update(float seconds) {
    for (Mark& mark : marks) {
        mark.secondsLeft -= seconds;
    }
    std::erase_if(marks, [](const Mark& mark) { return mark.secondsLeft <= 0; });
    if (marks.empty() || (getPosition() - marks.back().place).length() >= shortestSegment) {
        marks.push_back({getPosition(), fadeSeconds});
    }
}

Vec2 MotionStreak::sidewaysAt(std::size_t mark) const {
    // The direction runs between the neighbours, or from the mark itself at either end. For (6, 8)
    // and a width of 4 the result is (-1.6, 1.2), which is 2 long.
    const Vec2 along = marks[std::min(mark + 1, marks.size() - 1)].place - marks[mark > 0 ? mark - 1 : 0].place;
    const float length = along.length();
    return length > 0 ? Vec2{-along.y, along.x} * (width / 2 / length) : Vec2{};
}

void MotionStreak::draw(DrawList& list, const DrawState& state) {
    // The node's own transform is taken out again, or the old marks would move along with the
    // node.
    const Transform parentToWindow = state.toWindow * getTransformToParent().inverse();
    const auto edge = [&](std::size_t mark, float side) {
        return Vertex{parentToWindow.apply(marks[mark].place + sidewaysAt(mark) * side),
                      premultiply(getColour(), state.alpha * marks[mark].secondsLeft / fadeSeconds),
                      {(1 - side) / 2, static_cast<float>(mark) / (marks.size() - 1)}};
    };
    // Starting at 1 means that a lone mark draws nothing and edge never divides by zero.
    for (std::size_t mark = 1; mark < marks.size(); ++mark) {
        const std::array segment{edge(mark - 1, 1), edge(mark - 1, -1), edge(mark, 1),
                                 edge(mark, 1),     edge(mark - 1, -1), edge(mark, -1)};
        list.addTriangles(texture.get(), segment);
    }
}

}  // namespace engine
