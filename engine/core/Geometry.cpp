/*
 * Works out the box around a mapped box, and the map that undoes a map.
 */
#include "core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& box) const {
    const Vec2 across = xAxis * box.size.width;
    const Vec2 up = yAxis * box.size.height;
    // A corner is reached by adding across, up, both or neither, so the lowest takes just the
    // negative parts. A quarter turn of a 4 by 2 box gives across (0, 4), up (-2, 0) and toLowest
    // (-2, 0).
    const Vec2 toLowest{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                        std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(box.origin) + toLowest, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant)) return {{}, {}, {kFarAway, kFarAway}};

    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The axes must be in place first, as turn() reads them.
    result.origin = -result.turn(origin);
    return result;
}

}  // namespace engine
