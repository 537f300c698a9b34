#include "graphics/TileFadeLayer.h"

#include <algorithm>

#include "actions/Actions.h"
#include "graphics/DrawList.h"

namespace engine {
namespace {

// The share of the whole fade that one tile takes to go.
constexpr float kTileShare = 0.35f;

}  // namespace

void TileFadeLayer::fadeOutTiles(float seconds, int tilesPerSide) {
    tileCount = std::max(tilesPerSide, 1);
    progress = 0;
    run(tween(seconds, [this](Node&, float value) { progress = value; }));
}

float TileFadeLayer::getTileScale(int column, int row) const {
    const float start = (1 - kTileShare) * (column + row) / std::max(2 * (tileCount - 1), 1);
    return 1 - std::clamp((progress - start) / kTileShare, 0.0f, 1.0f);
}

void TileFadeLayer::drawTree(DrawList& list, const DrawState& state) {
    if (progress <= 0) {
        Layer::drawTree(list, state);
        return;
    }
    // Each tile is a shrinking window onto the children, which are drawn again for every one.
    const Rect& view = list.getView();
    const Size cell = view.size / static_cast<float>(tileCount);
    for (int row = 0; row < tileCount; ++row) {
        for (int column = 0; column < tileCount; ++column) {
            const Size tile = cell * getTileScale(column, row);
            if (tile.isEmpty()) continue;
            list.pushClip({view.origin + cell.at({column + 0.5f, row + 0.5f}) - tile.centre(), tile});
            Layer::drawTree(list, state);
            list.popClip();
        }
    }
}

}  // namespace engine
