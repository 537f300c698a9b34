/*
 * Draws the left part of a sprite in proportion to a percentage, so 25 shows a quarter.
 */
#include "ui/LoadingBar.h"

#include <algorithm>

namespace engine {

void LoadingBar::setPercent(float value) {
    // Written so that NaN, which fails the comparison, becomes 0.
    percent = value > 0 ? std::min(value, 100.0f) : 0;
}

void LoadingBar::draw(DrawList& list, const DrawState& state) {
    drawLeftPart(list, state, percent / 100);
}

}  // namespace engine
