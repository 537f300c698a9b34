/*
 * A press records the close button or, failing that, a language entry, and the release closes the
 * popup or switches the language.
 */
#include "LanguageView.h"

#include "ButtonLayer.h"
#include "LanguageManager.h"
#include "ScreenManager.h"
#include "SoundManager.h"
#include "services/promotion/MoreGamesView.h"

namespace bonbon {

void LanguageView::onRun() {
    addGrayLayer();
    loadUI("language/language_heng.csb");
}

bool LanguageView::onTouchBegan(const Touch& touch) {
    if (!pressFirstHit(touch, {&child("close")})) pressFirstHit(touch, childrenNamed(*getUINode(), "language"));
    return true;
}

void LanguageView::onTouchEnded(const Touch&) {
    if (isClickNode("close")) {
        removeFromParent();
    } else if (const Node* entry = getClickNode()) {
        sounds().playClickToolDouDou();
        // The entry's tag in the layout is the number of its LANGUAGE_TYPE, so the two must stay
        // in step.
        languages().setCurrentLanguage(static_cast<LANGUAGE_TYPE>(entry->getTag()));
        screens().changeScene(CURRENTSCENE::Title, true);
        buttonLayer().getMoreGamesView().changeLanguage();
    }
}

}  // namespace bonbon
