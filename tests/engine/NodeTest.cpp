/*
 * Checks how nodes are placed, ordered, drawn, kept alive and told of changes in the tree. Witness
 * nodes write their hooks and draws into one list that the fixture owns, and the tests compare
 * that list with the order they expect. Adding to the running scene writes notes too, so drawn()
 * empties the list before it has the director build a draw list. Time, and with it updates and the
 * end of unowned nodes, moves on through step().
 */
#include "graphics/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Notes which of its hooks are called, and does what it is told to inside them.
class Witness : public Node {
public:
    Witness(EngineTest::Texts& notes, std::string name) : notes(notes) { setName(std::move(name)); }

    std::function<void()> whenEntering = [] {};
    std::function<void()> whenLeaving = [] {};
    float drawnAlpha = 0;

private:
    void onEnter() override {
        // The note comes before the hook, so whatever the hook sets off is noted after it.
        notes.push_back("+" + getName());
        whenEntering();
    }
    void onExit() override {
        notes.push_back("-" + getName());
        whenLeaving();
    }
    void update(float /*seconds*/) override { notes.push_back("update"); }
    void draw(DrawList& /*list*/, const DrawState& state) override {
        notes.push_back(getName());
        drawnAlpha = state.alpha;
    }

    EngineTest::Texts& notes;
};

class NodeTest : public EngineTest {
protected:
    // Nodes still in the scene hold a reference to notes, so they must exit while that member
    // exists.
    ~NodeTest() override { scene().removeAllChildren(); }

    Witness& add(Node& parent, const char* name, int z = 0) { return parent.addChild(make<Witness>(notes, name), z); }
    Texts drawn() {
        notes.clear();
        DrawList list;
        director().buildDrawList(list);
        return notes;
    }

    Texts notes;
};

TEST_F(NodeTest, ThePositionPlacesTheAnchorAndRotationIsClockwise) {
    Node& parent = scene().add<Node>();
    parent.setContentSize({40, 20});
    parent.setAnchor(kMiddle);
    parent.setPosition({100, 100});
    parent.setScale(2, 1);
    parent.setRotation(90);
    Node& child = parent.add<Node>();
    child.setPosition({40, 20});

    // From the anchor at (20, 10) the child is (20, 10) away, scaled (40, 10), turned clockwise
    // (10, -40), which lands on (110, 60).
    EXPECT_NEAR((child.getWindowPosition() - Vec2{110, 60}).length(), 0, 0.001);
    EXPECT_NEAR((parent.toLocal({90, 140})).length(), 0, 0.001);
    EXPECT_NEAR((parent.getBoundingBox().origin - Vec2{90, 60}).length(), 0, 0.001);
    EXPECT_NEAR(parent.getBoundingBox().size.height, 80, 0.001);

    // A scale of zero cannot be inverted, so the node must not cover even its own position.
    parent.setScale(0);
    EXPECT_FALSE(parent.covers({100, 100}));
}

TEST_F(NodeTest, ChildrenDrawByZThenByArrivalAndNegativeOnesUnderTheParent) {
    Node& parent = add(scene(), "parent");
    Node& a = add(parent, "a", 1);
    Node& gone = add(parent, "gone", 5);
    add(parent, "b");
    add(parent, "under", -1);
    gone.removeFromParent();
    add(parent, "c");
    EXPECT_THAT(drawn(), ElementsAre("under", "parent", "b", "c", "a"));

    parent.getChildByName("b")->setZ(1);
    // Setting the z it already has keeps a in its place, while b came to z 1 later and so draws
    // after it.
    a.setZ(1);
    EXPECT_THAT(drawn(), ElementsAre("under", "parent", "c", "a", "b"));
    EXPECT_EQ(parent.getChildCount(), 4);
}

TEST_F(NodeTest, OpacityIsMultipliedOnlyInWhatIsDrawn) {
    Node& parent = add(scene(), "parent");
    Witness& child = add(parent, "child");
    child.setOpacity(254);
    parent.setOpacity(51);
    drawn();
    // The parent's share is 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(child.drawnAlpha, 0.2f * 254 / 255);
    EXPECT_EQ(child.getOpacity(), 254);

    parent.setOpacity(0);
    EXPECT_THAT(drawn(), ElementsAre());
}

TEST_F(NodeTest, ANodeLivesUntilTheEndOfTheFrameThatMadeOrRemovedIt) {
    const int before = Node::countAlive();
    const Handle<Node> loose = make<Node>();
    const Handle<Node> parent = scene().add<Node>();
    // Held keeps its node alive past the frame, while a Handle turns false once its node is gone.
    const Held<Node> kept = hold(parent->add<Node>());
    EXPECT_TRUE(loose);
    step();
    EXPECT_FALSE(loose);

    parent->removeFromParent();
    EXPECT_TRUE(parent);
    step();
    EXPECT_FALSE(parent);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(Node::countAlive(), before + 1);
}

TEST_F(NodeTest, HooksMayChangeTheTreeAndEachNodeEntersAndExitsOnce) {
    Witness& root = make<Witness>(notes, "root");
    Witness& first = add(root, "first");
    Node& skipped = add(root, "skipped");
    Node& last = add(root, "last");
    first.whenEntering = [&] {
        // This one leaves before its turn to enter, so it gets neither note. The new node enters
        // at once, ahead of last.
        skipped.removeFromParent();
        add(root, "new");
    };
    first.whenLeaving = [&] { last.removeFromParent(); };

    scene().addChild(root);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("+first", "+new", "+last", "+root"));
    root.removeFromParent();
    // The hook of first makes last exit early, and it is not told again when the others go.
    EXPECT_THAT(notes, ElementsAre("-first", "-last", "-new", "-root"));
}

TEST_F(NodeTest, AnUpdateRunsOnceAStepAfterTheActions) {
    Node& node = add(scene(), "node");
    node.scheduleUpdate();
    node.scheduleUpdate();
    // An update is not an action, so this must leave it scheduled.
    node.stopAllActions();
    node.run([&] { notes.push_back("action"); });
    step(2);
    node.unscheduleUpdate();
    step();
    EXPECT_THAT(notes, ElementsAre("+node", "action", "update", "update"));
}

}  // namespace
}  // namespace engine
