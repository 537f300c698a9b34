/*
 * Turns a scene number into its view, with the extra work that the title and the map need before
 * theirs is made. ScreenManager calls buildScreen late in a scene change and hands the result to
 * the main layer.
 */
#include "SceneTable.h"

#include "DataManager.h"
#include "HomeView.h"
#include "LogoView.h"
#include "MapView.h"
#include "game/BRELKAMOGuoChangView.h"
#include "game/cooking/BRELKAMOZhiZuoView.h"
#include "game/fireworks/BRELKAMOLiHuaView.h"
#include "game/fishing/BRELKAMODiaoYuView.h"
#include "game/makeup/BRELKAMOHuaZhuangView.h"
#include "game/stage/BRELKAMOZhanShiView.h"
#include "game/volcano/BRELKAMOHuoShanView.h"
#include "rewards/TrophyView.h"
#include "services/PingFenView.h"
#include "services/SDKManager.h"

namespace bonbon {
namespace {

Node& buildTitle() {
    // Once the flag is set, later titles skip this. ScreenManager's restartMusic reads the same
    // flag earlier in the change and still finds it unset for the first title.
    if (!gameState().getFirstHome()) {
        sdk().onAllInit();
        gameState().setFirstHome(true);
    }
    return make<HomeView>();
}

Node& buildMap() {
    PingFenManager::getInstance().check_add_pingfen();
    return MapView::create();
}

}  // namespace

Node* buildScreen(CURRENTSCENE scene) {
    switch (scene) {
        case CURRENTSCENE::Logo: return &make<LogoView>();
        case CURRENTSCENE::Title: return &buildTitle();
        case CURRENTSCENE::Map: return &buildMap();
        case CURRENTSCENE::Trophies: return &make<TrophyView>();
        case CURRENTSCENE::Comic: return &make<BRELKAMOGuoChangView>();
        case CURRENTSCENE::Cooking: return &make<BRELKAMOZhiZuoView>();
        case CURRENTSCENE::Fishing: return &BRELKAMODiaoYuView::create();
        case CURRENTSCENE::Fireworks: return &make<BRELKAMOLiHuaView>();
        case CURRENTSCENE::Volcano: return &make<BRELKAMOHuoShanView>();
        case CURRENTSCENE::MakeUp: return &make<BRELKAMOHuaZhuangView>();
        case CURRENTSCENE::Stage: return &make<BRELKAMOZhanShiView>();
        // MainLayer::addUINode ignores null, so such a number leaves the main layer without a
        // screen.
        default: return nullptr;
    }
}

}  // namespace bonbon
