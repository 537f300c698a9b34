/*
 * Carries out scene changes and computes window scales. changeScene clears what belongs to the old
 * scene, records the new one and swaps the screens, either at once or in timed steps behind a
 * loading view. Both ways remove the old screen first and end in loadingCallBack, which builds
 * whatever currentScene names.
 */
#include "ScreenManager.h"

#include <algorithm>

#include "ButtonLayer.h"
#include "DataManager.h"
#include "Layers.h"
#include "LoadingView.h"
#include "SceneTable.h"
#include "SoundManager.h"
#include "kit/SelectOperateManager.h"
#include "rewards/TrophyManager.h"
#include "services/RewardVideoManager.h"
#include "services/SDKManager.h"
#include "story/DuiHuaHelp.h"
#include "story/SaveFaceView.h"

namespace bonbon {
namespace {

// Shorter than the 0.6 seconds after which the loading cover removes the old screen, so the face
// is saved while that screen is still there.
constexpr float kFaceSaveDelay = 0.4f;
constexpr float kInterstitialDelay = 0.5f;

// On the running scene, because a dialogue may have paused the screen itself.
void saveFaceSoon() {
    const Handle<SaveFaceView> screen = dynamic_cast<SaveFaceView*>(mainLayer().getUINode());
    runningScene().after(kFaceSaveDelay, [screen] {
        if (screen && screen->isInScene()) screen->onSaveFaceBRELKAMO(SaveFaceView::kFaceSlot);
    });
}

void clearEffects() {
    // The drag ends here with its copy, so nothing else would bring the buttons back.
    if (effectLayer().hasDragCopy()) buttonLayer().onDropEndAction();
    effectLayer().removeAllChildren();
}

void removeScreen() {
    typewriter().stop();
    mainLayer().removeAllChildren();
}

void removeScreenAndPopups() {
    removeScreen();
    uiLayer().removeAllChildren();
    sounds().stopAllEffect();
    // The old screen has run on behind the cover, and the hands and sparkles it has added since would outlive it.
    for (Node* effect : effectLayer().getChildren()) {
        // The cover is spared because the sequence that called this runs on it and still has to
        // build the new screen.
        if (effect->getName() != LoadingView::kName) effect->removeFromParent();
    }
}

void restartMusic(CURRENTSCENE scene) {
    if (scene == CURRENTSCENE::Logo) return;
    // The first title does not stop the music, as its flag is set later in the change, by
    // buildTitle.
    if (scene != CURRENTSCENE::Title || gameState().getFirstHome()) sounds().stopBgSound();
    sounds().playBgSound("sound/bg.mp3");
}

void askForBanner(CURRENTSCENE scene) {
    if (gameState().getBannerCloseTime()) gameState().setBannerClose(false);
    sdk().showBanner();
    // A banner that loaded during the change is laid out only by a second request.
    if (scene != CURRENTSCENE::Stage) sdk().showBanner();
}

}  // namespace

void ScreenManager::changeScene(CURRENTSCENE next, bool withLoading) {
    videoLocks().setOpenLock(nullptr);
    sdk().hideBanner();
    SelectOperateManager::getInstance().removeSelectOperate();

    // A new trophy's popup takes the place of this change, and leads on to the trophy room.
    const bool inPlay = currentScene != CURRENTSCENE::Logo && currentScene != CURRENTSCENE::Title;
    // The trophy check comes last, so it is not made when leaving the logo or title or when going
    // to the trophy room. When it stops the change, currentScene still names the old scene.
    if (inPlay && next != CURRENTSCENE::Trophies && trophyCase().getIsNewOpenTrophy()) return;

    // Tested before currentScene is overwritten, as it asks about the scene being left.
    if (currentScene == CURRENTSCENE::MakeUp) saveFaceSoon();
    currentScene = next;
    runningScene().after(kInterstitialDelay, [] { sdk().showChaYeAds(); });
    buttonLayer().setNextVisible(false, true);
    // Comes before the loading view is added, since this empties the whole effect layer.
    clearEffects();

    if (withLoading) {
        changeBehindLoadingView();
    } else {
        removeScreen();
        loadingCallBack();
    }
}

void ScreenManager::changeBehindLoadingView() {
    LoadingView& loading = effectLayer().addChild(make<LoadingView>(), EffectLayer::kCoverZ);
    loading.setName(LoadingView::kName);

    const auto purge = [] { director().purgeCachedData(); };
    const auto build = [this] { loadingCallBack(); };
    const auto reveal = [&loading] { loading.onClear(); };
    // The old screen goes at 0.6 seconds, the caches are purged at 0.9, the new screen is built at
    // 1.4 and the cover starts to dissolve at 1.6. Purging between the two screens drops the old
    // one's data before the new one loads its own.
    loading.run(
        sequence(delay(0.6f), removeScreenAndPopups, delay(0.3f), purge, delay(0.5f), build, delay(0.2f), reveal));
}

void ScreenManager::loadingCallBack() {
    restartMusic(currentScene);
    buttonLayer().changeScene();
    askForBanner(currentScene);
    mainLayer().addUINode(buildScreen(currentScene));
}

float ScreenManager::getScreenBigScale(Size design) {
    return std::max(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenSmallScale(Size design) {
    return std::min(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenFullScaleX(float width) {
    return windowSize().width / width;
}

float ScreenManager::getScreenFullScaleY(float height) {
    return windowSize().height / height;
}

float ScreenManager::getScreenNodeScaleX(const Node& node) {
    // Multiplies up through the parents: 0.5 inside a parent of 2 gives 1.
    return node.getScaleX() * (node.getParent() ? getScreenNodeScaleX(*node.getParent()) : 1);
}

float ScreenManager::getScreenNodeScaleY(const Node& node) {
    return node.getScaleY() * (node.getParent() ? getScreenNodeScaleY(*node.getParent()) : 1);
}

bool ScreenManager::getScreenNodeVisible(const Node& node) {
    return !node.getParent() || node.getParent()->isShown();
}

float smallScale() {
    return ScreenManager::getScreenSmallScale();
}

float bigScale() {
    return ScreenManager::getScreenBigScale();
}

Size windowInLayout() {
    // At a small scale of 1.5, a window of 1000 by 600 is about 667 by 400 in layout units.
    return windowSize() / smallScale();
}

}  // namespace bonbon
