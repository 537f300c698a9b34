#pragma once

#include <vector>

#include "DropView.h"

namespace bonbon {

// A tray that slides in from an edge and offers its tools in the order of their tags. The tools and their shadows are
// the children of "bg". A subclass calls these touch handlers first, and then starts, moves and ends the drag itself.
class GameUIView : public DropView {
public:
    // The tag of the one tool that may be taken; 0 for none.
    int currentTag = 0;

    // Where "bg" stands when shown, how far from there it hides, and how far the tools are pushed meanwhile. Takes the
    // tools' places for their homes, and hides the tray at once.
    void init_all_vec(Vec2 shown, Vec2 hiddenBy, Vec2 toolsPushedBy);

    void HideUI();
    void ShowUI();
    // Comes back, ticks off the current tool and moves on to the next.
    void ShowUIEnd();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    struct Slot {
        Handle<Node> item;
        Vec2 home;
    };

    Node& tray() const { return child("bg"); }
    std::vector<Node*> tools() const;
    void slideIn();
    void pushToolsAway();
    void popToolsIn();
    void celebrateCurrentTool();

    // Every move aims at a home, so a slide or a shake that is cut short leaves nothing out of place.
    std::vector<Slot> slots;
    Vec2 shownPos;
    Vec2 hiddenOffset;
    Vec2 toolOffset;
};

}  // namespace bonbon
