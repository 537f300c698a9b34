#pragma once

#include "input/Layer.h"

namespace engine {

// A layer that can dissolve: its picture is cut into tiles, which shrink away in a wave from the bottom left corner.
class TileFadeLayer : public Layer {
public:
    void fadeOutTiles(float seconds, int tilesPerSide);
};

}  // namespace engine
