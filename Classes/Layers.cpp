#include "Layers.h"

#include "services/SDKManager.h"
#include "services/YinSiView.h"
#include "services/promotion/Popups.h"

namespace bonbon {

void MainLayer::addUINode(Node* view) {
    if (!view) return;
    addChild(*view, 0);
    setUINode(view);
}

void MainLayer::tellScreen(const std::string& word) const {
    BaseView::tell(getUINode(), word);
}

void MainLayer::removeAllChildren() {
    Layer::removeAllChildren();
    screen = nullptr;
    // A dialogue that goes with its screen never gets to resume the layer, and a paused layer misses the back key.
    resume();
}

void MainLayer::onKeyReleased() {
    if (YinSiView::hasAgreed()) popups::onBackKey();
}

void UiLayer::addHideBannerUI(Node& view) {
    addChild(view, 0);
}

void UiLayer::removeHideBannerUI(Node& view) {
    view.removeFromParent();
    sdk().showBanner();
}

}  // namespace bonbon
