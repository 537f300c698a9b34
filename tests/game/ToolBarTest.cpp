/*
 * Drives a two-page tool bar with scripted touches and checks what its hooks are told, where the
 * page strip rests and which arrows show. The hooks append to one list, which swipe empties before
 * a touch and returns after a short wait, so an assertion sees that touch alone. Within a test the
 * steps run on one bar: page, fold state and settings carry over, and reordering them changes the
 * expected values.
 */
#include "kit/MoveToolView.h"
#include "services/NativeEntryPoints.h"
#include "support/WidgetTest.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Size kTool{80, 80};
constexpr Vec2 kComb{400, 60};
// Between the locked tool at 550 and the right arrow at 880, so a touch here meets the bar but no
// tool.
constexpr Vec2 kBareBar{700, 60};
// A name that the videos' lock table lists, with the numbers 2, 4 and 6.
constexpr const char* kLockedTool = "icon_BRELKAMOHuaZhuang_toufa";

// Two pages, and a note of what the hooks are told.
struct Bar : MoveToolView {
    using MoveToolView::blockedPage;

    void onRun() override {
        Node& ui = add<Node>();
        setUINode(&ui);
        addBox(ui, "bg", {512, 0}, {1024, 240});
        addBox(ui, "left", {140, 60}).setVisible(false);
        addBox(ui, "right", {880, 60});
        addBox(ui, "up", {50, 60});
        addBox(ui, "btn_ok", {970, 200});

        Node& pages = addBox(ui, "tool", {}, {});
        Node& first = addBox(pages, "tool1", {}, {});
        // Four boxes share one place, so a touch at kComb meets them all, yet the hooks must name
        // the comb alone. This one also shares the comb's tag, 1, and is expected to fade while
        // the comb jumps.
        addBox(first, "yingzi", kComb, kTool, 1);
        addBox(first, "under", kComb, kTool, 9);
        addBox(first, "comb", kComb, kTool, 1);
        addBox(first, "gai", kComb, kTool, 8);
        addBox(first, kLockedTool, {550, 60}, kTool, 2);
        Node& second = addBox(pages, "tool2", {1024, 0}, {});
        // The second page starts at 1024, so these stand at 1024 + 400 = 1424 until the strip
        // moves left.
        for (const char* name : {"pot_kai", "pot_guan", "tin_kai", "tin_guan"}) addBox(second, name, kComb);
        setMaxPage(2);
        initPage(true, false);
    }
    bool onToolDropBegan(const Touch&) override {
        told.push_back("pull " + getClickNode()->getName());
        return true;
    }
    void onToolDropEnded(const Touch&) override { told.push_back("drop"); }
    void onToolClick(const Touch&) override { told.push_back("tap " + getClickNode()->getName()); }
    void decodePage() override { told.push_back("page " + std::to_string(getCurrentPage())); }

    GameTest::Texts told;
};

class ToolBar : public WidgetTest {
protected:
    // What the hooks were told of that one touch.
    Texts swipe(Vec2 from, Vec2 by) {
        bar.told.clear();
        drag(from, from + by, 1);
        // Long enough for a page turn to end: the page test reads the strip at 0 right after one
        // swipe.
        wait(0.25f);
        return bar.told;
    }
    static std::string shown(std::initializer_list<const char*> names) {
        std::string all;
        // A hidden node leaves a dash, so with left shown and right hidden the text is "left-".
        for (const char* name : names) all += node(name).isVisible() ? name : "-";
        return all;
    }
    static std::string arrows() { return shown({"left", "right"}); }

    // Declared before strip, because strip is a box that the bar's onRun builds and can be looked
    // up only once the bar is there.
    Bar& bar = screen.add<Bar>();
    Node& strip = node("tool");
};

TEST_F(ToolBar, ATouchIsATapOrAPullOrNothing) {
    const struct {
        Vec2 move;
        Texts told;
    } cases[] = {
        {{50.9f, -50.9f}, {"tap comb"}},   {{51, 0}, {}}, {{0, 59}, {}}, {{0, -90}, {}},
        {{30, 60}, {"pull comb", "drop"}},
    };
    for (const auto& [move, told] : cases) {
        EXPECT_EQ(swipe(kComb, move), told) << move;
        EXPECT_EQ(strip.getPosition(), Vec2{}) << move;
    }
    EXPECT_THAT(swipe(kBareBar, {}), IsEmpty());
    EXPECT_THAT(swipe(kBareBar, {0, 90}), IsEmpty());

    // A vertical bar is pulled sideways instead, here by 60 to the left.
    bar.setIsVertical(true);
    EXPECT_THAT(swipe(kComb, {-60, 0}), ElementsAre("pull comb", "drop"));
    // With AtOnce a touch that does not move is already a pull, so no tap is told.
    bar.setDropType(TOOL_DROP_TYPE::AtOnce);
    EXPECT_THAT(swipe(kComb, {}), ElementsAre("pull comb", "drop"));
}

TEST_F(ToolBar, ASwipeOfASeventhOfTheWindowOrAnArrowTurnsThePage) {
    // A seventh of 1024 is 146.3, so 146 springs back and 147 turns. A swipe to the right finds no
    // page before the first.
    EXPECT_THAT(swipe(kBareBar, {-146, 0}), IsEmpty());
    EXPECT_THAT(swipe(kBareBar, {200, 0}), IsEmpty());
    EXPECT_THAT(swipe(kBareBar, {-147, 0}), ElementsAre("page 2"));
    EXPECT_THAT(swipe(kBareBar, {-200, 0}), IsEmpty());
    EXPECT_EQ(strip.getX(), -1024);
    EXPECT_EQ(arrows(), "left-");
    EXPECT_GT(findPicture("common/page_c.png")->getX(), 512);

    // The strip still follows the finger towards the blocked page, from -1024 to -824, but letting
    // go leaves the bar on page 2. The arrow below turns to page 1 all the same.
    bar.blockedPage = 1;
    press(kBareBar);
    moveFinger(kBareBar, kBareBar + Vec2{200, 0});
    EXPECT_EQ(strip.getX(), -824);
    release(kBareBar + Vec2{200, 0});
    EXPECT_EQ(bar.getCurrentPage(), 2);

    EXPECT_THAT(swipe(middleOf(node("left")), {}), ElementsAre("page 1"));
    EXPECT_EQ(strip.getX(), 0);
    EXPECT_EQ(arrows(), "-right");
    EXPECT_EQ(screen.touches, 1) << "an arrow lets its touch through";
}

TEST_F(ToolBar, ItFoldsOnItsPageWhateverTheFingerDoesMeanwhile) {
    drag(kBareBar, kBareBar - Vec2{200, 0});
    // The swipe of 200 has just begun to turn the page when the fold starts; both must finish,
    // giving -1024 across and -300 down.
    bar.setToolEnable(false, true);
    wait(1);
    EXPECT_EQ(strip.getPosition(), (Vec2{-1024, -300}));
    EXPECT_EQ(arrows(), "--");

    tap("up");
    wait(1);
    EXPECT_EQ(strip.getPosition(), (Vec2{-1024, 0}));
    EXPECT_EQ(node("up").getRotation(), 180);
    EXPECT_EQ(arrows(), "left-");

    tap("up");
    // Touches the bar while it is folding; the fold must still end at -300.
    tap(kBareBar);
    wait(1);
    EXPECT_EQ(strip.getY(), -300);
    EXPECT_EQ(node("bg").getY(), -300);
}

TEST_F(ToolBar, TheDoneButtonSendsItAwayAndOnlyComingInBringsTouchBack) {
    tap("btn_ok");
    wait(0.5f);
    EXPECT_THAT(screen.heard, ElementsAre("tool_ok"));
    EXPECT_FALSE(bar.isVisible());

    bar.addComeAction(TOOL_COME_ROTAION::FromBottom);
    wait(0.4f);
    // The comb is still on its way in, so its present place is asked for. This touch is ignored,
    // and the wait inside swipe lets the bar arrive before the next one.
    EXPECT_THAT(swipe(middleOf(node("comb")), {}), IsEmpty());
    EXPECT_THAT(swipe(kComb, {}), ElementsAre("tap comb"));
    tap("btn_ok");
    EXPECT_EQ(screen.heard.size(), 1);
}

TEST_F(ToolBar, ResettingEndsAHintAndClosesTheBoxes) {
    const auto boxes = [] { return shown({"pot_kai", "pot_guan", "tin_kai", "tin_guan"}); };
    bar.onForeverJumpTool("comb", true);
    // Opening tin_guan swaps it for tin_kai and leaves the pot pair alone. initTool must later
    // undo both this and the endless jump.
    bar.onDecodeHeZiState(&node("tin_guan"));
    wait(1.25f);
    EXPECT_NEAR(node("comb").getY(), kComb.y + 50, 1);
    EXPECT_EQ(node("yingzi").getOpacity(), 0);
    EXPECT_EQ(boxes(), "-pot_guantin_kai-");

    bar.initTool();
    wait(0.2f);
    EXPECT_EQ(node("comb").getPosition(), kComb);
    EXPECT_EQ(node("yingzi").getOpacity(), kOpaque);
    EXPECT_EQ(boxes(), "-pot_guan-tin_guan");
}

TEST_F(ToolBar, ALockedToolIsNeitherPulledNorTappedUntilItsVideoIsWatched) {
    const Vec2 tool = middleOf(node(kLockedTool));
    // A success report that no tap asked for must not unlock the tool.
    callNative("ADRewardVideoManager", "onRewardVideoSuccess");
    EXPECT_NE(findPicture("lock_ad.png"), nullptr);
    EXPECT_THAT(swipe(tool, {0, 90}), IsEmpty());
    EXPECT_THAT(swipe(tool, {}), IsEmpty());
    EXPECT_THAT(takeJavaCalls(), Contains("showRewardVideo"));

    // The close report comes before the success report here, and the tool is unlocked nonetheless.
    callNative("ADRewardVideoManager", "onRewardVideoCloseComplete");
    callNative("ADRewardVideoManager", "onRewardVideoSuccess");
    wait(0.2f);
    EXPECT_EQ(findPicture("lock_ad.png"), nullptr);
    EXPECT_THAT(swipe(tool, {}), ElementsAre(std::string("tap ") + kLockedTool));
}

}  // namespace
}  // namespace bonbon
