/*
 * Opens and closes spoken lines by way of the visibility, opacity and tags of the layout's nodes.
 * prepare() hides the boxes, open() shows one line and starts the typewriter on it, and
 * closeOnTouch() looks for the line that is showing, shrinks its box and then reports it to the
 * callback.
 */
#include "story/SpeechBoxes.h"

#include <fmt/core.h>

#include <limits>

#include "BaseView.h"
#include "LanguageManager.h"
#include "SoundManager.h"
#include "story/DuiHuaHelp.h"
#include "story/EffectManager.h"

namespace bonbon {

SpeechBoxes::SpeechBoxes(const Node& view) : root(childOf(view, "dhk_root")) {}

void SpeechBoxes::prepare() const {
    root.setZ(std::numeric_limits<int>::max());
    hideChildren(root);
}

std::vector<SpeechBoxes::Line> SpeechBoxes::lines() const {
    std::vector<Line> all;
    for (Node* box : root.getChildren()) {
        for (Node* text : childrenNamed(*box, "text")) all.push_back({*box, required<Label>(text, "text")});
    }
    return all;
}

std::optional<SpeechBoxes::Line> SpeechBoxes::find(int number, std::optional<int> boxTag) const {
    for (const Line& line : lines()) {
        if (line.label.getTag() == number && (!boxTag || line.box.getTag() == *boxTag)) return line;
    }
    return std::nullopt;
}

void SpeechBoxes::open(const Line& line, const std::string& textId, Vec2 skipPos) const {
    // The labels' addresses are compared because lines() builds new Line values on each call, so
    // the lines' own addresses would not match.
    for (const Line& each : lines()) each.label.setVisible(&each.label == &line.label);
    line.box.setVisible(true);
    line.label.setString(textOf(textId));
    effects().playBySmallToBig(line.box);
    sounds().playEffect("dhk_kai.mp3");
    typewriter().onRun(line.label, true, skipPos);
}

void SpeechBoxes::openComicLine(int number, const std::string& idPrefix) const {
    if (const auto line = find(number)) open(*line, fmt::format("{}{}_{}", idPrefix, line->box.getTag(), number));
}

bool SpeechBoxes::closeOnTouch(const Touch& touch, std::function<void(const Line&)> then) const {
    Node* skip = root.getChildByName(DuiHuaHelp::kSkipButton);
    const bool skipped = skip && skip->getOpacity() == kOpaque && BaseView::hits(touch, *skip);

    for (const Line& line : lines()) {
        if (!line.box.isVisible() || !line.label.isVisible()) continue;
        // Full opacity marks a line that is typed out. One still being typed is passed over unless
        // the skip button was hit.
        if (line.label.getOpacity() != kOpaque && !skipped) continue;

        typewriter().stop();
        // Both are marked, so that a second tap finds nothing to close.
        line.label.setOpacity(kBusy);
        if (skip) {
            skip->setOpacity(kBusy);
            skip->stopAllActions();
            skip->run(scaleTo(0.25f, 0));
        }
        effects().playByBigToSmall(line.box);
        sounds().playEffect("dhk_guan.mp3");
        // Moving the callback out inside the loop is fine, as the method returns right after. The
        // copied line holds references to its nodes.
        line.box.after(0.5f, [line, then = std::move(then)] { then(line); });
        return true;
    }
    return false;
}

}  // namespace bonbon
