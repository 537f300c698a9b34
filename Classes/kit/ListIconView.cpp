/*
 * Builds a list cell from pictures, an optional background and a selection mark, and sets the
 * cell's size from them. Whatever is placed in the centre uses the size known at that moment, so
 * the size is taken before the position is set.
 */
#include "kit/ListIconView.h"

#include "Motions.h"
#include "services/GameJieSuoManager.h"
#include "services/RewardVideoManager.h"

namespace bonbon {
namespace {

constexpr float kRoomAroundPicture = 1.28f;
constexpr float kGapBetweenBackgrounds = 10;
constexpr float kMarkSecondsPerTurn = 4;

}  // namespace

void ListIconView::addFile(const std::string& file, float pictureScale) {
    fileName = file;
    // Only the first picture of a cell without a background sets its size: 100 by 80 at scale 0.5
    // gives 64 by 51.2. Later ones are centred in the size that exists.
    const bool first = !getChildByName(kPicture) && !getChildByName(kBackground);
    Sprite& picture = add<Sprite>(file);
    if (first) {
        picture.setName(kPicture);
        takeSize(picture.getContentSize() * kRoomAroundPicture * pictureScale);
    }
    picture.setScale(pictureScale);
    picture.setPosition(getContentSize().centre());

    videoLocks().addIconLock(*this);
    savedLocks().addIconLock(*this);
}

void ListIconView::addBgFile(const std::string& file) {
    Sprite& background = addBehind(file, kBackground);
    // The cell is 10 units taller than its background, which leaves 5 above and 5 below once it is
    // centred.
    takeSize({background.getWidth(), background.getHeight() + kGapBetweenBackgrounds});
    background.setPosition(getContentSize().centre());
}

void ListIconView::addMoreNode(Node& first, Node& second, Size size) {
    takeSize(size);
    addChild(first).setName("icon1");
    // In a cell 200 wide the two stand at 50 and 150.
    first.setPosition(size.at({0.25f, 0.5f}));
    addChild(second).setName("icon2");
    second.setPosition(size.at({0.75f, 0.5f}));
}

void ListIconView::onClickEffect(bool on) {
    // The old mark goes first, so choosing a cell twice doesn't stack two marks.
    removeChildByName(kMark);
    if (!on) return;

    if (isClickFlag == ClickMark::Spinning) {
        Sprite& mark = addBehind("list_yes_1.png", kMark);
        mark.setPosition(getContentSize().centre());
        mark.run(spinForever(kMarkSecondsPerTurn));
    } else if (isClickFlag == ClickMark::Bottom) {
        Sprite& mark = addBehind("list_yes_2.png", kMark);
        mark.setAnchor({0.5f, 0});
        mark.setPosition({getWidth() / 2, 0});
    }
}

void ListIconView::takeSize(Size size) {
    setAnchor(kMiddle);
    setContentSize(size);
}

Sprite& ListIconView::addBehind(const std::string& file, const char* childName) {
    Sprite& sprite = addChild(make<Sprite>(file), -1);
    sprite.setName(childName);
    return sprite;
}

}  // namespace bonbon
