#pragma once

#include <string>

#include "Game.h"
#include "input/Layer.h"

namespace bonbon {

// The edit panel of a decoration: a ring of buttons that turn, resize and confirm it. The panel is a child of the item,
// named kName and placed at its middle; the item lies on a picture, and is thrown away when it is dragged off it.
class func : public Layer {
public:
    static constexpr const char* kName = "func_node";
    // Only an item of this name can be dragged.
    static constexpr const char* kDecoration = "zhuangshi";

    // Each makes the panel deaf for a second.
    void start_anim();
    void end_anim() { close(1); }
    void remove_anim() { close(3); }

    Node* getClickNode() const { return clickNode.get(); }
    void setClickNode(Node* node) { clickNode = node; }

    static bool getIsClickNode(const Node* node, Vec2 point);
    static bool getIsClickColor(const Node* node, const std::string& imageFile, Vec2 point);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

protected:
    void init() override;
    void onExit() override;

private:
    Node& item() const { return *getParent(); }
    void play(const std::string& animation, float speed);
    void close(float speed);
    void openInsteadOfSiblings();
    bool pressButton(Vec2 point);
    void startTurning(float degreesPerStep);
    void stopTurning();
    void resize(bool allowed, float factor) const;
    void confirm();
    void throwAway();

    bool isOpen = false;
    Handle<Node> clickNode;
};

}  // namespace bonbon
