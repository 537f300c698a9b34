#pragma once

#include "game/stage/BRELKAMOZhanShiToolView.h"
#include "story/SaveFaceView.h"

namespace bonbon {

// The display stage: the girl as the player dressed her, beside a boy, before one of three backdrops, to be
// photographed.
class BRELKAMOZhanShiView : public SaveFaceView {
public:
    static constexpr int kBackdrops = 3;

    // Slides that backdrop in from the left, behind a curtain of sparkles.
    void changeSceneWithTag(int backdrop);

    void callback(const std::string& word) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch&) override {}
    void onTouchEnded(const Touch&) override {}

private:
    void onRun() override;
    void addRatingBadge();
    void bringToLife();

    Node& getCameraButton() const { return childOf(*getUINode(), "zhaoxiang"); }
    // Everything that gives way to the camera.
    void showControls(bool shown);

    Handle<BRELKAMOZhanShiToolView> toolView;
    int currentBg = kBackdrops;
};

}  // namespace bonbon
