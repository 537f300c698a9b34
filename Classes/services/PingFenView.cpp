/*
 * Counts visits, opens the rating prompt when one is due, and records acceptance in the settings.
 */
#include "services/PingFenView.h"

#include <fmt/core.h>

#include "LanguageManager.h"
#include "Layers.h"
#include "SoundManager.h"
#include "io/Settings.h"
#include "services/SDKManager.h"
#include "story/EffectManager.h"

namespace bonbon {
namespace {

constexpr const char* kRatedKey = "has_pingfen";
constexpr int kVisitsBetweenPrompts = 3;

}  // namespace

bool PingFenManager::check_add_pingfen() {
    if (++chuXianLevel < kVisitsBetweenPrompts) return false;
    // Visits one and two just count, and the third starts the count again, even if the player has
    // already accepted and no prompt opens.
    chuXianLevel = 0;
    if (settings().getBool(kRatedKey)) return false;

    uiLayer().addSUINode(make<PingFenView>());
    return true;
}

void PingFenView::onRun() {
    addGrayLayer();
    loadUI("pingfen_res/PingFen_node.csb", ALIGNTYPE::None).setPosition(windowCentre());
    if (languages().getCurrentLanguage() == LANGUAGE_TYPE::Chinese) return;

    int number = 0;
    // The order matters, since each piece takes the next picture number: biaoti gets 1, neirong 2,
    // queren 3 and quxiao 4.
    for (const char* piece : {"biaoti", "neirong", "queren", "quxiao"}) {
        child<Sprite>(piece).setPicture(fmt::format("pingfen_res/w_yingwen_{}.png", ++number));
    }
}

bool PingFenView::onTouchBegan(const Touch& touch) {
    pressFirstHit(touch, {&child("queren"), &child("quxiao"), &child("close")});
    return true;
}

void PingFenView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    sounds().playClickToolDouDou();
    effects().playToFlatToInit(*getClickNode());
    // The other two buttons save nothing, so the prompt returns when it is next due.
    if (isClickNode("queren")) {
        sdk().onCommon();
        settings().setBool(kRatedKey, true);
    }
    removeSUINode(*this);
}

}  // namespace bonbon
