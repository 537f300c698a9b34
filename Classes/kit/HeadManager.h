#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game.h"
#include "core/Singleton.h"

namespace bonbon {

// Where on its target a hand points. A guide hand comes from Above, or from below for BottomLeft.
enum class HEADPOSITION { Anchor, Above = 2, BottomLeft = 4, RightMiddle = 6, Centre = 8 };

// The hint hands, which show a child what to tap or drag next. They live on the effect layer.
class HeadManager : public Singleton<HeadManager> {
public:
    // ---- One hand at a time: each takes the place of the other, and of the guide hands.

    void addClickHead(const Node& target, HEADPOSITION position = HEADPOSITION::Centre);
    void removeClickHead();

    void addMoveHead(Vec2 from, Vec2 to);
    void addMoveHead(const Node& from, Vec2 to) { addMoveHead(from.getWindowPosition(), to); }
    void addMoveHead(const Node& from, const Node& to) { addMoveHead(from, to.getWindowPosition()); }
    // Walks through window points; it takes the place of the gliding hand only.
    void addMoveHead(const std::vector<Vec2>& points);
    void setMoveHeadVisible(bool visible);
    void removeMoveHead();

    // ---- Any number of hands.

    void addClickHeads(const Node& target, HEADPOSITION position = HEADPOSITION::Centre);
    // Those of one target, known by its name and tag, or all of them for null.
    void removeClickHeads(const Node* target = nullptr);

    void addCircleHead(const Node& target);
    void removeCircleHead();

    void addGuideHead(const Node& target, HEADPOSITION position);
    void addGuideHeadWithRotate(const Node& target, float angle);
    void removeGuideHead(const Node& target);
    void removeGuideHead();

private:
    void removeSingleHands();

    // The target of each of the several tapping hands, by the hand's tag.
    std::map<int, std::string> registry;
};

inline HeadManager& hands() {
    return HeadManager::getInstance();
}

}  // namespace bonbon
