/*
 * Finds nodes by walking the scene tree and answers questions about them. One recursive walk
 * gathers a list, parents before their children, and the public functions then thin it out by
 * position, type or name. The lists hold bare pointers into the scene, while class names are kept
 * for the life of the process.
 */
#include "monkey/Sight.h"

#include <fmt/core.h>

#include <typeindex>
#include <unordered_map>

#include "drive/Reports.h"
#include "input/Layer.h"
#include "particles/ParticleSystem.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace monkey {
namespace {

// Unless `hiddenToo` is set, a node that does not show takes its whole subtree with it.
void collect(Node& node, bool hiddenToo, Nodes& nodes) {
    if (!hiddenToo && (!node.isVisible() || node.getOpacity() == 0 || node.getScaleX() == 0)) return;
    nodes.push_back(&node);
    for (Node* child : node.getChildren()) collect(*child, hiddenToo, nodes);
}

bool isCalled(const Node& node, std::string_view what) {
    if (what.ends_with('/')) return node.getParent() && node.getParent()->getName() == what.substr(0, what.size() - 1);
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return node.getName() == what || classOf(node) == what || (sprite && sprite->getFile() == what);
}

}  // namespace

const std::string& classOf(const Node& node) {
    // The returned reference stays good, since an unordered_map does not move its elements when it
    // grows.
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) name = drive::classOf(node);
    return name;
}

Vec2 middleOf(const Node& node) {
    return node.toWindow(node.getContentSize().centre());
}

std::string describe(const Nodes& nodes) {
    std::string text;
    for (const Node* node : nodes) {
        const auto* emitter = dynamic_cast<const ParticleSystem*>(node);
        text += fmt::format(" {}({})", classOf(*node), emitter ? emitter->getFile() : node->getName());
    }
    return text;
}

Nodes allUnder(Node& root) {
    Nodes nodes;
    collect(root, true, nodes);
    return nodes;
}

Nodes shownUnder(Node& root) {
    Nodes nodes;
    if (root.isShown()) collect(root, false, nodes);
    // This runs after the walk, so a child inside the window stays even if its parent's middle
    // lies outside.
    std::erase_if(nodes, [](const Node* node) { return !Rect{{}, windowSize()}.contains(middleOf(*node)); });
    return nodes;
}

Nodes shownViews() {
    Nodes nodes;
    collect(runningScene(), false, nodes);
    std::erase_if(nodes, [](const Node* node) { return !dynamic_cast<const Layer*>(node); });
    return nodes;
}

Nodes called(Nodes nodes, std::string_view what) {
    std::erase_if(nodes, [&](const Node* node) { return !isCalled(*node, what); });
    return nodes;
}

}  // namespace monkey
