/*
 * Keeps one named node above the running scene and shows notices in it. The node is made on first
 * use in each scene, and a new notice replaces the one before.
 */
#include "desktop/Overlay.h"

#include "layout/SceneFile.h"

namespace bonbon::desktop {
namespace {

constexpr const char* kOverlayName = "desktop";
constexpr const char* kNoticeName = "notice";
constexpr float kNoticeSeconds = 3;
constexpr float kSlideSeconds = 0.35f;
constexpr float kNoticeMargin = 18;

}  // namespace

Node& overlay() {
    if (Node* found = runningScene().getChildByName(kOverlayName)) return *found;
    Node& node = runningScene().addChild(make<Node>(), kOverlayZ);
    node.setName(kOverlayName);
    return node;
}

void showNotice(const std::string& name) {
    overlay().removeChildByName(kNoticeName);
    Node& notice = overlay().addChild(loadScene("desktop/notice_" + name + ".csb"));
    const float scale = smallScale();
    notice.setName(kNoticeName);
    // Held by its bottom edge at the top of the window, the notice starts just out of sight.
    notice.setAnchor({0.5f, 0});
    notice.setScale(scale);
    notice.setPosition(windowSize().at({0.5f, 1}));

    // At a height of 50 and a scale of 2 it moves down (50 + 18) * 2 = 136, which leaves a gap of
    // 36 above it.
    const Vec2 down{0, -(notice.getHeight() + kNoticeMargin) * scale};
    notice.run(sequence(easeBackOut(moveBy(kSlideSeconds, down)), delay(kNoticeSeconds),
                        easeBackIn(moveBy(kSlideSeconds, -down)), removeSelf()));
}

}  // namespace bonbon::desktop
