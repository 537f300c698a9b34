#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Game.h"
#include "GameHelper.h"
#include "ReaderManager.h"
#include "input/Layer.h"

namespace bonbon {

// Who is asked about a touch before the scene graph is, lowest first.
namespace TouchPriority {
inline constexpr int kSecondAppWall = -11;
inline constexpr int kExitDialog = -10;
inline constexpr int kAppWall = -9;
inline constexpr int kPhotoPreview = -5;
inline constexpr int kPopup = -4;
inline constexpr int kEffectLayer = -3;
inline constexpr int kTableList = -1;
}  // namespace TouchPriority

// How a popup comes and goes.
enum class ADD_UI_TYPE { Plain, Pop, Cascade, Spin };

// The base of every screen, popup and widget. It builds itself in onRun(), finds its widgets by name, remembers the
// one under the finger, and talks to the view that owns it in fixed words.
class BaseView : public Layer {
public:
    using Layer::Layer;

    // ---- Words between views. A view ignores those it does not know.

    virtual void callback(const std::string& /*word*/) {}
    void callback(int /*number*/) {}
    // Does nothing unless `receiver` is a view.
    static void tell(Node* receiver, const std::string& word);
    void tellParent(const std::string& word) const { tell(getParent(), word); }

    // ---- The view's two scene-file trees, and its widgets.

    Node* getUINode() const { return uiNode.get(); }
    void setUINode(Node* node) { uiNode = node; }
    Node* getUIBgNode() const { return uiBgNode.get(); }
    void setUIBgNode(Node* node) { uiBgNode = node; }

    // The node of that name anywhere under this view; see childOf().
    template <class T = Node>
    T& child(std::string_view childName) const {
        return childOf<T>(*this, childName);
    }
    template <class T = Node>
    T& child(std::string_view childName, int childTag) const {
        return childOf<T>(*this, childName, childTag);
    }
    // A direct child of the UI node, or null: for the widgets that a layout may leave out.
    Node* getWidget(std::string_view widget) const { return uiNode ? uiNode->getChildByName(widget) : nullptr; }
    // An item's shadow: its sibling "yingzi" with the same tag.
    static Node* getYingZi(const Node& item);

    // ---- Touch. Points are window points.

    Node* getClickNode() const { return clickNode.get(); }
    void setClickNode(Node* node) { clickNode = node; }
    bool isClickNode(std::string_view nodeName) const { return clickNode && clickNode->getName() == nodeName; }

    // True switches the view's touches off. It has no effect before the view is in the scene, or on a fixed priority.
    void clearEvent(bool off);
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    // These three hit only a node that shows: it and its ancestors are visible and its opacity is not 0.
    static bool getIsClickNode(const Node* node, Vec2 point);
    static bool getIsClickNodeCircle(const Node* node, Vec2 point, float diameter);
    static bool getIsClickNodeRect(const Node* node, Vec2 point, float size);
    // Whether the picture, laid over the node, is solid around the point.
    static bool getIsClickColor(const Node* node, const std::string& imageFile, Vec2 point);

    static bool hits(const Touch& touch, const Node& node) { return getIsClickNode(&node, touch.location); }
    static Node* firstHit(const Touch& touch, const std::vector<Node*>& nodes);

    // ---- Popups.

    void addGrayLayer();
    void removeGrayLayer();
    void addSUINode(BaseView& popup, ADD_UI_TYPE type = ADD_UI_TYPE::Pop);
    // `done` is called just before the popup goes.
    static void removeSUINode(BaseView& popup, ADD_UI_TYPE type = ADD_UI_TYPE::Pop, std::function<void()> done = {});

    // The node and all below it.
    static void game_pause(Node& node);
    static void game_resume(Node& node);

protected:
    static constexpr int kBackdropZ = -3;

    virtual void onRun() {}

    // Loads a scene file, fits it to the window, adds it and makes it the UI node or the UI background node.
    Node& loadUI(const std::string& file, ALIGNTYPE align = ALIGNTYPE::Centre, SCALETYPE fit = SCALETYPE::Small);
    Node& loadBackground(const std::string& file, ALIGNTYPE align = ALIGNTYPE::Centre, SCALETYPE fit = SCALETYPE::Big,
                         int backgroundZ = 0);

    // Makes the first of the nodes that the touch hits the click node, or none; answers whether one was hit.
    bool pressFirstHit(const Touch& touch, const std::vector<Node*>& nodes);

private:
    void init() final { onRun(); }

    Handle<Node> clickNode;
    Handle<Node> uiNode;
    Handle<Node> uiBgNode;
};

// The base of popups that are asked about a touch before any screen or persistent button.
class SUIView : public BaseView {
public:
    explicit SUIView(int priority = TouchPriority::kPopup) : BaseView(priority) {}
};

}  // namespace bonbon
