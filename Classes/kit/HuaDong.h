#pragma once

#include "kit/GuideView.h"

namespace bonbon {

// The trace guide: an arrow whose marks light up as the finger passes them in order. Lifting it early starts over.
class HuaDong : public GuideView {
public:
    // What the parent is told at each mark.
    static constexpr const char* kPassed = "game_huadong_ing";

    static HuaDong& create() { return make<HuaDong>(); }

    // Shows arrow 1 to 8. Any other is logged and changes nothing.
    void initWithtag(int type);
    // Whether a touch that starts off the arrow is claimed too.
    void setIsAllTouch(bool anywhere) { isAllTouch = anywhere; }
    void reset();
    // Stops following the finger, and fades away or goes at once.
    void removeAndClean(bool remove);

    // For a view that traces with something of its own. True once, on the call after the last mark.
    bool touchMove(Vec2 windowPoint);
    // The same by the marks' boxes, and without a word at each.
    bool touchMove(const Touch& touch);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Node* nextMark() const { return getArrow() ? getArrow()->getChildByTag(nextTag) : nullptr; }
    void passMarkNear(Vec2 windowPoint);
    void light(Node& mark);
    bool finish();

    bool isMove = true;
    bool isOver = false;
    int nextTag = 0;
    bool isAllTouch = true;
};

}  // namespace bonbon
