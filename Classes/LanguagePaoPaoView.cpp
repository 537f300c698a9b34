/*
 * Shows one picture out of a set whose tags match the numbers of LANGUAGE_TYPE. The picture
 * pressed is remembered on touch down, and the list opens only if the release point still counts
 * as on it.
 */
#include "LanguagePaoPaoView.h"

#include "LanguageManager.h"
#include "LanguageView.h"
#include "Layers.h"
#include "SoundManager.h"

namespace bonbon {

void LanguagePaoPaoView::onRun() {
    loadUI("language/language_paopao_heng.csb", ALIGNTYPE::TopRight);
    addAction();
}

void LanguagePaoPaoView::addAction() {
    showOnlyTagged(child("paopao"), static_cast<int>(languages().getCurrentLanguage()));
}

bool LanguagePaoPaoView::onTouchBegan(const Touch& touch) {
    return pressFirstHit(touch, child("paopao").getChildren());
}

void LanguagePaoPaoView::onTouchEnded(const Touch& touch) {
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    sounds().playClickToolDouDou();
    uiLayer().add<LanguageView>();
}

}  // namespace bonbon
