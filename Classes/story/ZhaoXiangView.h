#pragma once

#include <optional>

#include "BaseView.h"

namespace bonbon {

// The camera overlay: a viewfinder over its parent view, a knob that zooms that view, a shutter and a cancel button.
class ZhaoXiangView : public BaseView {
public:
    // Sent to the parent as the overlay goes.
    static constexpr const char* kCancelled = "game_zhaoxiang";

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;

    const BaseView& getSubject() const { return required<BaseView>(getParent(), "the camera's subject"); }
    // How much is added to the subject's scales; 0 puts it back as it was.
    void setZoom(float zoom);
    void shoot();
    void cancel();

    Vec2 knobTouch;                  // the finger's last place, in the space of the track's parent
    std::optional<Vec2> savedUiPos;  // where the subject's UI node stands without zoom, from the first touch on
};

}  // namespace bonbon
