/*
 * Works the make-up level's tool bar, its lists and its brushes by touch. The list tools go
 * through openList and waitForItem to a tap on a cell, while brushes go through stroke, which
 * holds one press from the bar to the last point. Both start at reachTool, which brings the tool
 * into the window first.
 */
#include "game/players/MakeUp.h"

#include <utility>

#include "game/makeup/BRELKAMOHuaZhuangView.h"
#include "game/players/Story.h"
#include "support/GameTest.h"

namespace bonbon::makeup {
namespace {

BRELKAMOHuaZhuangView& level() {
    return required<BRELKAMOHuaZhuangView>(GameTest::findView<BRELKAMOHuaZhuangView>(), "the make-up level");
}

}  // namespace

void begin() {
    hearStory();
    GameTest::wait(1);
}

Node& reachTool(std::string_view tool) {
    const BaseView& bar = level().getToolView();
    Node& node = bar.child(tool);
    // A folded bar has its tools below the window. It is unfolded before x is looked at, and each
    // button is tapped at most once.
    if (node.getWindowPosition().y < 0) {
        GameTest::tap(bar.child("up"));
        GameTest::wait(1.1f);
    }
    if (const float x = node.getWindowPosition().x; x < 0 || x > windowSize().width) {
        GameTest::tap(bar.child(x < 0 ? "left" : "right"));
        GameTest::wait(0.3f);
    }
    return node;
}

void openList(std::string_view tool) {
    GameTest::tap(reachTool(tool));
    GameTest::wait(1.1f);
}

ListIconView& waitForItem(int number) {
    const BRELKAMOHuaZhuangListView& list = level().getListView();
    // Numbers start at 1, so number 1 is the cell at index 0.
    ListIconView& cell = *list.getIcons().at(number - 1);
    const float height = list.child("quyu").getHeight();
    // Keeps a tenth of the list's height free at both ends: in a list 500 high, the cell must lie
    // between 50 and 450.
    EXPECT_TRUE(GameTest::stepUntil([&] { return cell.getY() > 0.1f * height && cell.getY() < 0.9f * height; }));
    return cell;
}

void pick(std::string_view tool, int number) {
    openList(tool);
    GameTest::tap(waitForItem(number));
}

void stroke(std::string_view brush, std::initializer_list<Vec2> points) {
    const MakeUpBrush& kind = *findMakeUpTool(brush)->brush;
    const Vec2 home = GameTest::middleOf(reachTool(brush));
    Vec2 finger = home + Vec2{0, 70 * smallScale()};
    GameTest::press(home);
    GameTest::moveFinger(home, finger, 3);
    GameTest::wait(0.6f);

    const Node& copy = GameTest::node("drop_view");
    // What to add to the tip's place to get the finger's. With the tip 30 left of and 40 below the
    // copy's position this is (30, 40), so painting at (200, 300) takes the finger to (230, 340).
    // It has to be measured while the copy hangs at the finger.
    const Vec2 tipToFinger = copy.getWindowPosition() - copy.toWindow(copy.getContentSize().at(kind.tip));
    const Node& layer = childOf(level().child("face"), kind.sprite);
    for (const Vec2 point : points) {
        const Vec2 next = layer.toWindow(layer.getContentSize().at(point)) + tipToFinger;
        GameTest::moveFinger(std::exchange(finger, next), next);
    }
    GameTest::release(finger);
    GameTest::wait(0.4f);
}

void paintAll(std::string_view brush) {
    // Four level rows, at 0.1, 0.37, 0.63 and 0.9 of the height, joined at alternate sides into
    // one unbroken stroke.
    stroke(brush, {{0, 0.1f}, {1, 0.1f}, {1, 0.37f}, {0, 0.37f}, {0, 0.63f}, {1, 0.63f}, {1, 0.9f}, {0, 0.9f}});
}

}  // namespace bonbon::makeup
