/*
 * Tests the syrup step in its two halves: three potions are poured at a pipe's mouth, then a
 * stirrer is moved until a loading bar is full. A fresh view is opened before each test and held
 * through a handle that turns false once the view is gone, which is how the end of the step is
 * seen. The stirring test has to pour first, which it does through the cook helpers.
 */
#include <fmt/format.h>

#include "game/cooking/BRELKAMOZhiZuoTangJiangView.h"
#include "game/cooking/KitchenTest.h"
#include "ui/LoadingBar.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Syrup : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        view = open<BRELKAMOZhiZuoTangJiangView>();
    }

    static Vec2 mouth() { return node("guanzi_chufa").getWindowPosition(); }
    static float percent() { return node<LoadingBar>("loading").getPercent(); }

    Handle<BRELKAMOZhiZuoTangJiangView> view;
};

TEST_F(Syrup, EveryPotionFillsALayerButOnlyOrderedOnesAreTickedOnce) {
    const cook::Picks ordered = cook::readOrderBox();
    // An ordered potion twice, then a wrong one: all three fill layers and stay in the choice, yet
    // only tick 2, for ordered[1], may appear.
    const cook::Picks poured{ordered[1], ordered[1], unordered(ordered)};
    takeSounds();
    cook::pourPotion(poured[0]);
    cook::pourPotion(poured[1]);
    EXPECT_THAT(ticks(), ElementsAre(2));
    cook::pourPotion(poured[2]);

    EXPECT_THAT(takeSounds(), Contains("Tessendrall/ao.mp3").Times(2));
    EXPECT_EQ(kitchen().getChosen().of(1), poured);
    const char* const layers[] = {"di", "zhong", "shang"};
    for (int layer = 0; layer < 3; ++layer) {
        const Sprite* shown =
            findPicture(fmt::format("add_tu/lv1/tangjiang/c_{}_{}.png", layers[layer], poured[layer]));
        EXPECT_TRUE(shown && shown->getOpacity() == kOpaque) << layers[layer];
    }
}

TEST_F(Syrup, ABottlePoursOnlyNearTheMouthAndNotDuringTheWaits) {
    const auto cannotPickUp = [] {
        const Vec2 bottle = middleOf(node("yaoshui", 5));
        press(bottle);
        EXPECT_FALSE(effectLayer().hasDragCopy());
        release(bottle);
    };
    wait(2.4f);
    cannotPickUp();
    const int id = cook::readOrderBox()[0];
    EXPECT_NE(find("move_head"), nullptr);

    // 66 misses and 54 is accepted, both at the small scale. The miss must put the bottle back so
    // that it can be carried again.
    release(cook::carry(node("yaoshui", id), mouth() - Vec2{66 * smallScale(), 0}));
    EXPECT_EQ(find("move_head"), nullptr);
    wait(0.4f);
    EXPECT_TRUE(node("yaoshui", id).isShown());
    EXPECT_THAT(ticks(), IsEmpty());

    release(cook::carry(node("yaoshui", id), mouth() - Vec2{54 * smallScale(), 0}));
    EXPECT_THAT(ticks(), ElementsAre(1));
    // Bottles are still locked 2.3 s after a pour; the 2.5 s wait in pourPotion outlasts this.
    wait(2.3f);
    cannotPickUp();
}

TEST_F(Syrup, StirringTakes255MovesOverAnyNumberOfHoldsAndEndsOnce) {
    std::ranges::for_each(cook::readOrderBox(), cook::pourPotion);
    wait(2);
    Vec2 finger = cook::carry(node("bangzi", 2), middleOf(node("tangguan_qian")));
    Node& stirrer = node("sy_jiaoban");
    EXPECT_EQ(node("blend").getOpacity(), 0);
    // These 253 moves and the one into the corner make 254 of 255, so the bar must stand one short
    // even after the finger lifts and 2 s pass.
    cook::stir(finger, 253);
    // The corner lies beyond the stirrer's reach: it stops at (30, 70), but the move still counts.
    moveFinger(finger, windowSize().at({1, 1}), 1);
    EXPECT_EQ(stirrer.getPosition(), (Vec2{30, 70}));
    release(finger);
    wait(2);

    ASSERT_TRUE(view);
    EXPECT_NE(findPicture("add_tu/lv1/jiaobanbang/sy_2.png"), nullptr);
    EXPECT_FLOAT_EQ(percent(), 254 * 100.0f / 255);
    EXPECT_EQ(stirrer.getRotation(), 22);

    finger = middleOf(stirrer);
    press(finger);
    // Only the first of these is needed to reach 255. The other two and the taps below must not
    // end the step again, which a second cover would show.
    cook::stir(finger, 3);
    EXPECT_EQ(percent(), 100);
    EXPECT_EQ(node("blend").getOpacity(), kOpaque);
    release(finger);
    tap(finger);
    tap(finger);
    EXPECT_EQ(std::ranges::count(effectLayer().getChildren(), EffectLayer::kCoverZ, &Node::getZ), 1);
    wait(2);
    EXPECT_FALSE(view);
    EXPECT_EQ(find("jdt_node"), nullptr);
    EXPECT_NE(findPicture("c_lv1/ui/c_tangjiang_1.png"), nullptr);
}

TEST_F(Syrup, LeavingAsTheBarComesDoesNotTakeItToTheMap) {
    std::ranges::for_each(cook::readOrderBox(), cook::pourPotion);
    // pourPotion has already waited 2.5 s, so the scene changes about 2.9 s after the last drop.
    wait(0.4f);
    screens().changeScene(CURRENTSCENE::Map, true);
    waitForScene(CURRENTSCENE::Map);
    EXPECT_EQ(find("jdt_node"), nullptr);
}

}  // namespace
}  // namespace bonbon
