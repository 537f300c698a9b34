/*
 * Sets up the game at launch and picks the first screen: the logo once the player has agreed in
 * YinSiView, otherwise that view itself. The server address is set first, ahead of the post that
 * ends the launch.
 */
#include "GameApp.h"

#include <ctime>

#include "GameMain.h"
#include "Layers.h"
#include "ScreenManager.h"
#include "services/Server.h"
#include "services/YinSiView.h"
#include "services/YinSiZhengCeManager.h"

namespace bonbon {

bool GameApp::onLaunch() {
    if (options.server) server().setAddress(*options.server);
    GameMain::onRun(options.seed.value_or(static_cast<unsigned>(std::time(nullptr))));
    policyText().addYinSiHttp();

    if (YinSiView::hasAgreed()) {
        screens().changeScene(CURRENTSCENE::Logo, false);
    } else {
        mainLayer().addUINode(&make<YinSiView>());
    }
    server().post("/port/api/setIp?app_id=214");
    return true;
}

void GameApp::onBackground() {
    director().stopAnimation();
}

void GameApp::onForeground() {
    director().startAnimation();
    if (YinSiView::hasAgreed()) return;

    // The UI node already there goes first, so that repeated returns do not stack views.
    if (Node* view = mainLayer().getUINode()) view->removeFromParent();
    mainLayer().addUINode(&make<YinSiView>());
}

}  // namespace bonbon
