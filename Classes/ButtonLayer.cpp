/*
 * Builds and moves the buttons that lie over the screens. onRun() creates them, placeMenus() works
 * out the resting places, and setFanOpen() rolls the fan's buttons between their open and closed
 * places, which are counted from fanRest in units of fanStep. The visibility of the items doubles
 * as state: setOffItem tells whether the fan is open, and mapItem decides how far down the
 * more-games button rests. changeScene() therefore sets the map button before it closes the fan.
 * The button handlers end in a scene change, a new fan state or a short squash of the pressed
 * button.
 */
#include "ButtonLayer.h"

#include "ScreenManager.h"
#include "SoundManager.h"
#include "services/SDKManager.h"
#include "services/promotion/MoreGamesView.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"
#include "story/PrintScreenView.h"

namespace bonbon {
namespace {

constexpr float kMargin = 10;
constexpr float kFanSeconds = 0.3f;
constexpr float kFanTurn = 60;

// Buttons are a little larger on a window whose shape is far from the layout's.
float scaleOfButtons() {
    const auto shape = [](Size size) { return size.height / size.width; };
    // Half of the difference in height to width is added to the scale: shapes of 0.75 and 0.55
    // differ by 0.2, which makes the buttons 1.1 times as large.
    return smallScale() * (1 + std::abs(shape(windowSize()) - shape(kLayoutSize)) * 0.5f);
}

// From a corner of the window to the middle of a button that sits in it.
Vec2 cornerInset(const Node& item) {
    // A button 100 wide at scale 0.5 has its middle (50 + 10) * 0.5 = 30 from the side. The
    // horizontal scale serves both directions, so items are expected to be scaled evenly.
    return (item.getContentSize().centre() + Vec2{kMargin, kMargin}) * item.getScaleX();
}

// A button rolls to its place in the fan, tipping the way it goes.
Action rollTo(Vec2 place, float turn, bool opening) {
    const Action move = moveTo(kFanSeconds, place);
    // The turn lasts as long as the move, and the button then snaps upright, so a whole roll takes
    // 0.4 seconds.
    return sequence(spawn(opening ? easeBackOut(move) : easeBackIn(move), rotateTo(kFanSeconds, turn)),
                    rotateTo(0.1f, 0));
}

}  // namespace

void ButtonLayer::onRun() {
    // Must come first, since addItem() gives this scale to each button it makes.
    itemScale = scaleOfButtons();

    fanMenu = &add<Menu>();
    homeItem = addItem(*fanMenu, "mainbtn_home.png", &ButtonLayer::onHome);
    achievementItem = &fanMenu->add<MenuItem>();
    // The picture shows the present state and the press reverses it, so the "on" button is tied to
    // onMusicOff().
    musicOnItem = addItem(*fanMenu, "mainbtn_music_on.png", &ButtonLayer::onMusicOff);
    musicOffItem = addItem(*fanMenu, "mainbtn_music_off.png", &ButtonLayer::onMusicOn);
    saveItem = addItem(*fanMenu, "mainbtn_save.png", &ButtonLayer::onSave);
    commonItem = addItem(*fanMenu, "mainbtn_common.png", &ButtonLayer::onCommon);
    mapItem = addItem(*fanMenu, "mainbtn_map.png", &ButtonLayer::onMap);
    setOnItem = addItem(*fanMenu, "mainbtn_set_on.png", &ButtonLayer::onSetOn);
    setOffItem = addItem(*fanMenu, "mainbtn_set_off.png", &ButtonLayer::onSetOff);

    nextMenu = &add<Menu>();
    nextItem = addItem(*nextMenu, "mainbtn_next.png", &ButtonLayer::onNext);
    lastItem = addItem(*nextMenu, "mainbtn_last.png", &ButtonLayer::onLast);

    for (Node* item : {saveItem, lastItem, setOffItem}) item->setVisible(false);
    // Needs the buttons above for their sizes, and must precede the lines below, which use fanRest
    // and fanStep.
    placeMenus();
    moreGamesView = &add<MoreGamesBtnView>();
    moreGamesView->setPosition(fanRest);
    setFanOpen(false);
    showMusicSwitch();
}

MenuItem* ButtonLayer::addItem(Menu& menu, const char* picture, void (ButtonLayer::*action)()) {
    MenuItem& item = menu.add<MenuItem>(picture, [this, action] { (this->*action)(); });
    item.setScale(itemScale);
    return &item;
}

void ButtonLayer::placeMenus() {
    const Size window = windowSize();
    nextItem->setPosition(window.at({1, 1}) - cornerInset(*nextItem));
    // Next and last share one place.
    lastItem->setPosition(nextItem->getPosition());

    const Vec2 inset = cornerInset(*setOnItem);
    // The settings buttons stay at the menu's origin, so placing the menu here places them and
    // makes fanRest the point from which the fan is counted.
    fanRest = {inset.x + 15 * smallScale() + std::trunc(safeArea().left()), window.height - inset.y};
    fanMenu->setPosition(fanRest);
    // One button plus the margin, scaled: a width of 100 at scale 0.5 gives steps of 55.
    fanStep = Vec2{setOnItem->getWidth() + kMargin, setOnItem->getHeight() + kMargin} * itemScale;
}

void ButtonLayer::changeScene() {
    const CURRENTSCENE scene = screens().getCurrentScene();
    setVisible(scene != CURRENTSCENE::Logo && scene != CURRENTSCENE::Title);
    lastItem->setVisible(false);
    nextItem->setVisible(scene != CURRENTSCENE::Map);
    // Undoes a grey tint from the screen before, with which onNext() would refuse the press.
    nextItem->setColour(kWhite);
    mapItem->setVisible(scene != CURRENTSCENE::Map);
    // Comes after the map button's visibility is set, because the fan's layout reads it.
    setFanOpen(false);
}

void ButtonLayer::setNextVisible(bool show, bool withParticle) {
    nextItem->setVisible(show);
    // The particles are added on each such call, even if the button was already showing.
    if (show && withParticle) particles().addChuXianParticle(*nextItem);
}

// Can be called at any moment, also in the middle of an earlier change: running actions are
// stopped and new ones start from wherever the buttons are. The two settings buttons swap after
// 0.3 seconds, and from then on onTouchBegan() sees the new state.
void ButtonLayer::setFanOpen(bool open) {
    Node& leaving = open ? *setOnItem : *setOffItem;
    Node& coming = open ? *setOffItem : *setOnItem;
    // Or the hiding that an earlier change has planned could leave no settings button at all.
    leaving.stopAllActions();
    coming.stopAllActions();
    leaving.run(sequence(rotateTo(kFanSeconds / 2, kFanTurn), rotateTo(kFanSeconds / 2, 0), hide()));
    coming.run(sequence(rotateTo(kFanSeconds, 0), show()));

    // Places are counted in steps from the settings button. A button that rests under it hides there.
    struct Slot {
        Node& item;
        Vec2 open;
        Vec2 closed;
        bool shownWhenOpen;
    };
    const bool soundOn = sounds().getSoundFlag();
    const Slot slots[] = {
        {*homeItem, {1, 0}, {0, 0}, true},        {*achievementItem, {2, 0}, {1, 0}, true},
        {*musicOnItem, {0, -1}, {0, 0}, soundOn}, {*musicOffItem, {0, -1}, {0, 0}, !soundOn},
        {*commonItem, {0, -2}, {0, 0}, true},     {*mapItem, {0, -3}, {0, -1}, mapItem->isVisible()},
    };
    for (const Slot& slot : slots) {
        const Vec2 steps = open ? slot.open : slot.closed;
        const Action roll =
            rollTo({steps.x * fanStep.x, steps.y * fanStep.y}, slot.open.x > 0 ? kFanTurn : -kFanTurn, open);
        slot.item.stopAllActions();
        slot.item.setScale(itemScale);  // it may have been stopped in the middle of a squash
        // Shown before the roll when opening, so that it is seen coming out. When closing it stays
        // visible until the roll is over.
        if (open) slot.item.setVisible(slot.shownWhenOpen);
        slot.item.run(steps == Vec2{} ? sequence(roll, hide()) : roll);
    }

    // One step below the lowest button. With the map button that is 4 steps open and 2 closed,
    // without it 3 and 1.
    const float stepsDown = (open ? 3.0f : 1.0f) + (mapItem->isVisible() ? 1 : 0);
    moreGamesRest = fanRest - Vec2{0, stepsDown * fanStep.y};
    moreGamesView->stopAllActions();
    moreGamesView->run(rollTo(moreGamesRest, -kFanTurn, open));
}

// Targets are counted from the resting places and not from where things stand, so repeated calls
// do not add up and a distance of 0 brings everything back. The more-games button is no child of
// the fan's menu and has to be moved separately.
void ButtonLayer::slideAside(float distance) {
    const auto slide = [](Node& node, Vec2 place) {
        node.stopAllActions();
        node.run(moveTo(kFanSeconds, place));
    };
    slide(*fanMenu, fanRest - Vec2{distance, 0});
    slide(*nextMenu, {distance, 0});
    slide(*moreGamesView, moreGamesRest - Vec2{distance, 0});
    moreGamesView->setRotation(0);  // it may have been stopped in the middle of its roll
}

void ButtonLayer::squash(Node& item) const {
    // Not playToFlatToInit(), which would also stop a button that is still rolling to its place.
    item.run(EffectManager::squash(itemScale, itemScale));
}

void ButtonLayer::showMusicSwitch() {
    const bool soundOn = sounds().getSoundFlag();
    musicOnItem->setVisible(soundOn);
    musicOffItem->setVisible(!soundOn);
    squash(soundOn ? *musicOnItem : *musicOffItem);
}

void ButtonLayer::onSetOn() {
    sounds().playClickTool();
    setFanOpen(true);
}

void ButtonLayer::onSetOff() {
    sounds().playClickTool();
    setFanOpen(false);
}

// onSetOff() brings the click sound and closes the fan.
void ButtonLayer::onHome() {
    onSetOff();
    screens().changeScene(CURRENTSCENE::Title, true);
}

void ButtonLayer::onMap() {
    onSetOff();
    screens().changeScene(CURRENTSCENE::Map, true);
}

void ButtonLayer::onMusicOff() {
    sounds().playClickTool();
    sounds().stopSound();
    // Has to follow stopSound(), since it picks the button by the sound flag.
    showMusicSwitch();
}

void ButtonLayer::onMusicOn() {
    sounds().playSound();
    showMusicSwitch();
}

void ButtonLayer::onNext() {
    // A grey button is disabled: the press ends here, without even a click.
    if (nextItem->getColour() == kGrey) return;
    sounds().playClickTool();
    // Make-up leads on to the stage, and every other screen back to the map.
    const bool dressed = screens().getCurrentScene() == CURRENTSCENE::MakeUp;
    screens().changeScene(dressed ? CURRENTSCENE::Stage : CURRENTSCENE::Map, true);
}

void ButtonLayer::onCommon() {
    sdk().showCommon();
    sounds().playClickTool();
    squash(*commonItem);
}

void ButtonLayer::onSave() {
    sdk().hideBanner();
    uiLayer().addHideBannerUI(make<PrintScreenView>());
    sounds().playClickTool();
    squash(*saveItem);
}

void ButtonLayer::onLast() {
    sounds().playClickTool();
}

void ButtonLayer::onAchievement() {
    sounds().playClickTool();
    squash(*achievementItem);
}

}  // namespace bonbon
