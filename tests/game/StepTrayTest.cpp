/*
 * Checks the tool tray of GameUIView with a small tray of three boxes in place of a real scene.
 * The tray forwards touches to the drop handling, and the tests follow its timing: the entrance,
 * picking up a tool, refusing one, and the tick after a finished step. Tool 2 is the one wanted at
 * first, and tool 3 after it.
 */
#include "input/Input.h"
#include "kit/GameUIView.h"
#include "support/WidgetTest.h"

namespace bonbon {
namespace {

using testing::ElementsAre;

constexpr Vec2 kShown{960, 250};
constexpr float kHomeX = 50;
constexpr float kAway = 200;

// Three tools with their shadows; every drop is turned down.
struct Tray : GameUIView {
    // Shadow and tool share the same home and tag. The homes lie at heights 100, 200 and 300 with
    // the same x, so a tool that is out of place sideways shows in x alone.
    void onRun() override {
        Node& bg = addBox(*this, "bg", {}, {100, 400});
        for (int tag = 1; tag <= 3; ++tag) {
            const Vec2 home{kHomeX, 100 * static_cast<float>(tag)};
            addBox(bg, "yingzi", home, {80, 80}, tag);
            addBox(bg, "tool", home, {80, 80}, tag);
        }
        init_all_vec(kShown, {kAway, 0}, {kAway, 0});
        currentTag = 2;
    }
    bool onTouchBegan(const Touch& touch) override {
        // The base class decides first whether the touch is accepted. A drop begun on a refused
        // touch would never get its end.
        if (!GameUIView::onTouchBegan(touch)) return false;
        onDropBegin(touch);
        return true;
    }
    void onTouchEnded(const Touch& touch) override {
        GameUIView::onTouchEnded(touch);
        onDropEnd();
    }
};

class StepTray : public WidgetTest {
protected:
    static Node& tool(int tag) { return node("tool", tag); }
    static std::vector<float> toolPlaces() { return {tool(1).getX(), tool(2).getX(), tool(3).getX()}; }
    // Brings the tray to the state where tools can be taken, and drops the sounds of the entrance
    // from the record.
    void show() {
        tray.ShowUI();
        wait(1);
        takeSounds();
    }

    Tray& tray = screen.add<Tray>();
};

TEST_F(StepTray, ToolsPopInByTagAndCanBeTakenAfterASecond) {
    tray.ShowUI();
    wait(0.4f);
    EXPECT_EQ(node("bg").getPosition(), kShown);
    // At 24 + 7 steps the second tool is home and the third is still on its way, so they arrive
    // one after another.
    step(7);
    EXPECT_EQ(tool(2).getX(), kHomeX);
    EXPECT_GT(tool(3).getX(), kHomeX);
    wait(0.4f);
    EXPECT_THAT(takeSounds(), ElementsAre("doudou.mp3", "doudou.mp3", "doudou.mp3"));
    // This is step 55 (24 + 7 + 24), or 0.92 s. All tools are in place by then, but none can be
    // taken before the full second.
    tap(tool(2));
    EXPECT_EQ(tray.getDropNode(), nullptr);

    wait(0.1f);
    tap(tool(1));
    EXPECT_THAT(takeSounds(), ElementsAre("unuse.mp3"));
    press(middleOf(tool(2)));
    wait(0.3f);
    EXPECT_EQ(tray.getDropNode(), &tool(2));
    // While a tool is held, the tray stands aside at 960 + 200 = 1160.
    EXPECT_EQ(node("bg").getX(), kShown.x + kAway);
}

TEST_F(StepTray, NoHurriedTappingMovesAToolFromItsHome) {
    show();
    const Vec2 wrong = middleOf(tool(1));
    const Vec2 right = middleOf(tool(2));
    for (const int gap : {0, 1, 7, 17, 18, 19}) {
        for (int round = 0; round < 12; ++round) {
            for (const Vec2 point : {wrong, right}) {
                // Press and release go in without a step between them, which is faster than tap.
                // The gaps then place the next round at different moments of the movements it sets
                // off, so a movement that took a displaced position for home would add up over
                // twelve rounds.
                input().press(point);
                input().release(point);
            }
            step(gap);
        }
        wait(2);
        EXPECT_THAT(toolPlaces(), testing::Each(testing::FloatNear(kHomeX, 0.01f))) << gap;
        EXPECT_EQ(node("bg").getPosition(), kShown) << gap;
        EXPECT_TRUE(tool(2).isVisible()) << gap;
    }
}

TEST_F(StepTray, TheCopyFacesTheMiddleNearEitherEdge) {
    show();
    press(middleOf(tool(2)));
    wait(0.6f);
    std::string facing;
    // The order of the points matters. The copy turns between 810 and 830 and turns back between
    // 210 and 200. In between it keeps its side, so it faces one way at 810 and the other at 210.
    for (const float x : {810.0f, 830.0f, 840.0f, 210.0f, 200.0f}) {
        moveFinger({x, 300}, {x, 300}, 1);
        facing += node("drop_view").getScaleX() > 0 ? '>' : '<';
    }
    EXPECT_EQ(facing, "><<<>");
}

TEST_F(StepTray, AFinishedStepGetsItsTickBeforeTheNextToolIsOffered) {
    tray.ShowUIEnd();
    step(59);
    takeSounds();
    step(2);
    EXPECT_THAT(takeSounds(), ElementsAre("ui_end.mp3"));
    // The sound comes at about step 60 and the tick at about step 120, as 59 + 2 + 57 + 3 = 121.
    step(57);
    EXPECT_EQ(find("duigou"), nullptr);
    step(3);
    EXPECT_NE(tool(2).getChildByName("duigou"), nullptr);

    step(26);
    // At step 147 the tray still refuses. Shortly afterwards tool 3 can be taken, although
    // currentTag was set to 2 at the start.
    tap(tool(2));
    EXPECT_EQ(tray.getDropNode(), nullptr);
    step(2);
    press(middleOf(tool(3)));
    EXPECT_EQ(tray.getDropNode(), &tool(3));
}

}  // namespace
}  // namespace bonbon
