/*
 * Shows a run of numbered texts, each in a new label that the typewriter fills. The label's
 * opacity controls the taps: one counts only when the text is fully typed and not yet fading. It
 * then fades the label and moves the index on, and either the next text follows or the view
 * leaves.
 */
#include "story/DuBaiView.h"

#include "LanguageManager.h"
#include "SoundManager.h"
#include "story/DuiHuaHelp.h"
#include "story/Leaving.h"
#include "story/SpeechBoxes.h"

namespace bonbon {
namespace {

constexpr const char* kText = "dubai_text";
constexpr float kDimSeconds = 0.5f;
constexpr float kTextFadeSeconds = 0.35f;

}  // namespace

void DuBaiView::onRun(const std::string& prefix, int first, int count) {
    addGrayLayer();
    setContentSize(windowSize());  // the skip button stands in this box's corner
    keyPrefix = prefix;
    currentIndex = first;
    // One past the last number: from 3 with a count of 2, the end is 5 and the texts are 3 and 4.
    endIndex = first + count;
    after(kDimSeconds, [this] { showCurrent(); });
}

void DuBaiView::showCurrent() {
    showByName(keyPrefix + GameHelper::IntToString(currentIndex));
}

void DuBaiView::showByName(const std::string& id) {
    const Size window = windowInLayout();
    Label& label = add<Label>(textOf(id), TextStyle{.fontSize = 28,
                                                    .ink = kWhite,
                                                    .align = TextStyle::Align::Left,
                                                    .box = {window.width * 0.75f, window.height * 0.5f}});
    label.setName(kText);
    label.setWindowPosition(windowCentre());
    label.setScale(smallScale());
    sounds().playEffect("dhk_kai.mp3");
    // Comes after the label is added and filled, since the typewriter reads its text and puts the
    // button by its parent's box.
    typewriter().onRun(label, true, SpeechBoxes::kSkipInCorner);
}

bool DuBaiView::onTouchBegan(const Touch&) {
    Node* label = getChildByName(kText);
    if (!label || label->getOpacity() != kOpaque) return true;

    clearEvent(true);
    label->run(sequence(fadeOut(kTextFadeSeconds), removeSelf()));
    // Tests for equality after counting up, so a count of zero would step over the end and never
    // match it.
    if (++currentIndex == endIndex) {
        finish();
    } else {
        // Waits out the fade, so that the old label, which has the same name, makes way for the
        // new one.
        after(kTextFadeSeconds, [this] {
            clearEvent(false);
            showCurrent();
        });
    }
    return true;
}

void DuBaiView::finish() {
    sounds().playEffect("dhk_guan.mp3");
    // The typewriter put its button beside this view, where it would stay behind.
    getParent()->removeChildByName(DuiHuaHelp::kSkipButton);
    leaveWithWord(*this, "game_dubai");
}

}  // namespace bonbon
