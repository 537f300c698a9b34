#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game.h"
#include "core/Singleton.h"

namespace bonbon {

class HuaDong;
class TiShiJianTou;
enum class TISHI_JIANTOU_DIRECTOR;

// Finds nodes by name, copies and places them, and reads the numbers in a key such as "6_7".
class GameHelper : public Singleton<GameHelper> {
public:
    // A node's own children are tried first, then all below its first child, then all below the next.
    static Node* getChildFromNodeByName(const Node& node, std::string_view name);
    static Node* getChildFromNodeByNameAndTag(const Node& node, std::string_view name, int tag);

    static std::string IntToString(int number) { return std::to_string(number); }
    // Takes every character for a digit, and stops at the limits of an int.
    static int StringToInt(std::string_view text);
    static std::vector<int> getArrayByString(std::string_view text, char separator);

    // The position at which `node` would stand on the other's position, or else on the other's own origin.
    static Vec2 getNodeVecFromAnotherNode(const Node& node, const Node& other, bool usePosition);
    static void setPositionByNode(Node& node, const Node& target);
    // Changes the anchor and leaves the node where it is on screen.
    static void reset_anchorpoint(Node& node, float x, float y);

    // A new node that shows what a sprite, a label or a render texture shows now; null for any other node.
    static Node* copyPicture(const Node& node);
    static Node& copyNode(const Node& node, bool withChildren);
    // Shows the picture cut to the mask, which must be of the same size.
    static void resetSpriteShow(Sprite& sprite, const std::string& maskPath, const std::string& picturePath);
    // How much of the painter's canvas has been painted with that brush, from 0 to 100.
    static float getDrawColorPercent(const std::string& initPath, const std::string& drawPath);

    // A trace guide, or a swipe hint, added to `parent` and placed, turned and scaled like the target.
    static HuaDong& createJianTouWithTag(int type, Node& parent, const Node& target, float scale,
                                         const std::string& doneName, bool isAllTouch);
    static TiShiJianTou& createTiShiJianTou(TISHI_JIANTOU_DIRECTOR direction, Node& parent, const Node& target,
                                            float scale, const std::string& doneName);
};

// The direct children of that name.
std::vector<Node*> childrenNamed(const Node& parent, std::string_view name);
void hideChildren(const Node& parent);
// Shows the children with that tag and hides the others.
void showOnlyTagged(const Node& parent, int tag);
// Scales a node so that its content has this size; an empty node is left alone.
void stretchTo(Node& node, Size size);

void logMissingNode(std::string_view name);

// A node that a layout must hold. If it does not, that is logged, and a stand-in outside the scene takes the calls.
template <class T = Node>
T& required(Node* found, std::string_view name) {
    if (auto* node = dynamic_cast<T*>(found)) return *node;
    logMissingNode(name);
    return make<T>();
}

// The node of that name anywhere under `root`.
template <class T = Node>
T& childOf(const Node& root, std::string_view name) {
    return required<T>(GameHelper::getChildFromNodeByName(root, name), name);
}

template <class T = Node>
T& childOf(const Node& root, std::string_view name, int tag) {
    return required<T>(GameHelper::getChildFromNodeByNameAndTag(root, name, tag), name);
}

// The direct child with that tag.
template <class T = Node>
T& childTagged(const Node& parent, int tag) {
    return required<T>(parent.getChildByTag(tag), parent.getName() + " #" + std::to_string(tag));
}

}  // namespace bonbon
