/*
 * Builds a button that leads to the app wall, with a picture that keeps changing and a particle
 * effect that travels round its edge. The large version also carries a view of apps: it stays
 * hidden for a second, slides in from the left, and starts that view's animation when it has
 * arrived. The small version shares the button's decoration but skips the entrance.
 */
#include "services/promotion/MoreGamesView.h"

#include <fmt/core.h>

#include "particles/ParticleSystem.h"
#include "services/promotion/AddMoreView.h"
#include "services/promotion/AppView.h"

namespace bonbon {
namespace {

constexpr int kIcons = 7;
constexpr float kIconSeconds = 0.75f;
constexpr float kIconScale = 1.85f;
constexpr float kSmallButtonScale = 0.42f;
constexpr int kAppsZ = -10;

// The picture that any of the buttons showed last.
int iconIndex = 1;

std::string iconFile(int number) {
    return fmt::format("moregames/{}.png", number);
}

}  // namespace

void MoreGamesView::onRun() {
    loadUI("moregames/moregames.csb", ALIGNTYPE::BottomLeft, SCALETYPE::Height);
    addAction();
    enterWithApps();
}

void MoreGamesBtnView::onRun() {
    setUINode(&addChild(ReaderManager::getActionNodeFromStudio("moregames/moregames_btn.csb", ALIGNTYPE::None,
                                                               SCALETYPE::Small, true)));
    setScale(kSmallButtonScale);
    addAction();
}

Node& MoreGamesView::button() const {
    return slots::part(*getUINode(), "moregames");
}

void MoreGamesView::addAction() {
    Node& face = button();
    const Size size = face.getContentSize();

    Sprite& icon = face.addChild(make<Sprite>(iconFile(1)), -1);
    icon.setName("icon");
    icon.setTag(0);
    icon.setPosition(size.centre());
    icon.setScale(kIconScale);
    face.run(repeatForever(delay(kIconSeconds), [&icon] {
        // Runs through 1 to 7 and starts over: 3 becomes 4, and 7 % 7 + 1 is 1. The number is
        // shared, so each button on show moves it on for the others too.
        iconIndex = iconIndex % kIcons + 1;
        icon.setPicture(iconFile(iconIndex));
    }));

    const auto toCorner = [&](Vec2 corner) { return moveTo(1, size.at(corner)); };
    // Each side takes one second, so a round takes four. The last corner leads straight back to
    // the first.
    face.add<ParticleSystem>("moregames/anniu_gen.plist")
        .run(repeatForever(toCorner({1, 0}), toCorner({1, 1}), toCorner({0, 1}), toCorner({0, 0})));
}

void MoreGamesView::enterWithApps() {
    Node& face = button();
    AddMoreView& apps = face.addChild(make<AddMoreView>(), kAppsZ);
    apps.setName("addMoreView");
    apps.setPosition(face.getContentSize().centre());

    face.setVisible(false);
    face.after(1, [&face, &apps] {
        // The resting place must be read before setX below overwrites it, as the slide returns to
        // it.
        const Vec2 place = face.getPosition();
        face.setVisible(true);
        // Far enough left to be out of sight: a window position of 100 and a width of 200 at scale
        // 0.5 give -100 - 100 = -200.
        face.setX(-face.getWindowPosition().x - face.getWidth() * face.getScaleX());
        face.run(sequence(moveTo(0.5f, place), [&apps] { apps.play_anim(); }));
    });
}

bool MoreGamesView::onTouchBegan(const Touch& touch) {
    return pressFirstHit(touch, {&button()});
}

void MoreGamesView::onTouchEnded(const Touch&) {
    runningScene().addChild(AppView::create());
}

}  // namespace bonbon
