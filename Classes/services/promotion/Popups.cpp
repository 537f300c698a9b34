/*
 * Slides popups in from the left and out past either side, and keeps the banner hidden while one
 * is up. A popup calls enter when it comes on and leave when it goes. Between the two, its name is
 * what tells the others that it is open.
 */
#include "services/promotion/Popups.h"

#include <algorithm>

#include "Layers.h"
#include "services/SDKManager.h"
#include "services/promotion/AppView.h"
#include "services/promotion/TuiChuView.h"

namespace bonbon::popups {
namespace {

constexpr float kSlideSeconds = 0.5f;

Vec2 offStage(Side side) {
    // The side is also the sign: with a window 960 wide, Left gives x = -960 and Right gives 960.
    return {static_cast<float>(side) * windowSize().width, 0};
}

}  // namespace

void slideIn(Node& popup) {
    popup.setPosition(offStage(Side::Left));
    popup.run(easeBackOut(moveTo(kSlideSeconds, {})));
}

Action slideOut(Side side, std::function<void()> done) {
    // The gray layer is wider than the window, and would otherwise still cover half of it when the popup goes.
    const Action lighten = tween(kSlideSeconds, [](Node& popup, float progress) {
        if (Node* gray = popup.getChildByName("grayLayer")) {
            // The minimum lets the layer only get lighter. One that is still faint keeps its
            // opacity until the falling value drops below it.
            gray->setOpacity(std::min(gray->getOpacity(), static_cast<Opacity>(kOpaque * (1 - progress))));
        }
    });
    return sequence(spawn(easeBackIn(moveTo(kSlideSeconds, offStage(side))), lighten), std::move(done), removeSelf());
}

void enter(Node& popup, const char* name) {
    popup.setName(name);
    sdk().hideBanner();
}

void leave(Node& popup) {
    // Renamed before the search below, or the leaving popup could find itself and keep the banner
    // away.
    popup.setName("removed_" + popup.getName());
    const auto isOpen = [](const char* name) { return runningScene().getChildByName(name) != nullptr; };
    if (std::ranges::any_of(std::array{kWall, kExitDialog, kSuggestions}, isOpen)) return;
    if (!uiLayer().getChildByName(kSuggestions)) sdk().showBanner();
}

void onBackKey() {
    Node& scene = runningScene();
    if (Node* wall = scene.getChildByName(kWall)) {
        if (auto* appWall = dynamic_cast<AppView*>(wall)) appWall->closeView();
    } else if (!scene.getChildByName(kExitDialog)) {
        scene.add<TuiChuView>();
    }
}

}  // namespace bonbon::popups
