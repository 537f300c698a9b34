/*
 * Turns the platform's finger and back key into calls on the running scene's layers. A press asks
 * the layers in order until one claims the touch; the finger's place and the claimant are then
 * kept, and moves and the end go to that claimant alone. The claim is checked again before each
 * later call, since a handler can change the scene.
 */
#include "input/Input.h"

#include <algorithm>
#include <vector>

#include "input/Layer.h"
#include "scene/Director.h"

namespace engine {
namespace {

// Goes from the last child to the first: those with z of 0 or more, then the node itself, then the
// rest. Children with z -1, 0 and 2 give 2, 0, the node, -1. This relies on the children being
// sorted by z.
void collectFromTop(Node& node, std::vector<Layer*>& layers) {
    const std::vector<Node*> children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZ() >= 0; ++child) collectFromTop(**child, layers);
    if (auto* layer = dynamic_cast<Layer*>(&node)) layers.push_back(layer);
    for (; child != children.rend(); ++child) collectFromTop(**child, layers);
}

bool hasFixedPriority(const Layer& layer) {
    return layer.getTouchPriority() != Layer::kSceneGraphPriority;
}

// A list made before the first handler runs: a layer that a handler adds hears nothing of the event that added it.
std::vector<Layer*> layersInAskingOrder() {
    std::vector<Layer*> layers;
    if (Node* scene = director().getRunningScene()) collectFromTop(*scene, layers);
    // Layers of scene graph priority share 0 as their second key, so the stable sort leaves them
    // in the order collected.
    std::ranges::stable_sort(layers, {}, [](const Layer* layer) {
        return std::pair(layer->getTouchPriority(), hasFixedPriority(*layer) ? layer->getEntry() : 0);
    });
    return layers;
}

bool hearsTouches(const Layer& layer) {
    return layer.isInScene() && layer.isListening() && (!layer.isPaused() || hasFixedPriority(layer));
}

}  // namespace

void Input::press(Vec2 point) {
    cancel();
    const Touch touch{point, point, point};
    finger = touch;
    for (Layer* layer : layersInAskingOrder()) {
        // Read before the handler runs, so that the claim lapses if the layer's entry changes
        // within it.
        const std::uint64_t entry = layer->getEntry();
        if (hearsTouches(*layer) && layer->onTouchBegan(touch)) {
            claimant = layer;
            claimantEntry = entry;
            return;
        }
    }
}

void Input::move(Vec2 point) {
    waitingMove.reset();
    if (!finger) return;
    finger->previous = std::exchange(finger->location, point);
    if (Layer* layer = listeningClaimant()) layer->onTouchMoved(Touch(*finger));
}

void Input::moveAtNextStep(Vec2 point) {
    if (finger) waitingMove = point;
}

void Input::deliverWaitingMove() {
    if (waitingMove) move(*waitingMove);
}

void Input::release(Vec2 point) {
    // Or a quick drag would be dropped a step short of where the finger left it.
    deliverWaitingMove();
    if (!finger) return;
    finger->previous = std::exchange(finger->location, point);
    finish(&Layer::onTouchEnded);
}

void Input::cancel() {
    if (finger) finish(&Layer::onTouchCancelled);
}

void Input::finish(void (Layer::*handler)(const Touch&)) {
    const Touch touch = *finger;
    Layer* layer = listeningClaimant();
    // The state is cleared before the handler runs, or a touch begun by the handler would be wiped
    // afterwards.
    finger.reset();
    waitingMove.reset();
    claimant = nullptr;
    if (layer) (layer->*handler)(touch);
}

Layer* Input::listeningClaimant() const {
    return claimant && claimant->getEntry() == claimantEntry && hearsTouches(*claimant) ? claimant.get() : nullptr;
}

void Input::releaseBackKey() {
    for (Layer* layer : layersInAskingOrder()) {
        if (hearsTouches(*layer) && !layer->isPaused()) layer->onKeyReleased();
    }
}

}  // namespace engine
