#include "graphics/TileFadeLayer.h"

#include <algorithm>

#include "actions/Actions.h"
#include "graphics/DrawList.h"
#include "graphics/Texture.h"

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
    const Rect& view = list.getView();
    DrawList whole(view, list.getDensity());
    Layer::drawTree(whole, state);
    if (!picture) {
        picture = Texture::blank(view.size, list.getDensity());
    }
    picture->render(whole);

    const Transform toView{{view.size.width, 0}, {0, view.size.height}, view.origin};
    const float share = 1.0f / tileCount;
    for (int row = 0; row < tileCount; ++row) {
        for (int column = 0; column < tileCount; ++column) {
            // In fractions of the picture.
            const Vec2 middle = Vec2{column + 0.5f, row + 0.5f} * share;
            const float side = share * getTileScale(column, row);
            const Rect tile{middle - Vec2{side, side} / 2, {side, side}};
            list.addQuad(*picture, toView, tile, kWhite, {{tile.left(), 1 - tile.top()}, tile.size});
        }
    }
}

}  // namespace engine
