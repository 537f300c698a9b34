/*
 * Loads the rating button into a corner of the screen and passes taps on it to the SDK manager.
 * The game variant shares the loading and touch handling, and differs in corner, fit and motion.
 */
#include "services/RateUsView.h"

#include "LanguageManager.h"
#include "Motions.h"
#include "services/SDKManager.h"

namespace bonbon {
namespace {

constexpr const char* kButton = "common";

}  // namespace

void RateUsView::onRun() {
    loadButton(ALIGNTYPE::BottomRight, SCALETYPE::Height);
}

Sprite& RateUsView::loadButton(ALIGNTYPE corner, SCALETYPE fit) {
    loadUI("rateus/rateus_heng.csb", corner, fit);
    Sprite& button = child<Sprite>(kButton);
    const LANGUAGE_TYPE language = languages().getCurrentLanguage();
    // In other languages the button keeps the picture from its layout.
    if (language == LANGUAGE_TYPE::Chinese) button.setPicture("rateus/pingjia_zhongwen.png");
    if (language == LANGUAGE_TYPE::English) button.setPicture("rateus/pingjia_yingwen.png");
    return button;
}

bool RateUsView::onTouchBegan(const Touch& touch) {
    return pressFirstHit(touch, {&child(kButton)});
}

void RateUsView::onTouchEnded(const Touch&) {
    sdk().onCommon();
}

void RateUsGameView::onRun() {
    loadButton(ALIGNTYPE::BottomLeft, SCALETYPE::Small).setX(120);
}

void RateUsGameView::addAction() {
    // Needs the button, so the layout must have been loaded first.
    child(kButton).run(breathe(0.5f, 1.1f));
}

}  // namespace bonbon
