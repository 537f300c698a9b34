#pragma once

#include "Game.h"
#include "graphics/TileFadeLayer.h"

namespace bonbon {

// The cover with the hopping candy that hides a scene change. It swallows every touch until it has dissolved.
class LoadingView : public TileFadeLayer {
public:
    static constexpr const char* kName = "loading";

    // Dissolves and goes.
    void onClear();

    bool onTouchBegan(const Touch&) override { return true; }

private:
    void onEnter() override;
    Sprite& addFadingIn(const std::string& picture);
};

}  // namespace bonbon
