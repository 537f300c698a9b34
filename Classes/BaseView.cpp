/*
 * Implements what views share: loading scene files, testing touches against nodes, and showing and
 * dismissing popups. A press goes through pressFirstHit(), which keeps the node it found so that
 * later touch steps can ask for it. addSUINode() attaches a popup and animates its UI tree in;
 * removeSUINode() plays the closing animations, at whose end the caller's function runs and the
 * popup is removed. The dimming sprite is not kept in a field but found again by its name among
 * the children.
 */
#include "BaseView.h"

#include <algorithm>
#include <cmath>

#include "graphics/Image.h"

namespace bonbon {
namespace {

constexpr const char* kGrayLayer = "grayLayer";
// Also the length of the gray layer's fades, so the dimming keeps pace with a popup that pops or
// spins.
constexpr float kPopSeconds = 0.5f;
// In a cascade the first piece pops like a whole popup, and the others follow each other more quickly.
constexpr float kPieceSeconds = 0.3f;
constexpr float kPieceGap = 0.15f;

// The gate in front of the click tests. It accepts null, and because it stands first in their
// conditions, the rest of each condition may dereference the node.
bool canBeHit(const Node* node) {
    return node && node->isShown() && node->getOpacity() != 0;
}

// Shrinks the node to nothing and gives the action that brings it back.
Action regrow(Node& node, float seconds) {
    // The target scale has to be read before the node is shrunk, or it would grow from 0 to 0.
    Action grow = scaleTo(seconds, node.getScaleX(), node.getScaleY());
    node.setScale(0);
    return grow;
}

// Every piece is shrunk at once and then waits for its turn. Four pieces start at 0, 0.5, 0.65 and
// 0.8 seconds, so the second one begins when the first is done.
void cascadeIn(const Node& ui) {
    float index = 0;
    for (Node* piece : ui.getChildren()) {
        const bool first = index == 0;
        piece->run(sequence(delay(first ? 0 : kPopSeconds + (index - 1) * kPieceGap),
                            easeBackOut(regrow(*piece, first ? kPopSeconds : kPieceSeconds))));
        ++index;
    }
}

// The last piece goes first. Answers when the first one has gone too.
float cascadeOut(const Node& ui) {
    const std::vector<Node*> pieces = ui.getChildren();
    const int count = ui.getChildCount();
    // With four pieces, the last three start at 0, 0.15 and 0.3 seconds and the slowest ends at
    // 0.6. That is 2 * 0.15 + 0.3, so the first piece shrinks only after them, and the answer is
    // 1.1.
    const float firstStarts = static_cast<float>(count - 2) * kPieceGap + kPieceSeconds;
    for (int index = 0; index < count; ++index) {
        // A lone piece counts as the last one and shrinks without delay.
        const bool first = index == 0 && count > 1;
        pieces[index]->run(sequence(delay(first ? firstStarts : static_cast<float>(count - 1 - index) * kPieceGap),
                                    easeBackIn(scaleTo(first ? kPopSeconds : kPieceSeconds, 0))));
    }
    return firstStarts + kPopSeconds;
}

}  // namespace

void BaseView::tell(Node* receiver, const std::string& word) {
    if (auto* view = dynamic_cast<BaseView*>(receiver)) view->callback(word);
}

Node& BaseView::loadUI(const std::string& file, ALIGNTYPE align, SCALETYPE fit) {
    uiNode = addChild(ReaderManager::getNodeFromStudio(file, align, fit));
    return *uiNode;
}

Node& BaseView::loadBackground(const std::string& file, ALIGNTYPE align, SCALETYPE fit, int backgroundZ) {
    uiBgNode = addChild(ReaderManager::getNodeFromStudio(file, align, fit), backgroundZ);
    return *uiBgNode;
}

Node* BaseView::getYingZi(const Node& item) {
    if (!item.getParent()) return nullptr;
    for (Node* shadow : childrenNamed(*item.getParent(), "yingzi")) {
        if (shadow->getTag() == item.getTag()) return shadow;
    }
    return nullptr;
}

void BaseView::clearEvent(bool off) {
    if (isInScene() && getTouchPriority() == kSceneGraphPriority) setListening(!off);
}

// The point is brought into the parent's space because the bounding box is given there.
bool BaseView::getIsClickNode(const Node* node, Vec2 point) {
    return canBeHit(node) && node->getBoundingBox().contains(node->toParent(point));
}

// The circle lies around the node's position, which need not be the middle of its box. The
// diameter is in the parent's units, and a point exactly on the rim misses.
bool BaseView::getIsClickNodeCircle(const Node* node, Vec2 point, float diameter) {
    return canBeHit(node) && (node->toParent(point) - node->getPosition()).length() < diameter / 2;
}

// Widens the finger to a square around the point, so that a near miss still hits. A size of 40
// with a smallScale() of 0.5 gives a square of 20 x 20.
bool BaseView::getIsClickNodeRect(const Node* node, Vec2 point, float size) {
    const Size square = Size{size, size} * smallScale();
    return canBeHit(node) && node->getBoundingBox().intersects({node->toParent(point) - square.centre(), square});
}

bool BaseView::getIsClickColor(const Node* node, const std::string& imageFile, Vec2 point) {
    constexpr int kReach = 3;  // a square of 6 x 6 samples
    constexpr int kSamplesNeeded = 30;
    constexpr Opacity kSolid = 200;

    // Unlike the tests above, this one does not ask whether the node shows.
    if (!node || !node->getBoundingBox().contains(node->toParent(point))) return false;
    const Image image = Image::load(imageFile);
    const Vec2 centre = node->toLocal(point);
    // Cut towards zero, so that a sample just left of the picture's edge still reads its first column.
    const auto toPixels = [&](float points) { return static_cast<int>(std::trunc(points) * image.getDensity()); };

    int solid = 0;
    // Both offsets run from -3 to 2, which makes 36 samples, so up to 6 may be see-through or fall
    // outside the picture.
    for (float dx = -kReach; dx < kReach; ++dx) {
        for (float dy = -kReach; dy < kReach; ++dy) {
            const int column = toPixels(centre.x + dx);
            // Image rows count down from the top, node points up from the bottom. At density 2 and
            // height 200, a y of 30 becomes row 140.
            const int row = image.getHeight() - toPixels(centre.y + dy);
            if (image.contains(column, row) && image.at(column, row).a >= kSolid) ++solid;
        }
    }
    return solid >= kSamplesNeeded;
}

// Where nodes overlap, their order in the list decides, not the order in which they are drawn.
Node* BaseView::firstHit(const Touch& touch, const std::vector<Node*>& nodes) {
    const auto hit = std::ranges::find_if(nodes, [&](Node* node) { return getIsClickNode(node, touch.location); });
    return hit == nodes.end() ? nullptr : *hit;
}

bool BaseView::pressFirstHit(const Touch& touch, const std::vector<Node*>& nodes) {
    // A miss stores null, so the node of an earlier press does not linger.
    clickNode = firstHit(touch, nodes);
    return static_cast<bool>(clickNode);
}

void BaseView::addGrayLayer() {
    Sprite& gray = add<Sprite>("common/hui.png");
    gray.setName(kGrayLayer);
    gray.setPosition(windowCentre());
    // Twice the window, so that it covers it wherever the view stands.
    stretchTo(gray, windowSize() * 2);
    gray.setOpacity(0);
    gray.run(fadeIn(kPopSeconds));
}

void BaseView::removeGrayLayer() {
    removeChildByName(kGrayLayer);
}

void BaseView::addSUINode(BaseView& popup, ADD_UI_TYPE type) {
    addChild(popup, 0);
    Node* ui = popup.getUINode();
    // A popup without a UI node is just attached, whatever the type.
    if (!ui) return;

    switch (type) {
        case ADD_UI_TYPE::Pop: ui->run(easeBackOut(regrow(*ui, kPopSeconds))); break;
        case ADD_UI_TYPE::Cascade: cascadeIn(*ui); break;
        case ADD_UI_TYPE::Spin: ui->run(spawn(regrow(*ui, kPopSeconds), easeOut(4, rotateBy(kPopSeconds, 360)))); break;
        case ADD_UI_TYPE::Plain: break;
    }
}

void BaseView::removeSUINode(BaseView& popup, ADD_UI_TYPE type, std::function<void()> done) {
    if (Node* gray = popup.getChildByName(kGrayLayer)) gray->run(fadeOut(kPopSeconds));

    // The popup is held by reference, so it must stay alive until the closing animation has ended.
    const auto finish = [&popup, done = std::move(done)] {
        if (done) done();
        popup.removeFromParent();
    };
    Node& ui = popup.getUINode() ? *popup.getUINode() : popup;
    const Action shrink = scaleTo(kPopSeconds, 0);
    switch (type) {
        case ADD_UI_TYPE::Pop: ui.run(sequence(easeBackIn(shrink), finish)); break;
        // The pieces run separate actions with no common end, so the popup waits for the time that
        // cascadeOut() works out.
        case ADD_UI_TYPE::Cascade: popup.after(cascadeOut(ui), finish); break;
        case ADD_UI_TYPE::Spin: ui.run(sequence(spawn(shrink, easeIn(6, rotateBy(kPopSeconds, -360))), finish)); break;
        case ADD_UI_TYPE::Plain: break;
    }
}

void BaseView::game_pause(Node& node) {
    node.pause();
    for (Node* below : node.getChildren()) game_pause(*below);
}

// Resumes the whole tree, including nodes that were paused on their own before game_pause().
void BaseView::game_resume(Node& node) {
    node.resume();
    for (Node* below : node.getChildren()) game_resume(*below);
}

}  // namespace bonbon
