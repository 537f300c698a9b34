/*
 * Loads one of two bar layouts and turns a running count into a percentage, ending with a word to
 * the parent and a slide away. Each class's onRun() passes its own Layout to build(), and the
 * shared counting and leaving code reads the differences from there. The view's name doubles as
 * its state: once it is "remove_loading", further counts and removals are ignored.
 */
#include "story/GameLoadingBarView.h"

#include <fmt/core.h>

#include "SoundManager.h"
#include "ui/LoadingBar.h"

namespace bonbon {
namespace {

constexpr const char* kFrame = "jdt";
constexpr const char* kDecoration = "zhuangshi";
constexpr const char* kLeaving = "remove_loading";

enum Style { kPlain, kStar, kFish, kSweet };

}  // namespace

void GameLoadingBarView::onRun() {
    build({"c_csb/game_jdt_rb.csb", ALIGNTYPE::BottomRight, {200, 0}, true});
}

void GameLoadingBarView::build(Layout chosen) {
    layout = std::move(chosen);
    loadUI(layout.file, layout.align);
    child<LoadingBar>("loading").setPercent(0);
    setName("game_loading");
}

void GameLoadingBarView::showDecoration(int style) {
    child<Sprite>(kDecoration).setPicture(fmt::format("rounds/decoration_{}.png", style));
}

void GameLoadingBarView::setZhuangShiTextureWithTag(int style) {
    child(kDecoration).setY(0);
    if (style == kPlain) child(kDecoration).setVisible(false);
    if (style == kStar || style == kFish) showDecoration(style);
    if (style == kFish) child(kFrame).setX(825);
}

void GameLoadingBarView::addCount(int delta) {
    if (getName() == kLeaving) return;
    currentCount += delta;
    const bool full = countMode == CountMode::Up && currentCount >= totalCount;
    const bool empty = countMode == CountMode::Down && currentCount == 0;
    // With a total of 8, a count of 6 plus 3 gives 9, which is cut to 8 and shows as 100 percent.
    if (full) currentCount = totalCount;

    LoadingBar& bar = child<LoadingBar>("loading");
    bar.setPercent(totalCount == 0 ? 0 : static_cast<float>(currentCount) * 100 / static_cast<float>(totalCount));
    if (full || empty) {
        // If the parent answers this by calling removeLoadingBar(), the call below finds the name
        // changed and returns.
        tellParent(full ? "loading_full" : "loading_null");
        removeLoadingBar();
    } else if (layout.decorationClimbs) {
        child(kDecoration).setY(bar.getPercent() * child(kFrame).getHeight() / 100);
    }
}

void GameLoadingBarView::removeLoadingBar() {
    if (getName() == kLeaving) return;
    setName(kLeaving);
    sounds().playAddTool();
    child(kFrame).run(
        sequence(spawn(engine::moveBy(0.3f, layout.wayOut), fadeOut(0.3f)), [this] { removeFromParent(); }));
}

void GameLoadingBarTCView::onRun() {
    build({"c_csb/game_jdt_tc.csb", ALIGNTYPE::TopCentre, {0, 400}, false});
}

// Not virtual, so the static type decides which version runs; this one leaves the frame where it
// is.
void GameLoadingBarTCView::setZhuangShiTextureWithTag(int style) {
    if (style >= kStar && style <= kSweet) showDecoration(style);
}

}  // namespace bonbon
