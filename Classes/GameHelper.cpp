/*
 * Searches node trees, copies and places nodes, reads numbers from strings and cuts pictures to
 * masks. The helpers keep no state of their own: they return a result or change the node passed
 * in. Copies come back without a parent, so the caller has to add them, while the two guide makers
 * add theirs to the given parent and then lay it over the target. A failed search gives null,
 * which required() in the header turns into a log entry and a spare node.
 */
#include "GameHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Log.h"
#include "graphics/RenderTexture.h"
#include "graphics/Texture.h"
#include "kit/DrawManager.h"
#include "kit/HuaDong.h"
#include "kit/TiShiJianTou.h"
#include "particles/ParticleSystem.h"
#include "ui/BitmapLabel.h"
#include "ui/Label.h"

namespace bonbon {
namespace {

// The root itself is not tested. Null from a branch only means that the next branch is tried; null
// at the end means no match anywhere below.
template <class Matches>
Node* search(const Node& root, const Matches& matches) {
    const std::vector<Node*> children = root.getChildren();
    if (const auto found = std::ranges::find_if(children, matches); found != children.end()) return *found;
    for (const Node* child : children) {
        if (Node* found = search(*child, matches)) return found;
    }
    return nullptr;
}

// Only what the constructor needs is set here; size, position and the rest are left to copyNode.
Node& newNodeLike(const Node& node) {
    if (Node* picture = GameHelper::copyPicture(node)) return *picture;
    if (const auto* digits = dynamic_cast<const BitmapLabel*>(&node)) {
        return make<BitmapLabel>(digits->getString(), "y_fnt/1.fnt");
    }
    if (const auto* emitter = dynamic_cast<const ParticleSystem*>(&node)) {
        return make<ParticleSystem>(emitter->getFile());
    }
    return make<Node>();
}

// Multiplies into the guide's present scale, so set the guide up first. With a guide at 0.5, a
// target at 2 and a scale of 1.5, the guide ends at 1.5. The target's own scale and rotation
// count, not those of its parents.
void layOver(Node& guide, const Node& target, float scale) {
    guide.setWindowPosition(target.getWindowPosition());
    guide.setRotation(target.getRotation());
    guide.setScale(guide.getScaleX() * target.getScaleX() * scale, guide.getScaleY() * target.getScaleY() * scale);
}

}  // namespace

Node* GameHelper::getChildFromNodeByName(const Node& node, std::string_view name) {
    return search(node, [&](const Node* child) { return child->getName() == name; });
}

Node* GameHelper::getChildFromNodeByNameAndTag(const Node& node, std::string_view name, int tag) {
    return search(node, [&](const Node* child) { return child->getName() == name && child->getTag() == tag; });
}

int GameHelper::StringToInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    std::int64_t number = 0;
    for (const char character : text) {
        // Clamping after each digit keeps the 64-bit sum far from overflow however long the text
        // is. "12" goes 0, 1, 12; "3000000000" ends at 2147483647. An empty text gives 0.
        number = std::clamp<std::int64_t>(number * 10 + (character - '0'), Limits::min(), Limits::max());
    }
    return static_cast<int>(number);
}

std::vector<int> GameHelper::getArrayByString(std::string_view text, char separator) {
    std::vector<int> numbers;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        numbers.push_back(StringToInt(piece));
        // Drops the piece and its separator; min covers the last piece, which has none. "6_7"
        // gives 6 and 7, "6__7" gives 6, 0 and 7, and "6_" gives just 6.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return numbers;
}

Vec2 GameHelper::getNodeVecFromAnotherNode(const Node& node, const Node& other, bool usePosition) {
    return node.toParent(usePosition ? other.getWindowPosition() : other.toWindow({}));
}

void GameHelper::setPositionByNode(Node& node, const Node& target) {
    node.setWindowPosition(target.getWindowPosition());
}

void GameHelper::reset_anchorpoint(Node& node, float x, float y) {
    // The move makes up for the new anchor. For a node 100 wide at scale 2, going from anchor x 0
    // to 0.5 shifts it by 50 * 2 = 100. It must be worked out before setAnchor, while the old
    // anchor can still be read.
    const Vec2 shift = node.getContentSize().at(Vec2{x, y} - node.getAnchor());
    node.moveBy({shift.x * node.getScaleX(), shift.y * node.getScaleY()});
    node.setAnchor({x, y});
}

Node* GameHelper::copyPicture(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        return &make<Label>(label->getString(), label->getStyle());
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite) return nullptr;

    // A canvas is read back into a texture of its own, so the copy holds the picture of this
    // moment; a plain sprite's copy takes the sprite's texture.
    const auto* canvas = dynamic_cast<const RenderTexture*>(sprite);
    Sprite& copy = make<Sprite>(canvas ? Texture::from(canvas->readImage()) : sprite->getTexture());
    copy.setAnchor(node.getAnchor());
    return &copy;
}

// The position is copied as it stands, in the parent's coordinates, so the copy lands on the
// original only under the same parent or one placed alike. The tag is not copied, so look copies
// up by name.
Node& GameHelper::copyNode(const Node& node, bool withChildren) {
    Node& copy = newNodeLike(node);
    copy.setContentSize(node.getContentSize());
    copy.setScale(node.getScaleX(), node.getScaleY());
    copy.setRotation(node.getRotation());
    copy.setName(node.getName());
    copy.setVisible(node.isVisible());
    copy.setOpacity(node.getOpacity());
    copy.setZ(node.getZ());
    copy.setAnchor(node.getAnchor());
    copy.setPosition(node.getPosition());
    if (withChildren) {
        for (const Node* child : node.getChildren()) copy.addChild(copyNode(*child, true));
    }
    return copy;
}

void GameHelper::resetSpriteShow(Sprite& sprite, const std::string& maskPath, const std::string& picturePath) {
    constexpr Opacity kFaint = 20;

    const Image mask = Image::load(maskPath);
    Image picture = Image::load(picturePath);
    // The pixels are paired one by one, so both pictures need the same width and height. Otherwise
    // the sprite keeps the texture it has.
    if (picture.isEmpty() || mask.getWidth() != picture.getWidth() || mask.getHeight() != picture.getHeight()) return;

    std::ranges::transform(picture.pixels(), mask.pixels(), picture.pixels().begin(), [](Colour pixel, Colour cut) {
        // A pixel is cleared where the mask is faint and the picture is not: mask alpha 10 over
        // picture alpha 200 clears it, mask alpha 21 keeps it.
        return cut.a <= kFaint && pixel.a >= kFaint ? kClear : pixel;
    });
    sprite.setTexture(Texture::from(picture));
}

float GameHelper::getDrawColorPercent(const std::string& initPath, const std::string& drawPath) {
    return paintedPercent(Image::load(initPath), painter().getInitImageIcon(initPath),
                          painter().getDrawImageIcon(drawPath));
}

HuaDong& GameHelper::createJianTouWithTag(int type, Node& parent, const Node& target, float scale,
                                          const std::string& doneName, bool isAllTouch) {
    HuaDong& guide = HuaDong::create();
    guide.initWithtag(type);
    guide.setIsAllTouch(isAllTouch);
    guide.setShuoMing(doneName);
    parent.addChild(guide).setName("jiantou_line");
    // Comes after addChild because the guide is placed by window position, which depends on its
    // parent.
    layOver(guide, target, scale);
    return guide;
}

TiShiJianTou& GameHelper::createTiShiJianTou(TISHI_JIANTOU_DIRECTOR direction, Node& parent, const Node& target,
                                             float scale, const std::string& doneName) {
    TiShiJianTou& hint = TiShiJianTou::create();
    hint.setShuoMing(doneName);
    hint.setDirector(direction, 1);
    parent.addChild(hint).setName("tishi_jiantou");
    layOver(hint, target, scale);
    return hint;
}

std::vector<Node*> childrenNamed(const Node& parent, std::string_view name) {
    // Works on a copy of the list, so the parent keeps all its children.
    std::vector<Node*> children = parent.getChildren();
    std::erase_if(children, [&](const Node* child) { return child->getName() != name; });
    return children;
}

void hideChildren(const Node& parent) {
    for (Node* child : parent.getChildren()) child->setVisible(false);
}

void showOnlyTagged(const Node& parent, int tag) {
    for (Node* child : parent.getChildren()) child->setVisible(child->getTag() == tag);
}

void stretchTo(Node& node, Size size) {
    // An empty size would be a divisor of zero below. A 200 x 100 node stretched to 100 x 100 gets
    // the scales 0.5 and 1.
    if (node.getContentSize().isEmpty()) return;
    node.setScale(size.width / node.getWidth(), size.height / node.getHeight());
}

void logMissingNode(std::string_view name) {
    logBadFile(name, "no scene file on screen holds such a node");
}

}  // namespace bonbon
