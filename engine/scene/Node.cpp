/*
 * Keeps the scene graph: who owns whom, when nodes enter and leave the scene, and how transforms
 * and opacity combine on the way down. Parents hold children through shared pointers, and children
 * point back with a plain one. Removing a child only empties its slot; orderedChildren() closes
 * the gaps and sorts before the list is searched, walked or drawn. The director holds a removed
 * node until the frame ends, so hooks may remove nodes that are still being walked.
 */
#include "scene/Node.h"

#include <algorithm>

#include "scene/Director.h"

namespace engine {
namespace {

int nodesAlive = 0;
std::uint64_t entries = 0;

}  // namespace

// ---- Life

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    stopTasks();
    // A child that something else holds outlives this node, so its back pointer is cleared. Slots
    // of removed children are null.
    for (const Held<Node>& child : children) {
        if (child) child->parent = nullptr;
    }
    --nodesAlive;
}

int Node::countAlive() {
    return nodesAlive;
}

void Node::begin(Held<Node> node) {
    director().keepForFrame(node);
    node->init();
}

// A hook may add, move or remove anything, so each turn of these loops checks where it stands.
void Node::enter() {
    inScene = true;
    paused = false;
    // Comparing the number as well as the flag catches a hook that takes this node out and puts it
    // back: the inner enter() has then dealt with the children, and this one stops.
    const std::uint64_t thisEntry = entry = ++entries;
    const auto stillHere = [&] { return inScene && entry == thisEntry; };
    for (Node* child : getChildren()) {
        if (stillHere() && child->parent == this && !child->inScene) child->enter();
    }
    if (stillHere()) onEnter();
}

void Node::leave() {
    const bool wasInScene = std::exchange(inScene, false);
    for (Node* child : getChildren()) {
        if (!inScene && child->parent == this) child->leave();
    }
    if (wasInScene) onExit();
    // If onExit() put the node back into the scene, its tasks live on.
    if (!inScene) stopTasks();
}

// ---- The tree

const std::vector<Held<Node>>& Node::orderedChildren() const {
    if (gaps == 0 && sorted) return children;

    // Gaps go first, since sorting reads z through each pointer. The slots are renumbered
    // afterwards because takeOut() finds a child by its slot.
    std::erase(children, nullptr);
    if (!sorted) std::ranges::stable_sort(children, {}, &Node::z);
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->slot = i;
    gaps = 0;
    sorted = true;
    return children;
}

void Node::append(Held<Node> child) {
    // Bounds the gaps when children come and go but nothing walks the list: 3 gaps in 5 slots are
    // enough to close them.
    if (gaps > children.size() / 2) orderedChildren();
    sorted = sorted && (children.empty() || (children.back() && children.back()->z <= child->z));
    child->slot = children.size();
    children.push_back(std::move(child));
}

Held<Node> Node::takeOut(Node& child) {
    ++gaps;
    return std::move(children[child.slot]);
}

std::vector<Node*> Node::getChildren() const {
    std::vector<Node*> result(getChildCount());
    std::ranges::transform(orderedChildren(), result.begin(), [](const Held<Node>& child) { return child.get(); });
    return result;
}

Node* Node::getChildByName(std::string_view childName) const {
    const auto found = std::ranges::find(orderedChildren(), childName, &Node::name);
    return found == children.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int childTag) const {
    const auto found = std::ranges::find(orderedChildren(), childTag, &Node::tag);
    return found == children.end() ? nullptr : found->get();
}

// Leaving a parent runs hooks that may give the child yet another one, hence the loop. The child
// enters last, when it is already linked and its hooks can use the parent.
void Node::adopt(Node& child) {
    while (child.parent) child.removeFromParent();
    child.parent = this;
    append(hold(child));
    if (inScene) child.enter();
}

void Node::removeFromParent() {
    if (!parent) return;
    // The parent pointer is cleared before leave(), so hooks see a detached node and may add it
    // elsewhere.
    director().keepForFrame(std::exchange(parent, nullptr)->takeOut(*this));
    leave();
}

void Node::removeChildByName(std::string_view childName) {
    if (Node* child = getChildByName(childName)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (Node* child : getChildren()) {
        if (child->parent == this) child->removeFromParent();
    }
}

void Node::setZ(int value) {
    if (std::exchange(z, value) != value && parent) parent->append(parent->takeOut(*this));
}

// ---- Space

Transform Node::getTransformToParent() const {
    Transform result{{scale.x, 0}, {0, scale.y}, {}};
    if (rotation != 0) {
        const float sine = std::sin(toRadians(rotation));
        const float cosine = std::cos(toRadians(rotation));
        // At 90 degrees and scale 1 the x axis becomes (0, -1) and the y axis (1, 0), which is
        // clockwise with y pointing up.
        result.xAxis = Vec2{cosine, -sine} * scale.x;
        result.yAxis = Vec2{sine, cosine} * scale.y;
    }
    result.origin = position - result.turn(contentSize.at(anchor));
    return result;
}

Transform Node::getTransformToWindow() const {
    return parent ? parent->getTransformToWindow() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().apply(Rect{{}, contentSize});
}

Vec2 Node::toWindow(Vec2 localPoint) const {
    return getTransformToWindow().apply(localPoint);
}

Vec2 Node::toLocal(Vec2 windowPoint) const {
    return getTransformToWindow().inverse().apply(windowPoint);
}

Vec2 Node::toParent(Vec2 windowPoint) const {
    return parent ? parent->toLocal(windowPoint) : windowPoint;
}

Vec2 Node::getWindowPosition() const {
    return parent ? parent->toWindow(position) : position;
}

bool Node::covers(Vec2 windowPoint) const {
    return Rect{{}, contentSize}.contains(toLocal(windowPoint));
}

// ---- Look

bool Node::isShown() const {
    return visible && (!parent || parent->isShown());
}

void Node::visit(DrawList& list, const DrawState& parentState) {
    if (!visible || opacity == 0) return;
    const float ownAlpha = static_cast<float>(opacity) / kOpaque;
    drawTree(list, {parentState.toWindow * getTransformToParent(), parentState.alpha * ownAlpha});
}

void Node::drawTree(DrawList& list, const DrawState& state) {
    const auto& ordered = orderedChildren();
    auto child = ordered.begin();
    // As the list is sorted, children with z -2 and -1 go under the node's own picture, and the
    // same iterator carries on from 0.
    for (; child != ordered.end() && (*child)->z < 0; ++child) (*child)->visit(list, state);
    draw(list, state);
    for (; child != ordered.end(); ++child) (*child)->visit(list, state);
}

}  // namespace engine
