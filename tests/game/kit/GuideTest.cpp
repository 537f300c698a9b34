/*
 * Tests the guides that show a player what the finger should do: marks to trace, a swipe hint, a
 * pointer and dots to join. A guide is put on the screen, the finger is moved over its parts, and
 * the words it sends are collected in screen.heard, which shows both progress and completion.
 * takeHeard removes the words it counts, so that a following IsEmpty proves nothing else was said.
 */
#include "kit/DrawPointToPointWithThing.h"
#include "kit/GuideArrow.h"
#include "kit/HuaDong.h"
#include "kit/TiShiJianTou.h"
#include "support/WidgetTest.h"

namespace bonbon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Guides : public WidgetTest {
protected:
    HuaDong& trace(int type, bool anywhere = true) {
        HuaDong& guide = GameHelper::createJianTouWithTag(type, screen, target, 1, "traced", anywhere);
        wait(0.5f);
        return guide;
    }
    static Vec2 mark(int tag) { return middleOf(childTagged(node("bg"), tag)); }
    // Begins and ends each move on the mark itself, so the finger jumps and does not brush the
    // marks between.
    static void visit(std::initializer_list<int> tags) {
        for (int tag : tags) moveFinger(mark(tag), mark(tag), 1);
    }
    // How often the screen has heard the word since it was last asked.
    long takeHeard(const std::string& word) { return std::erase(screen.heard, word); }

    Node& target = addBox(screen, "target", {512, 340});
};

TEST_F(Guides, EveryArrowCanBeTracedToItsEnd) {
    for (int type = 1; type <= 8; ++type) {
        // Marks are tagged from 1, so the child count is also the last tag.
        const int marks = trace(type).child("bg").getChildCount();
        press(mark(1));
        for (int tag = 2; tag <= marks; ++tag) {
            moveFinger(mark(tag - 1), mark(tag), 3);
            if (tag == marks - 1) shootOnMeadow("trace-" + std::to_string(type));
        }
        EXPECT_EQ(takeHeard("game_huadong_ing"), marks) << type;
        EXPECT_THAT(screen.heard, IsEmpty()) << type;
        release(mark(marks));
        // A touch after the end must not send the word a second time.
        tap(mark(1));
        wait(0.5f);
        EXPECT_EQ(takeHeard("traced"), 1) << type;
        EXPECT_EQ(find("jiantou_line"), nullptr) << type;
    }
}

TEST_F(Guides, ATraceGoesInOrderAndStartsOverWhenTheFingerLifts) {
    HuaDong& guide = trace(1, false);
    tap({100, 100});
    EXPECT_EQ(screen.touches, 1);

    press(mark(1));
    // 3 and 4 are passed over when their turn has not come, so only 1, 2 and 3 count here; the 4
    // below makes four in all.
    visit({1, 3, 2, 4, 3});
    // 9 is outside the types 1 to 8: it only leaves a log entry, and the trace goes on where it
    // was.
    guide.initWithtag(9);
    EXPECT_EQ(takeEvents(platform::Event::Kind::Log).size(), 1);
    visit({4});
    release(mark(4));
    EXPECT_EQ(takeHeard("game_huadong_ing"), 4);
    // The finger lifted before the last mark, so the marks are faint again and the next trace has
    // to begin at 1.
    EXPECT_EQ(childTagged(node("bg"), 4).getOpacity(), 1);

    press(mark(5));
    visit({5, 1});
    guide.removeAndClean(false);
    visit({2});
    EXPECT_THAT(screen.heard, ElementsAre("game_huadong_ing"));
}

TEST_F(Guides, AViewCanTraceWithItsOwnPoints) {
    HuaDong& guide = trace(1);
    for (int tag : {1, 2}) EXPECT_FALSE(guide.touchMove(mark(tag)));
    // Marks passed as a Touch count but are not announced: the progress word is heard for the two
    // points only.
    for (int tag : {3, 4, 5}) EXPECT_FALSE(guide.touchMove(Touch{mark(tag)}));
    // The end is reported once, by the first move after the last mark, wherever that move is.
    EXPECT_TRUE(guide.touchMove(Vec2{}));
    EXPECT_FALSE(guide.touchMove(Vec2{}));
    tap(mark(5));
    EXPECT_THAT(screen.heard, ElementsAre("game_huadong_ing", "game_huadong_ing", "traced"));
}

TEST_F(Guides, ASwipeHintGoesOnlyForALongSwipeItsOwnWay) {
    using enum TISHI_JIANTOU_DIRECTOR;
    const Vec2 from = middleOf(target);
    target.setScale(3);
    for (const auto& [way, forward] : {std::pair{Up, Vec2{0, 1}}, {Down, {0, -1}}, {Left, {-1, 0}}, {Right, {1, 0}}}) {
        GameHelper::createTiShiJianTou(way, screen, target, 0.5f, "");
        // 84 ahead although the target is scaled by 3, so the hint does not take on its scale.
        EXPECT_LT((mark(3) - (from + forward * 84)).length(), 0.1f);
        // Three swipes that must fail: the wrong way, too short at 140, and long enough but begun
        // 300 away from the target.
        drag(from, from - forward * 160);
        drag(from, from + forward * 140);
        drag(from - forward * 300, from);
        wait(0.4f);
        if (way == Right) shootOnMeadow("swipe-hint");
        EXPECT_THAT(screen.heard, IsEmpty());

        drag(from, from + forward * 160);
        wait(0.4f);
        EXPECT_EQ(takeHeard("game_huadong_over"), 1);
        EXPECT_EQ(find("tishi_jiantou"), nullptr);
    }
}

TEST_F(Guides, ThePointerStandsOnItsTargetUntilItFades) {
    GuideArrow& pointer = GuideArrow::initWithRotation(30, addPicture(screen, "game_ui/dots/sweet_1.png", {400, 300}));
    wait(0.5f);
    shootOnMeadow("pointer");
    EXPECT_EQ(node("GuideArrow").getWindowPosition(), (Vec2{400, 300}));
    EXPECT_THAT(takeSounds(), ElementsAre("dianji.mp3"));
    // The pointer removes itself, so from here on it is looked up by name and the reference is
    // left alone.
    pointer.FadeToRemove();
    wait(0.4f);
    EXPECT_EQ(find("GuideArrow"), nullptr);
}

// As its owner would hand it the finger.
struct DotsByTouch : DrawPointToPointWithThing {
    void onRun() override {
        loadUI("game_ui/csb/dots_star.csb");
        set_init_params(&child("points"), &child("lines"), &child("things"), "joined", &child("tips"));
    }
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchMoved(const Touch& touch) override { onMoved(touch.location); }
    void onTouchEnded(const Touch&) override { onEnded(); }
};

TEST_F(WidgetTest, DotsAreJoinedInOrderAndLiftingTheFingerTakesOneBack) {
    const auto dot = [](int tag) { return middleOf(childTagged(node("points"), tag)); };
    const auto stroke = [&](std::initializer_list<int> tags) {
        press({});
        for (int tag : tags) moveFinger(dot(tag), dot(tag), 1);
        release({});
        wait(0.5f);
    };
    // The tags of the parts that show in full.
    const auto solid = [](const char* group) {
        std::string tags;
        for (const Node* part : node(group).getChildren()) {
            if (part->isVisible() && part->getOpacity() == kOpaque) tags += std::to_string(part->getTag());
        }
        return tags;
    };
    auto& dots = screen.add<DotsByTouch>();
    dots.onStart();
    wait(2.5f);
    stroke({1, 3, 2, 3, 4, 5});
    wait(1);
    shootOnMeadow("dots");
    EXPECT_EQ(solid("points"), "15");
    EXPECT_EQ(solid("lines"), "234");

    stroke({1});
    EXPECT_THAT(screen.heard, IsEmpty());
    // Starting at 4 works even if the lift before took back one dot more. The return to 1 closes
    // the figure, and the second 1 must not send the word again.
    stroke({4, 5, 1, 1});
    EXPECT_THAT(screen.heard, ElementsAre("joined"));
    EXPECT_EQ(solid("lines") + solid("things") + solid("points"), "1234512345");

    dots.onClear();
    wait(0.6f);
    EXPECT_EQ(solid("lines") + solid("tips") + solid("things"), "12345");
    dots.onStart();
    EXPECT_EQ(solid("points"), "12345");
    dots.onClearAll();
    // Outlasts the 2.5 s allowed for a start, so a part still due from onStart would be caught.
    wait(2.6f);
    EXPECT_EQ(solid("points") + solid("lines") + solid("tips") + solid("things"), "");
}

}  // namespace
}  // namespace bonbon
