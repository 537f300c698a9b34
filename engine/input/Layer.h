#pragma once

#include "input/Touch.h"
#include "scene/Node.h"

namespace engine {

// A node that listens to the finger and the back key while it is in the scene, hidden or not. The layer that claims a
// touch swallows it and gets its moves and its end. A disabled layer gets nothing, nor does a paused one that has no
// fixed priority.
class Layer : public Node {
public:
    // Negative priorities are asked first, lowest first; then the scene graph from the top down; then positive ones.
    // Of two layers with the same fixed priority, the one that entered the scene first is asked first.
    static constexpr int kSceneGraphPriority = 0;

    explicit Layer(int priority = kSceneGraphPriority) : touchPriority(priority) {}

    int getTouchPriority() const { return touchPriority; }
    void setTouchPriority(int value) { touchPriority = value; }
    bool isListening() const { return listening; }
    void setListening(bool value) { listening = value; }

    // True claims the touch.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    virtual void onKeyReleased() {}

private:
    int touchPriority;
    bool listening = true;
};

}  // namespace engine
