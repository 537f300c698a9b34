/*
 * Leads the finger from point to point, with a count of the points taken from which nextTag()
 * gives the one expected next. onStart() pops the points up and then gives the first hint; from
 * there onMoved() takes points and onEnded() gives one back, and both call add_tishi() to show the
 * new target. When the count equals the number of points, the first point becomes the target
 * again, and reaching it ends the figure.
 */
#include "kit/DrawPointToPointWithThing.h"

#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr float kBeatSeconds = 0.5f;
constexpr float kThingsFadeSeconds = 2.5f;
constexpr float kHopHeight = 15;
constexpr float kPointDiameter = 80;
constexpr float kClosingDiameter = 60;

std::vector<Node*> partsOf(const Handle<Node>& group) {
    return group ? group->getChildren() : std::vector<Node*>{};
}

Node* partOf(const Handle<Node>& group, int tag) {
    return group ? group->getChildByTag(tag) : nullptr;
}

void hideAll(const Handle<Node>& group) {
    if (group) hideChildren(*group);
}

// Ends its blinking or fading.
void settle(Node* part, bool visible) {
    if (!part) return;
    part->stopAllActions();
    part->setVisible(visible);
    part->setOpacity(kOpaque);
}

void popUp(Node& part) {
    part.setVisible(true);
    part.setScale(0);
    // The tags set the order: tag 1 starts at once, tag 3 after one second.
    part.after(static_cast<float>(part.getTag() - 1) * kBeatSeconds, [&part] {
        effects().playBySmallToBig(part);
        part.run(jumpBy(kBeatSeconds, {}, kHopHeight));
    });
}

void reveal(Node* thing) {
    // A thing already shown stays as it is when a point is given back and taken again.
    if (!thing || thing->isVisible()) return;
    thing->setVisible(true);
    thing->setOpacity(0);
    thing->run(fadeIn(kBeatSeconds));
}

void fadeAway(Node& part, float seconds) {
    part.stopAllActions();
    // Full opacity returns once the part is hidden, so that it can be seen when it is next made
    // visible.
    part.run(sequence(fadeOut(seconds), hide(), [&part] { part.setOpacity(kOpaque); }));
}

}  // namespace

void DrawPointToPointWithThing::set_init_params(Node* points, Node* lines, Node* things, const std::string& doneWord,
                                                Node* tips) {
    pointsNode = points;
    linesNode = lines;
    thingsNode = things;
    tipsNode = tips;
    setShuoMing(doneWord);
    for (const auto& group : {pointsNode, linesNode, thingsNode, tipsNode}) hideAll(group);
}

void DrawPointToPointWithThing::onStart() {
    if (std::exchange(isStart, true)) return;
    for (const auto& group : {tipsNode, pointsNode}) {
        for (Node* part : partsOf(group)) popUp(*part);
    }
    // With eight points the hint comes after four seconds, half a second after the last point
    // starts to pop.
    after(static_cast<float>(partsOf(pointsNode).size()) * kBeatSeconds, [this] { add_tishi(); });
}

void DrawPointToPointWithThing::add_tishi() {
    if (isDone) return;
    if (Node* point = partOf(pointsNode, nextTag())) point->setVisible(true);
    if (Node* line = partOf(linesNode, nextTag())) {
        // An earlier blink is ended first, since onEnded() can ask for the same line again.
        settle(line, false);
        effects().playShanShuo(*line);
    }
}

bool DrawPointToPointWithThing::onMoved(Vec2 windowPoint) {
    Node* point = partOf(pointsNode, nextTag());
    if (!getIsClickNodeCircle(point, windowPoint, isClose ? kClosingDiameter : kPointDiameter)) return false;

    particles().addChuXianParticle(*point);
    point->setVisible(false);
    settle(partOf(linesNode, nextTag()), true);
    // At the first point the count is still 0, a tag that no thing has, so nothing appears.
    reveal(partOf(thingsNode, reachNum));
    if (isClose) {
        isDone = true;
        tellDone();
        return true;
    }
    // The count goes up only now, because nextTag() above depends on it. With three points, taking
    // the third makes it 3 and turns the target back to point 1.
    isClose = ++reachNum == pointsNode->getChildCount();
    add_tishi();
    return false;
}

void DrawPointToPointWithThing::onEnded() {
    if (isDone) return;
    if (reachNum > 0) {
        // The way on from the point that is taken back is no longer the one to show.
        settle(partOf(linesNode, nextTag()), false);
        // Lifting the finger at 3 of 3 leaves a count of 2, so point 3 is hinted again.
        isClose = false;
        --reachNum;
    }
    add_tishi();
}

void DrawPointToPointWithThing::onClear() {
    isStart = isClose = isDone = false;
    reachNum = 0;
    rubOutFigure();
    hideAll(tipsNode);
}

// isStart stays set, so onStart() does nothing until onClear() has run.
void DrawPointToPointWithThing::onClearAll() {
    rubOutFigure();
    for (Node* thing : partsOf(thingsNode)) fadeAway(*thing, kThingsFadeSeconds);
    for (Node* tip : partsOf(tipsNode)) fadeAway(*tip, kBeatSeconds);
}

void DrawPointToPointWithThing::rubOutFigure() {
    // The first hint may still be waiting.
    stopAllActions();
    hideAll(pointsNode);
    for (Node* line : partsOf(linesNode)) {
        // Lines not yet drawn are shown too, so the whole figure fades out together.
        line->setVisible(true);
        fadeAway(*line, kBeatSeconds);
    }
}

}  // namespace bonbon
