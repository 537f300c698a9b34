#pragma once

#include <string>

#include "kit/GuideView.h"

namespace bonbon {

// Join the dots: the finger draws a closed figure through numbered points, and its owner hands over the moves.
// Line N leads to point N, and thing N appears once the finger has gone on from point N to the next.
class DrawPointToPointWithThing : public GuideView {
public:
    // The parts are the children of these nodes, tagged from 1; all are hidden. There need be no tips.
    void set_init_params(Node* points, Node* lines, Node* things, const std::string& doneWord, Node* tips = nullptr);

    // The points pop up in turn, once.
    void onStart();
    // Shows the next point and blinks its line.
    void add_tishi();
    // True when this move closes the figure.
    bool onMoved(Vec2 windowPoint);
    // Lifting the finger takes back the last point of an open figure.
    void onEnded();

    // Rubs out the lines, ready to start again.
    void onClear();
    // Rubs out the things too, and keeps the count.
    void onClearAll();

private:
    int nextTag() const { return isClose ? 1 : reachNum + 1; }
    void rubOutFigure();

    bool isStart = false;
    // Every point is reached, and the finger has to return to the first.
    bool isClose = false;
    bool isDone = false;
    int reachNum = 0;
    Handle<Node> pointsNode;
    Handle<Node> linesNode;
    Handle<Node> thingsNode;
    Handle<Node> tipsNode;
};

}  // namespace bonbon
