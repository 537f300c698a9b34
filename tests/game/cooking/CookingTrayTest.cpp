/*
 * Tries the tray of tools around the pot: whose turn it is, how near the pot a tool must be
 * dropped, and what a repeated flick does. Whether a drop counted is read from the open step view,
 * the sounds and the guide particle. The tool opens its step on the first drop and pours the
 * finished product on a later one.
 */
#include "game/cooking/KitchenTest.h"
#include "game/cooking/SubStepView.h"

namespace bonbon {
namespace {

using testing::Contains;

class CookingTray : public KitchenTest {
protected:
    static Vec2 mouth() { return node("fanren_dongxi").getWindowPosition(); }

    // A flick from the tool to the pot, over before the tray has slid away.
    static void flick(std::string_view toolName) {
        const Node& tool = node(toolName);
        // The finger stops beside the mouth, three tenths of the tool's size to the right and
        // below.
        drag(middleOf(tool), mouth() + tool.getContentSize().at({0.3f, -0.3f}), 1);
    }
};

TEST_F(CookingTray, OnlyTheToolWhoseTurnItIsOpensItsStepAndOnlyOnThePot) {
    wait(5);
    const Vec2 home = middleOf(node("ui1"));
    takeSounds();
    flick("ui2");
    EXPECT_THAT(takeSounds(), testing::ElementsAre("unuse.mp3"));

    // The limit lies between 44 and 56 layout units from the mouth. Out here the tool goes home
    // and the guide stays; at 44 the step opens and the guide goes.
    release(cook::carry(node("ui1"), mouth() + Vec2{56 * smallScale(), 0}));
    wait(2);
    EXPECT_EQ(findView<SubStepView>(), nullptr);
    EXPECT_EQ(middleOf(node("ui1")), home);
    EXPECT_TRUE(node("ui1").isShown());
    EXPECT_NE(find("particle_guide"), nullptr);

    release(cook::carry(node("ui1"), mouth() + Vec2{44 * smallScale(), 0}));
    wait(2);
    EXPECT_NE(findView<SubStepView>(), nullptr);
    EXPECT_EQ(find("particle_guide"), nullptr);
}

TEST_F(CookingTray, AFingerOnThePotsMouthIsNearEnoughHoweverSlowlyItCame) {
    wait(5);
    const Vec2 tool = middleOf(node("ui1"));
    press(tool);
    // A second's rest lets the tray move away under the finger before the drag begins.
    wait(1);
    moveFinger(tool, mouth());
    release(mouth());
    wait(1);
    EXPECT_NE(findView<SubStepView>(), nullptr);
}

TEST_F(CookingTray, AProductFlickedTwiceIsPouredOnceAndNoStepIsSkipped) {
    cook::dropToolOnPot(1);
    cook::makeStep(1);
    wait(2);
    takeSounds();
    flick("ui1");
    // Comes while the first pour is running and must not add a second one or use up the next turn.
    flick("ui1");
    wait(6);

    EXPECT_THAT(takeSounds(), Contains("Tessendrall/daotangjiang.mp3").Times(1));
    EXPECT_EQ(childrenNamed(node("ui1"), "duigou").size(), 1u);
    EXPECT_EQ(node("dao_pos").getChildCount(), 0);
    // The next tool can be lifted, so the turn moved on by exactly one.
    press(middleOf(node("ui2")));
    EXPECT_TRUE(effectLayer().hasDragCopy());
}

}  // namespace
}  // namespace bonbon
