/*
 * Clips a node's whole subtree to its content box, with the clip popped once the subtree is drawn.
 */
#include "ui/Panel.h"

#include "graphics/DrawList.h"

namespace engine {

void Panel::drawTree(DrawList& list, const DrawState& state) {
    list.pushClip(state.toWindow.apply(Rect{{}, getContentSize()}));
    Node::drawTree(list, state);
    list.popClip();
}

}  // namespace engine
