#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DropView.h"

namespace bonbon {

// When a touch on a tool is offered as a drag.
enum class TOOL_DROP_TYPE { AtOnce = 1, AfterPull };

// The ways in which a bar comes and goes.
enum class TOOL_COME_ROTAION { FromRight = 1, ToRight, ToBottom, FromBottom };

// A bar of tools that are tapped or pulled out with a finger; a subclass says what either does. In its scene file each
// child of "tool" is a group of tools, and there may be a clear button "qingchu" and a done button "btn_ok".
class ToolView : public DropView {
public:
    // Touch is off from the start of either slide until the bar has come in.
    void addComeAction(TOOL_COME_ROTAION way);
    void addExitAction(TOOL_COME_ROTAION way);
    // The tools of the group fly in one after the other.
    void addTanChuBtn(const Node& group);

    // Puts every tool back as it was when the bar entered the scene.
    void initTool();
    // A box is two tools, "NAME_kai" (open) and "NAME_guan" (closed). This opens the box whose closed picture is given,
    // and closes all others.
    void onDecodeHeZiState(const Node* box);

    // ---- Small animations of the tapped tool, of the dragged one, and of one that is to be used next.

    void onToolClickJump();
    void onToolClickMove();
    void onToolClickGray();
    void onToolClickShake();
    void onToolClickDropMove();
    void onToolClickDropMoveEnd();
    void onForeverJumpTool(std::string_view toolName, bool resetFirst);
    void onJumpOnceTool(std::string_view toolName, bool resetFirst);

    TOOL_DROP_TYPE getDropType() const { return dropType; }
    void setDropType(TOOL_DROP_TYPE type) { dropType = type; }
    // Tools are pulled to the left out of a vertical bar, and upward out of a horizontal one.
    bool getIsVertical() const { return isVertical; }
    void setIsVertical(bool vertical) { isVertical = vertical; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    // Offers a drag of the click node; true if the subclass has started one.
    virtual bool onToolDropBegan(const Touch& /*touch*/) { return false; }
    // These two get every touch that has no click node, so they must check for a drop node.
    virtual void onToolDropMoved(const Touch& /*touch*/) {}
    virtual void onToolDropEnded(const Touch& /*touch*/) {}
    // The click node was tapped.
    virtual void onToolClick(const Touch& /*touch*/) {}
    virtual void onCloseHeZi(const std::string& /*box*/) {}

    void onEnter() override;

    // The node "tool".
    Node& strip() const { return required(getWidget("tool"), "tool"); }

private:
    // A tool's state at home.
    struct TOOLPOSITION {
        Handle<Node> tool;
        Vec2 position;
        float rotation;
        float scaleX;
        float scaleY;
        Opacity opacity;
    };

    // Of all groups, with their shadows and trimmings.
    std::vector<Node*> tools() const;
    const TOOLPOSITION* homeOf(const Node& tool) const;
    void hintAt(std::string_view toolName, bool resetFirst, const Action& hint);

    bool pressDone(const Touch& touch);
    bool pressTool(const Touch& touch);
    void offerDrag(const Touch& touch);

    std::vector<TOOLPOSITION> toolPositions;
    TOOL_DROP_TYPE dropType = TOOL_DROP_TYPE::AtOnce;
    bool isVertical = false;
};

}  // namespace bonbon
