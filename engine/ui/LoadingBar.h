#pragma once

#include "scene/Sprite.h"

namespace engine {

// A picture of which only the left part shows.
class LoadingBar : public Sprite {
public:
    using Sprite::Sprite;

    float getPercent() const { return percent; }
    // Kept between 0 and 100.
    void setPercent(float value);

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    float percent = 100;
};

}  // namespace engine
