#pragma once

#include <string>

#include "BaseView.h"

namespace bonbon {

// What both selection frames do. A frame is a child of the item that it handles, and claims every touch: a drag turns
// and scales the item, and a tap takes the frame away.
class SelectFrameView : public BaseView {
public:
    using BaseView::getRotation;
    // How far round the item a point of the item's parent lies: degrees clockwise from the right, below 360.
    float getRotation(Vec2 point) const;
    void onRotation(const Touch& touch);
    void onScale(const Touch& touch);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void showFrame(const std::string& picture);
    void onExit() override;
    Node& item() const { return *getParent(); }

private:
    float startScale = 0;
    Vec2 beginPoint;
    float startAngle = 0;
};

// The frame that leaves its item where it is.
class SelectOperateNoMoveView : public SelectFrameView {
protected:
    void onRun() override { showFrame("selectflag_nomove.png"); }
};

// The frame whose item follows a drag that starts on it, and is thrown away if it leaves its area.
class SelectOperateView : public SelectFrameView {
public:
    // The area's corners, in the item's parent.
    Vec2 getLeftBottom() const { return leftBottom; }
    void setLeftBottom(Vec2 corner) { leftBottom = corner; }
    Vec2 getRightTop() const { return rightTop; }
    void setRightTop(Vec2 corner) { rightTop = corner; }

    void onMove(const Touch& touch);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override { showFrame("selectflag.png"); }

private:
    Vec2 leftBottom;
    Vec2 rightTop;
};

}  // namespace bonbon
