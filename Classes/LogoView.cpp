/*
 * Stacks four pictures at the window's centre, the second one turning once in ten seconds, and
 * asks for the splash ad half a second later.
 */
#include "LogoView.h"

#include "Motions.h"
#include "services/SDKManager.h"

namespace bonbon {

void LogoView::onRun() {
    addCentred("loader/logo.png", SCALETYPE::Stretch);
    addCentred("loader/guangquan.png", SCALETYPE::Height).run(spinForever(10));
    addCentred("loader/logo_qian.png", SCALETYPE::Stretch);
    addCentred("loader/Ombrasett.png", SCALETYPE::Height);
    after(0.5f, [] { sdk().showSplash(); });
}

Sprite& LogoView::addCentred(const std::string& picture, SCALETYPE fit) {
    Sprite& sprite = add<Sprite>(picture);
    sprite.setPosition(windowCentre());
    ReaderManager::applyScale(sprite, fit);
    return sprite;
}

}  // namespace bonbon
