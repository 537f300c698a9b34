/*
 * Follows the nut step from choosing three bags through sowing, watering and harvest to the full
 * jar. Bags fill the spots in the order tapped, while the jar's layers follow the order of
 * harvest, and the tests keep the two apart. The phases run on timers, so the waits are tuned to
 * land just before or just after a change, and taps that come too early must do nothing.
 */
#include "game/cooking/BRELKAMOZhiZuoJianGuoView.h"
#include "game/cooking/KitchenTest.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Nuts : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        view = open<BRELKAMOZhiZuoJianGuoView>();
        wait(1.6f);
    }

    static Node& inSpot(int spot, std::string_view name) { return childOf(node("zhongzi_jiedian", spot), name); }
    static Node& bag(int id) { return node("zhongzidai", id); }
    static Vec2 crown(int spot) { return middleOf(inSpot(spot, "yezi")); }

    static void openStall() {
        tap(inSpot(3, "keng"));
        wait(1);
    }

    // Until the three sprouts have just become thirsty.
    static void sow(const cook::Picks& ids) {
        openStall();
        for (const int id : ids) tap(bag(id));
        wait(7.6f);
    }

    static int handCount() {
        // Hands are told by their picture's name among the effect layer's direct children;
        // anything that is not a sprite is skipped.
        return static_cast<int>(std::ranges::count_if(effectLayer().getChildren(), [](const Node* each) {
            const auto* sprite = dynamic_cast<const Sprite*>(each);
            return sprite && sprite->getFile().starts_with("head_click");
        }));
    }

    static Texts jarLayer(int layer) {
        Texts files;
        for (const Node* nut : childTagged(node("jianguo_root"), layer).getChildren()) {
            if (nut->isShown()) files.push_back(dynamic_cast<const Sprite&>(*nut).getFile());
        }
        return files;
    }

    Handle<BRELKAMOZhiZuoJianGuoView> view;
};

TEST_F(Nuts, ThreeDifferentBagsAreSownInTheOrderChosenHoweverHastyTheTaps) {
    EXPECT_FALSE(node("tishikuang_node").isShown());
    openStall();
    EXPECT_TRUE(node("tishikuang_node").isShown());

    // A drag from one bag to another chooses neither.
    drag(middleOf(bag(1)), middleOf(bag(3)));
    // Repeats are ignored, so the choice is 8, 2, 5. Bag 9 comes when three are already taken.
    for (const int id : {8, 8, 2, 8, 5, 5, 5, 9}) tap(bag(id));
    for (int id = 1; id <= 9; ++id) {
        EXPECT_EQ(childrenNamed(bag(id), "duigou").size(), id == 8 || id == 2 || id == 5 ? 1u : 0u) << id;
    }

    wait(2);
    // A tap on a spot after the sowing must not sow again, hence the single sound below.
    tap(inSpot(1, "keng"));
    wait(3);
    EXPECT_FALSE(bag(1).isShown());
    EXPECT_THAT(takeSounds(), Contains("Tessendrall/sazhongzi.mp3").Times(1));
    for (const auto& [spot, file] : {std::pair{1, "_8.png"}, {2, "_2.png"}, {3, "_5.png"}}) {
        EXPECT_THAT(dynamic_cast<Sprite&>(inSpot(spot, "zhongzi_state")).getFile(), EndsWith(file));
    }
}

TEST_F(Nuts, ASproutIsWateredOnceAndNoHandIsLeftOnIt) {
    sow({1, 2, 3});
    takeSounds();
    tap(inSpot(2, "queshui_icon"));
    // The sprout has its water already, so no second click is heard, and the other two keep their
    // hands.
    tap(inSpot(2, "queshui_icon"));
    wait(1.5f);
    EXPECT_EQ(handCount(), 2);
    EXPECT_THAT(takeSounds(), Contains("click_btn.mp3").Times(1));

    // The second can is still pouring when the first stops.
    tap(inSpot(1, "queshui_icon"));
    wait(0.3f);
    tap(inSpot(3, "queshui_icon"));
    EXPECT_EQ(handCount(), 0);
    // By now the first can has run for about 2.15 seconds and is silent, while the second has run
    // for about 1.85 and still sounds. Stopping one must not stop the other.
    wait(1.85f);
    EXPECT_EQ(headless.audio().getLoops().size(), 1u);
    wait(0.3f);
    EXPECT_THAT(headless.audio().getLoops(), IsEmpty());
}

TEST_F(Nuts, RipeTreesFillTheJarInTheOrderHarvested) {
    sow({8, 2, 5});
    // The tree is not ripe yet, and neither is the one tapped after 5.2 seconds; the jar stays
    // hidden until ripeness brings the hands.
    tap(crown(1));
    for (const int spot : {1, 2, 3}) tap(inSpot(spot, "queshui_icon"));
    wait(5.2f);
    tap(crown(3));
    EXPECT_FALSE(node("jianguoguan_root").isShown());
    wait(0.4f);
    EXPECT_EQ(handCount(), 3);

    int layer = 0;
    for (const auto& [spot, file] : {std::pair{3, "_5.png"}, {1, "_8.png"}, {2, "_2.png"}}) {
        tap(crown(spot));
        // A harvest is under way, so tapping another tree, or the same one again, must not add
        // nuts to the layer.
        tap(crown(2));
        ++layer;
        ASSERT_TRUE(stepUntil([&] { return !jarLayer(layer).empty(); }, 1.3f));
        tap(crown(spot));
        EXPECT_THAT(jarLayer(layer), Each(EndsWith(file)));
        EXPECT_NEAR(middleOf(node("jianguoguan_qian")).x, crown(spot).x, 1);
        EXPECT_EQ(handCount(), 3 - layer);
    }

    // The record keeps the order of sowing, 8, 2, 5, although the jar was filled as 5, 8, 2.
    EXPECT_THAT(kitchen().getChosen().of(2), ElementsAre(8, 2, 5));
    wait(3.8f);
    // The view closes by itself between 3.8 and 4.1 seconds after the last harvest check.
    EXPECT_TRUE(view);
    wait(0.3f);
    EXPECT_FALSE(view);
}

}  // namespace
}  // namespace bonbon
