#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actions/Action.h"
#include "core/Colour.h"
#include "core/Geometry.h"
#include "scene/Handle.h"

namespace engine {

class DrawList;
class Node;
struct Task;

inline constexpr int kNoTag = -1;

// Where and how strongly a node is drawn, with all its ancestors taken into account.
struct DrawState {
    Transform toWindow;
    float alpha = 1;
};

// Makes a node and runs its init(). Unless something holds it by then, it goes when the frame ends.
template <std::derived_from<Node> T, class... Args>
T& make(Args&&... args);

// A place in the scene graph: a transform, a box, children, and the actions and timers that run on it.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    // ---- The tree. Children are ordered by z, then by arrival; a negative z draws under the parent.

    Node* getParent() const { return parent; }
    // A copy, so the tree may change while it is walked; the nodes live at least until the frame ends.
    std::vector<Node*> getChildren() const;
    int getChildCount() const { return static_cast<int>(children.size() - gaps); }
    Node* getChildByName(std::string_view childName) const;
    Node* getChildByTag(int childTag) const;

    // Removes the child from its old parent, if it has one. The child keeps its z unless one is given.
    template <std::derived_from<Node> T>
    T& addChild(T& child) {
        adopt(child);
        return child;
    }
    template <std::derived_from<Node> T>
    T& addChild(T& child, int childZ) {
        child.setZ(childZ);
        return addChild(child);
    }
    // Makes a node and adds it.
    template <std::derived_from<Node> T, class... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    // Ends the actions, timers and listeners of the node and of all below it. Any handler may remove any node.
    void removeFromParent();
    void removeChildByName(std::string_view childName);
    virtual void removeAllChildren();

    int getZ() const { return z; }
    // A changed z also counts as a new arrival.
    void setZ(int value);
    bool isInScene() const { return inScene; }
    // Entries into the scene are numbered in order; this is the node's latest.
    std::uint64_t getEntry() const { return entry; }

    // ---- Space. The position places the anchor in the parent's space, whose origin is the corner of its content box.

    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 value) { position = value; }
    float getX() const { return position.x; }
    float getY() const { return position.y; }
    void setX(float value) { position.x = value; }
    void setY(float value) { position.y = value; }
    void moveBy(Vec2 offset) { position += offset; }

    Vec2 getAnchor() const { return anchor; }
    void setAnchor(Vec2 value) { anchor = value; }
    Size getContentSize() const { return contentSize; }
    void setContentSize(Size value) { contentSize = value; }
    float getWidth() const { return contentSize.width; }
    float getHeight() const { return contentSize.height; }

    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float value) { scale = {value, value}; }
    void setScale(float x, float y) { scale = {x, y}; }
    void setScaleX(float value) { scale.x = value; }
    void setScaleY(float value) { scale.y = value; }
    // Degrees, clockwise.
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }

    Transform getTransformToParent() const;
    Transform getTransformToWindow() const;
    // The upright box around the content, in the parent's space.
    Rect getBoundingBox() const;
    Vec2 toWindow(Vec2 localPoint) const;
    Vec2 toLocal(Vec2 windowPoint) const;
    Vec2 toParent(Vec2 windowPoint) const;
    Vec2 getWindowPosition() const;
    void setWindowPosition(Vec2 windowPoint) { position = toParent(windowPoint); }
    // Whether the point is in the content box, however that is turned.
    bool covers(Vec2 windowPoint) const;

    // ---- Look. Opacity is the node's own byte; what is drawn is multiplied down the tree. Colour tints this node
    // only.

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    // Visible, and so are all its ancestors.
    bool isShown() const;
    Opacity getOpacity() const { return opacity; }
    void setOpacity(Opacity value) { opacity = value; }
    Colour getColour() const { return colour; }
    void setColour(Colour value) { colour = value; }

    // Draws this node and all below it, given the state of its parent.
    void visit(DrawList& list, const DrawState& parentState);

    // ---- Time. All of it waits while the node is outside the running scene or paused. What is started during a step
    // first moves in the next, and things due together fire in the order started.

    void run(Action action, int actionTag = kNoTag);
    // An action that waits and then calls.
    void after(float seconds, std::function<void()> call, int actionTag = kNoTag);
    void stopAllActions();
    void stopActionsByTag(int actionTag);
    bool hasAction(int actionTag) const;

    // update() every step, after the step's actions. Neither it nor a timer is stopped by stopAllActions().
    void scheduleUpdate();
    void unscheduleUpdate();
    // A timer that calls until the node is removed.
    void every(float seconds, std::function<void()> call);

    // Holds this node alone. A node that enters the scene starts unpaused.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    // How many nodes are alive, in the scene or not.
    static int countAlive();

protected:
    // Hooks. None of them has to call the base's. Children enter and exit before their parent.
    virtual void init() {}
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    // The node's own picture. Drawing must leave the tree as it is.
    virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}
    // Its own picture between its children; for nodes that clip or capture them.
    virtual void drawTree(DrawList& list, const DrawState& state);

private:
    template <std::derived_from<Node> T, class... Args>
    friend T& make(Args&&... args);
    friend class Agenda;
    friend class Director;

    static void begin(Held<Node> node);
    void enter();
    void leave();
    void stopTasks();

    void adopt(Node& child);
    void append(Held<Node> child);
    Held<Node> takeOut(Node& child);
    const std::vector<Held<Node>>& orderedChildren() const;

    Vec2 position;
    Vec2 anchor;
    Vec2 scale{1, 1};
    Size contentSize;
    float rotation = 0;
    Colour colour;
    Opacity opacity = kOpaque;
    bool visible = true;
    bool paused = false;
    bool inScene = false;
    int z = 0;
    int tag = kNoTag;
    Node* parent = nullptr;
    // Adding and removing take constant time: a removed child leaves a gap, and order is restored when it is needed.
    mutable std::vector<Held<Node>> children;
    mutable std::size_t gaps = 0;
    mutable bool sorted = true;
    std::uint64_t entry = 0;
    std::size_t slot = 0;  // in the parent's children
    std::vector<Task*> tasks;
    std::string name;
};

template <std::derived_from<Node> T, class... Args>
T& make(Args&&... args) {
    const auto node = std::make_shared<T>(std::forward<Args>(args)...);
    Node::begin(node);
    return *node;
}

}  // namespace engine
