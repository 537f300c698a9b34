/*
 * Hands over the rod, closes the tip and then casts fifteen times at harmless fish, in that order.
 * Each cast searches the scene for a fish that can be tapped without another lying over it, taps
 * its place and waits a fixed time before the next. The search reads the game's fish nodes, but
 * the game is driven by taps and drags alone.
 */
#include "FishingPlayer.h"

#include <algorithm>

#include "game/fishing/BRELKAMODiaoYuTiShiView.h"
#include "game/fishing/BRELKAMOFishNode.h"
#include "support/GameTest.h"

namespace bonbon::angler {
namespace {

bool isEasyToTap(const BRELKAMOFishNode& swimmer) {
    const auto covers = [&](const Node* other) {
        // A greater entry counts as lying on top. The swimmer does not cover itself, since its
        // entry is not greater than its own.
        return other->getEntry() > swimmer.getEntry() && (other->getPosition() - swimmer.getPosition()).length() < 55;
    };
    return swimmer.isCatchable() && Rect{{}, windowSize()}.contains(swimmer.getWindowPosition()) &&
           std::ranges::none_of(swimmer.getParent()->getChildren(), covers);
}

bool isTipOpen() {
    return GameTest::findView<BRELKAMODiaoYuTiShiView>() != nullptr;
}

}  // namespace

void playToWin() {
    handOverRod();
    closeTip();
    for (int catches = 0; catches < 15; ++catches) catchOne();
    // The line is back before the last catch has landed, so that one gets a little longer.
    GameTest::wait(1.5f);
}

void handOverRod() {
    const Node& rod = GameTest::node("yugan_sy");
    ASSERT_TRUE(GameTest::stepUntil([&] { return rod.isVisible(); })) << "the rod never came";
    GameTest::wait(1);
    GameTest::drag(rod.getWindowPosition(), GameTest::node("st").getWindowPosition());
}

void closeTip(const char* button) {
    ASSERT_TRUE(GameTest::stepUntil(isTipOpen)) << "the tip never came";
    GameTest::wait(3.6f);
    GameTest::tap(GameTest::findView<BRELKAMODiaoYuTiShiView>()->child(button));
    ASSERT_TRUE(GameTest::stepUntil([] { return !isTipOpen(); })) << "the tip stayed";
}

Node* waitForSwimmer(bool dangerous) {
    const auto isWanted = [&](Node& each) {
        const auto* swimmer = dynamic_cast<BRELKAMOFishNode*>(&each);
        return swimmer && swimmer->isSwimming() && swimmer->isDangerous() == dangerous && isEasyToTap(*swimmer);
    };
    // A wait that runs out is not reported here; the search below then finds nothing and answers
    // null.
    GameTest::stepUntil([&] { return GameTest::findFirst(isWanted) != nullptr; });
    return GameTest::findFirst(isWanted);
}

void catchOne() {
    const Node* swimmer = waitForSwimmer(false);
    ASSERT_NE(swimmer, nullptr);
    GameTest::tap(swimmer->getWindowPosition());
    GameTest::wait(2.75f);
}

}  // namespace bonbon::angler
