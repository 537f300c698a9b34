#pragma once

#include "input/Layer.h"

namespace engine {

// A layer that can dissolve: its picture is cut into tiles, which shrink away in a wave from the bottom left corner.
class TileFadeLayer : public Layer {
public:
    void fadeOutTiles(float seconds, int tilesPerSide);

protected:
    void drawTree(DrawList& list, const DrawState& state) override;

private:
    // From 1, whole, to 0, gone.
    float getTileScale(int column, int row) const;

    int tileCount = 0;  // along a side
    float progress = 0;
};

}  // namespace engine
