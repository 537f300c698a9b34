#include "game/makeup/BRELKAMOHuaZhuangView.h"

#include "DataManager.h"
#include "game/LevelFrame.h"
#include "story/ChaHuaView.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr const char* kStory = "11_11";
constexpr int kRoomZ = -2;
constexpr float kCloseUp = 2;

// Her own look, with the first colour on the brow pencil and on the powder brush.
void resetChoices() {
    DataManager& choices = gameState();
    choices.setTongKongBRELKAMO(0);
    choices.setYanYingBRELKAMO(0);
    choices.setJieMaoBRELKAMO(0);
    choices.setMeiBiBRELKAMO(1);
    choices.setSaiHongBRELKAMO(1);
    choices.setKouHongBRELKAMO(0);
    choices.setTouFaBRELKAMO(0);
    choices.setXiangLianBRELKAMO(0);
    choices.setErHuanBRELKAMO(0);
    choices.setLianYiBRELKAMO(0);
    choices.setXieZiBRELKAMO(0);
}

}  // namespace

BRELKAMOHuaZhuangView& BRELKAMOHuaZhuangView::ownerOf(const Node& view) {
    return required<BRELKAMOHuaZhuangView>(view.getParent(), "the make-up level");
}

void BRELKAMOHuaZhuangView::onRun() {
    loadBackground("c_csb/c_lv5_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Big, kRoomZ);
    loadUI("c_csb/c_lv5.csb", ALIGNTYPE::Centre, SCALETYPE::Height);
    toolView = addChild(BRELKAMOHuaZhuangToolView::create());
    toolView->setVisible(false);
    listView = addChild(BRELKAMOHuaZhuangListView::create());
    listView->setVisible(false);

    resetChoices();
    wearOutfit();
    effects().addZhaYan(child("biyan"));
    startBreathing(child("nv"));
    // There is no replay here, so the story is told on every visit.
    after(kOpeningSeconds, [this] { ChaHuaView::tellStory(*this, kStory); });
}

void BRELKAMOHuaZhuangView::callback(const std::string& word) {
    if (word == kStory) {
        toolView->addComeAction(TOOL_COME_ROTAION::FromBottom);
        listOpen = true;
    } else if (word == ChoiceListView::kDone) {
        particles().addTongGuanPar();
        listView->setListVisible(false);
        toolView->addExitAction(TOOL_COME_ROTAION::ToBottom);
        listOpen = false;
    }
}

// Only a touch that the tool bar and the list have both let pass comes here.
bool BRELKAMOHuaZhuangView::onTouchBegan(const Touch&) {
    if (listOpen) listView->setListVisible(false);
    return false;
}

void BRELKAMOHuaZhuangView::scaleBig(bool big) {
    Node& figure = child("ren");
    figure.stopAllActions();
    figure.run(scaleTo(0.5f, big ? kCloseUp : 1));
}

void BRELKAMOHuaZhuangView::uncoverShoes() {
    after(0.05f, [this] { toolView->setToolEnable(false, true); });
}

}  // namespace bonbon
