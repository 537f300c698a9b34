/*
 * Runs the consent screen and moves on to the Logo scene. Agreeing stores the consent under a
 * settings key, which hasAgreed() reads back. The touch handler sends each press to one action,
 * and the policy links and the refusal go to the Java side.
 */
#include "services/YinSiView.h"

#include "ButtonLayer.h"
#include "ScreenManager.h"
#include "SoundManager.h"
#include "io/Settings.h"
#include "services/KeFuView.h"
#include "services/SDKManager.h"

namespace bonbon {
namespace {

constexpr const char* kAgreedKey = "yinsi_agree";

void startGame() {
    screens().changeScene(CURRENTSCENE::Logo, false);
}

}  // namespace

bool YinSiView::hasAgreed() {
    return settings().getBool(kAgreedKey);
}

void YinSiView::onRun() {
    sounds().playEffect("yinsizhengce_res/tanchukuang.mp3");
    loadUI("yinsizhengce_res/yinsi_view_heng.csb", ALIGNTYPE::Centre, SCALETYPE::Height);
    child("di").setWindowPosition(windowCentre());
    buttonLayer().setVisible(false);
    child("quanxian_root").setVisible(false);
    KeFuView::showSwitch(*this, true);
    // Set last, because the touch handler looks its buttons up by name and they exist only once
    // the layout is loaded.
    ready = true;
}

bool YinSiView::onTouchBegan(const Touch& touch) {
    const auto pressed = [&](const char* button) {
        // While the view is not ready, child() is not even called.
        const bool hit = ready && hits(touch, child(button));
        if (hit) sounds().playClickToolDouDou();
        return hit;
    };

    if (pressed("agree")) {
        agree();
    } else if (pressed("disagree")) {
        sdk().onExit();
    } else if (pressed("yinsi_lianjie")) {
        sdk().onYinSiZhengCe();
    } else if (pressed("yinsi_ertong_lianjie")) {
        sdk().onYinSiZhengCeErTong();
    } else if (pressed("btn_agree")) {
        KeFuView::showSwitch(*this, true);
    } else if (pressed("btn_disagree")) {
        KeFuView::showSwitch(*this, false);
    } else if (ready && hits(touch, child("btn_ok"))) {
        confirmPermission();
    }
    // Touches that hit no button are claimed as well.
    return true;
}

void YinSiView::agree() {
    // Stored before the start is scheduled, so hasAgreed() is already true when the Logo scene
    // begins.
    settings().setBool(kAgreedKey, true);
    child("di").setVisible(false);
    after(0, startGame);
}

void YinSiView::confirmPermission() {
    child("quanxian_root").setVisible(false);
    // The visible half of the switch is the player's choice: without btn_disagree showing, the
    // game starts at once and no permission is asked for.
    if (!child("btn_disagree").isVisible()) return startGame();

    const auto askForPermission = [] {
        settings().setBool(KeFuView::kAuthorityKey, true);
        sdk().showAuthority();
    };
    // The request goes out after 0.2 seconds and the game starts 0.3 seconds later.
    run(sequence(delay(0.2f), askForPermission, delay(0.3f), startGame));
}

}  // namespace bonbon
