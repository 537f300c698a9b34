/*
 * Tests the tools for dressing up a picture: a bar that calls in friends, a panel that resizes,
 * turns and drops a candy, and a frame that does the same by dragging. The fixtures build on each
 * other: a candy lies on a biscuit as its child, then one fixture gives it a panel while the other
 * selects it through a shared manager. Taps and drags drive the tools, and the results are read
 * from the candy's scale, rotation and place, from the sounds, and from whether it can still be
 * found.
 */
#include "DataManager.h"
#include "ScreenManager.h"
#include "kit/BRELKAMOToolView.h"
#include "kit/SelectOperateManager.h"
#include "kit/func.h"
#include "support/WidgetTest.h"

namespace bonbon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(WidgetTest, ThePhotoBarCallsFriendsInAndSendsThemAway) {
    for (int tag = 1; tag <= 3; ++tag) {
        Node& figure = addPicture(screen, "photo/friend_" + std::to_string(tag) + ".png", {100 + 230.0f * tag, 200});
        figure.setName("friend");
        figure.setTag(tag);
        figure.setVisible(false);
    }
    const Node& buttons = screen.add<BRELKAMOToolView>().child("root");
    wait(0.2f);
    EXPECT_FLOAT_EQ(childTagged(buttons, 1).getX(), 80);
    EXPECT_FLOAT_EQ(childTagged(buttons, 3).getX(), -80);
    // Too early, 0.2 s after the bar was added: friend 1 must stay hidden.
    tap(childTagged(buttons, 1));
    wait(0.3f);
    EXPECT_FALSE(node("friend", 1).isVisible());
    EXPECT_THAT(takeSounds(), ElementsAre("doudou.mp3", "doudou.mp3", "doudou.mp3"));

    // The second quick tap on 2 must be ignored: had it counted, friend 2 would be away by now and
    // the later tap would call it in instead of hiding it.
    for (int tag : {1, 2, 2, 3}) tap(childTagged(buttons, tag));
    wait(0.5f);
    shootOnMeadow("photo-bar");
    // The early tap and these four: touches on the buttons reach the screen too.
    EXPECT_EQ(screen.touches, 5);

    tap(childTagged(buttons, 2));
    wait(0.5f);
    EXPECT_TRUE(node("friend", 3).isVisible());
    EXPECT_FALSE(node("friend", 2).isVisible());
    EXPECT_NEAR(node("friend", 2).getX(), 560, 0.01);
}

// A candy in the middle of a big biscuit.
class Decorating : public WidgetTest {
protected:
    Node& addCandy(int kind, Vec2 windowPoint) {
        Node& made = addPicture(biscuit, "game_ui/dots/sweet_" + std::to_string(kind) + ".png", {});
        made.setWindowPosition(windowPoint);
        made.setName(func::kDecoration);
        return made;
    }

    static constexpr Vec2 kCentre{512, 340};
    // Must stay declared before candy, which is added to it while the fixture is being built.
    Node& biscuit = addPicture(screen, "esw_1/hua/esw_huaye1.png", kCentre);
    Node& candy = addCandy(2, kCentre);
};

class EditPanel : public Decorating {
protected:
    EditPanel() { addPanel(candy); }

    static void addPanel(Node& item) {
        func& panel = item.add<func>();
        panel.setName(func::kName);
        panel.setPosition(item.getContentSize().centre());
        wait(1);
    }
    // Wants exactly 1, so a panel still growing counts as closed; hence the waits before this is
    // asked.
    static bool isOpen(const Node& item) { return childOf(item, "bg").getScaleX() == 1; }
};

TEST_F(EditPanel, ResizesBetweenItsLimits) {
    // A tap multiplies or divides by 1.1: 1.5 becomes 1.65 and 0.5 becomes about 0.4545. The
    // second tap is past the limit and yields only the other sound.
    for (const auto& [button, from, to] : {std::tuple{"add", 1.5f, 1.65f}, {"reduce", 0.5f, 0.5f / 1.1f}}) {
        candy.setScale(from);
        tap(button);
        tap(button);
        EXPECT_FLOAT_EQ(candy.getScaleX(), to) << button;
        EXPECT_THAT(takeSounds(), ElementsAre("dianji.mp3", "unuse.mp3")) << button;
    }
}

TEST_F(EditPanel, TurnsWhileAButtonIsHeldAndStaysUpright) {
    const Vec2 button = middleOf(node("turn_left"));
    press(button);
    // The turn is about half a degree a frame and must stop with the release: the half second
    // afterwards adds nothing to the 30 degrees.
    step(59);
    EXPECT_THAT(headless.audio().getLoops(), ElementsAre("jiaoju.mp3"));
    release(button);
    wait(0.5f);
    EXPECT_NEAR(candy.getRotation(), -30, 0.01);
    // The panel turns against its candy, so the button stays under the finger.
    EXPECT_LT((middleOf(node("turn_left")) - button).length(), 0.1f);
    EXPECT_THAT(headless.audio().getLoops(), IsEmpty());
    shootOnMeadow("edit-panel");

    press(middleOf(node("turn_right")));
    wait(1.5f);
    EXPECT_GT(candy.getRotation(), 0);
    // Taken away with the button still held, so the loop has to end without a release.
    candy.removeFromParent();
    EXPECT_THAT(headless.audio().getLoops(), IsEmpty());
}

TEST_F(EditPanel, ClosesAndOpensAndALongPressRepeatsNothing) {
    tap("ok");
    // Falls while the panel is closing and must not open it again.
    tap(candy);
    wait(1);
    EXPECT_FALSE(isOpen(candy));
    EXPECT_THAT(takeSounds(), ElementsAre("queren.mp3"));

    // A hold on the candy opens the panel once and a hold elsewhere closes it, both without a
    // sound. The item with the open panel is raised to z 1.
    for (const auto& [point, opens] : {std::pair{kCentre, true}, {Vec2{100, 100}, false}}) {
        press(point);
        wait(1.5f);
        release(point);
        EXPECT_EQ(isOpen(candy), opens);
        EXPECT_EQ(candy.getZ(), opens ? 1 : 0);
    }
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(EditPanel, OpeningOneClosesItsNeighbour) {
    Node& other = addCandy(3, {380, 450});
    addPanel(other);
    tap(childOf(other, "ok"));
    wait(1);
    ASSERT_TRUE(isOpen(candy));
    tap(other);
    wait(1);
    EXPECT_TRUE(isOpen(other));
    EXPECT_FALSE(isOpen(candy));
}

TEST_F(EditPanel, AnItemDraggedOffTheSolidPictureIsThrownAway) {
    const Vec2 besideTheHeart{370, 190};
    gameState().setLastRoomBRELKAMO(5);
    drag(kCentre, besideTheHeart, 2);
    wait(0.4f);
    ASSERT_NE(find(func::kDecoration), nullptr);
    EXPECT_EQ(middleOf(candy), besideTheHeart);

    gameState().setLastRoomBRELKAMO(1);
    // Only 4 points each way, so the drop is at nearly the same spot: the room number decides that
    // the candy now goes.
    drag(besideTheHeart, besideTheHeart - Vec2{4, 4}, 2);
    wait(0.4f);
    EXPECT_EQ(find(func::kDecoration), nullptr);
}

class Handles : public Decorating {
protected:
    void select() { manager.addSelectOperate(candy, {100, 100}, {460, 440}); }

    SelectOperateManager& manager = SelectOperateManager::getInstance();
};

TEST_F(Handles, MoveAnItemAndDropItAtTheEdgeOfItsArea) {
    select();
    EXPECT_FLOAT_EQ(findView<SelectOperateView>()->getBoundingBox().size.width, 110);
    drag(kCentre, {600, 420});
    EXPECT_EQ(middleOf(candy), (Vec2{600, 420}));
    drag({600, 420}, {630, 390});
    EXPECT_EQ(findView<SelectOperateView>(), nullptr);

    select();
    // The x of 460 is the limit passed in select(). The candy hides on reaching it and is removed
    // at the release.
    const Vec2 edge = biscuit.toWindow({460, 300});
    press(middleOf(candy));
    moveFinger(middleOf(candy), edge, 1);
    EXPECT_FALSE(candy.isVisible());
    release(edge);
    EXPECT_EQ(find(func::kDecoration), nullptr);
}

TEST_F(Handles, TurnAndScaleByADragFromOutside) {
    // Offsets are from the candy's middle. The expected scale is the ratio of the horizontal
    // distances, 150 / 100 = 1.5, held between 0.5 and 2. The rotation is the clockwise turn
    // between the two directions and replaces the starting 20: from 45 to -33.69 degrees is 78.69,
    // written here as -281.31.
    const struct {
        Vec2 from, to;
        float scale, rotation;
    } cases[] = {
        {{100, 100}, {150, -100}, 1.5f, -281.31f},
        {{100, -100}, {300, -300}, 2, 0},
        {{-100, 100}, {-10, 10}, 0.5f, 0},
        {{100, 0}, {120, -120}, 1.2f, 45},
    };
    select();
    for (const auto& each : cases) {
        candy.setScale(1);
        candy.setRotation(20);
        drag(kCentre + each.from, kCentre + each.to);
        EXPECT_NEAR(candy.getScaleX(), each.scale, 0.001) << each.to;
        EXPECT_NEAR(candy.getRotation(), each.rotation, 0.01) << each.to;
    }
    shootOnMeadow("handles");

    manager.addSelectOperateNoMove(candy);
    drag(kCentre, kCentre + Vec2{80, 0});
    // The 1.2 is left from the last case: a drag from the very middle neither scales nor moves the
    // candy.
    EXPECT_NEAR(candy.getScaleX(), 1.2f, 0.001);
    EXPECT_EQ(middleOf(candy), kCentre);
    shootOnMeadow("handles-fixed");
}

TEST_F(Handles, ThereIsOneFrameAtMostAndNoneAfterASceneChange) {
    select();
    manager.addSelectOperateNoMove(addCandy(1, {400, 400}));
    // The second call replaces the first frame, though it is for another candy and of another
    // kind.
    EXPECT_EQ(findView<SelectOperateView>(), nullptr);
    EXPECT_NE(findView<SelectOperateNoMoveView>(), nullptr);
    screens().changeScene(CURRENTSCENE::Title, true);
    EXPECT_EQ(findView<SelectFrameView>(), nullptr);
}

}  // namespace
}  // namespace bonbon
