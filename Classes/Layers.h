#pragma once

#include <string>

#include "BaseView.h"
#include "core/Singleton.h"

namespace bonbon {

// The one instance of a layer, made on first use and kept for the whole run.
template <class T>
T& lastingLayer() {
    static Lasting<Held<T>> layer(hold(make<T>()));
    return **layer;
}

// The bottom layer: it holds the current screen and answers the back key.
class MainLayer : public Layer {
public:
    static MainLayer& getInstance() { return lastingLayer<MainLayer>(); }

    void addUINode(Node* view);
    Node* getUINode() const { return screen.get(); }
    void setUINode(Node* view) { screen = view; }
    // Sends a word to the current screen, if there is one.
    void tellScreen(const std::string& word) const;

    void removeAllChildren() override;
    void onKeyReleased() override;

private:
    Handle<Node> screen;
};

// Popups, above the screen and the persistent buttons.
class UiLayer : public BaseView {
public:
    static UiLayer& getInstance() { return lastingLayer<UiLayer>(); }

    // For a popup whose opener has hidden the banner; removing it asks for the banner again.
    void addHideBannerUI(Node& view);
    void removeHideBannerUI(Node& view);
};

// The top layer: particles, the drag copy, hint hands and the loading view. While there is a drag copy it takes every
// new touch, so only one thing is ever dragged.
class EffectLayer : public Layer {
public:
    static constexpr int kDragCopyZ = 100;
    static constexpr int kHandZ = 101;
    static constexpr int kCoverZ = 200;
    static constexpr const char* kDragCopy = "drop_view";

    static EffectLayer& getInstance() { return lastingLayer<EffectLayer>(); }

    EffectLayer() : Layer(TouchPriority::kEffectLayer) {}

    bool hasDragCopy() const { return getChildByName(kDragCopy) != nullptr; }
    bool onTouchBegan(const Touch&) override { return hasDragCopy(); }
};

inline MainLayer& mainLayer() {
    return MainLayer::getInstance();
}

inline UiLayer& uiLayer() {
    return UiLayer::getInstance();
}

inline EffectLayer& effectLayer() {
    return EffectLayer::getInstance();
}

}  // namespace bonbon
