/*
 * Checks who hears touches and the back key, and in what order. Listeners write what they hear
 * into one shared list of notes, and the tests compare that list with the expected sequence. A
 * touch passes from listener to listener until one claims it by returning true from onTouchBegan;
 * moves and the end then go to the claimant. Some input waits for the next step, so the calls to
 * step matter.
 */
#include "input/Input.h"

#include "support/EngineTest.h"
#include "ui/Menu.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Notes all that it hears.
class Listener : public Layer {
public:
    Listener(EngineTest::Texts& notes, int priority) : Layer(priority), notes(notes) {}

    bool onTouchBegan(const Touch& /*touch*/) override {
        notes.push_back(getName());
        return claims();
    }
    void onTouchMoved(const Touch& touch) override {
        notes.push_back(testing::PrintToString(touch.previous.x) + ">" + testing::PrintToString(touch.location.x));
    }
    void onTouchEnded(const Touch& /*touch*/) override { notes.push_back("ended"); }
    void onTouchCancelled(const Touch& /*touch*/) override { notes.push_back("cancelled"); }
    void onKeyReleased() override { notes.push_back("key " + getName()); }

    // By default nothing is claimed, so a touch travels on and the notes show the whole order.
    // Tests replace this to claim the touch or to change the scene in mid-dispatch.
    std::function<bool()> claims = [] { return false; };

private:
    EngineTest::Texts& notes;
};

class InputTest : public EngineTest {
protected:
    Listener& add(Node& parent, const char* name, int priority = Layer::kSceneGraphPriority) {
        Listener& listener = parent.add<Listener>(notes, priority);
        listener.setName(name);
        return listener;
    }
    Listener& addClaimant() {
        Listener& listener = add(scene(), "claimant");
        listener.claims = [] { return true; };
        return listener;
    }
    // Empties the notes as it returns them, so each drag reports only what was heard since the
    // last one.
    Texts drag(Vec2 from = {}, Vec2 to = {}) {
        input().press(from);
        input().release(to);
        return std::exchange(notes, {});
    }

    Texts notes;
};

TEST_F(InputTest, NegativePrioritiesComeFirstThenTheSceneFromTheTopThenPositiveOnes) {
    add(scene(), "-4 early", -4);
    Node& parent = add(scene(), "parent");
    add(parent, "top").setZ(1);
    add(parent, "hidden").setVisible(false);
    add(parent, "under").setZ(-1);
    add(scene(), "-4 late", -4);
    add(scene(), "-10", -10);
    add(scene(), "+1", 1);
    // Equal priorities keep the order in which they were added. Within the scene a child comes
    // before its parent unless its Z is negative, and being invisible does not keep a plain layer
    // from hearing.
    EXPECT_THAT(drag(), ElementsAre("-10", "-4 early", "-4 late", "top", "hidden", "parent", "under", "+1"));
}

TEST_F(InputTest, DisabledAndPausedLayersHearNothing) {
    add(scene(), "awake");
    add(scene(), "disabled", -1).setListening(false);
    add(scene(), "paused").pause();
    add(scene(), "fixed", -1).pause();
    input().releaseBackKey();
    // Pausing silences a layer in the scene's order, but one with a fixed priority still hears
    // touches. Neither paused layer hears the key.
    EXPECT_THAT(drag(), ElementsAre("key awake", "fixed", "awake"));
}

TEST_F(InputTest, LayersMayComeAndGoDuringADispatch) {
    add(scene(), "bottom");
    Node& removed = add(scene(), "removed");
    Listener& top = add(scene(), "top");
    top.claims = [&] {
        top.removeFromParent();
        removed.removeFromParent();
        add(scene(), "new").setZ(-1);
        return false;
    };
    step();
    EXPECT_THAT(drag(), ElementsAre("top", "bottom"));
    // The removed layer is skipped even in the dispatch that removes it, while the new one is
    // heard only from the next touch on.
    EXPECT_THAT(drag(), ElementsAre("bottom", "new"));
}

TEST_F(InputTest, AClaimantThatIsRemovedGetsNothingMoreEvenIfItComesBack) {
    add(scene(), "below");
    Node& claimant = addClaimant();
    input().press({});
    claimant.removeFromParent();
    // Back in the scene before the move, but it has lost its claim and hears neither the move nor
    // the end.
    scene().addChild(claimant);
    input().move({1, 0});
    claimant.removeFromParent();
    step();
    input().release({});
    EXPECT_THAT(notes, ElementsAre("claimant"));
}

TEST_F(InputTest, ThereIsOneFingerWhichMovesOnceAStep) {
    addClaimant();
    input().move({9, 0});
    input().release({});
    input().press({});
    input().press({1, 0});
    input().moveAtNextStep({2, 0});
    input().moveAtNextStep({3, 0});
    step(2);
    input().moveAtNextStep({4, 0});
    input().release({4, 0});
    input().cancel();
    // The move and release before any press are ignored, and the second press cancels the first.
    // Two moves in one step merge into 1>3. The release delivers the waiting move to 4 before it
    // ends the touch, which leaves nothing to cancel.
    EXPECT_THAT(notes, ElementsAre("claimant", "cancelled", "claimant", "1>3", "3>4", "ended"));
}

TEST_F(InputTest, AMenuActivatesTheItemUnderTheLiftingFingerUnlessItIsHidden) {
    add(scene(), "below");
    Node& holder = scene().add<Node>();
    Menu& menu = holder.add<Menu>();
    for (const float x : {100.0f, 200.0f}) {
        MenuItem& item = menu.add<MenuItem>("duigou.png", [this, x] { notes.push_back(testing::PrintToString(x)); });
        item.setContentSize({50, 50});
        // The items reach 25 to either side, so 120 hits the first and 150 falls between them.
        item.setX(x);
    }
    EXPECT_THAT(drag({100, 0}, {120, 20}), ElementsAre("100"));
    EXPECT_THAT(drag({100, 0}, {200, 0}), ElementsAre("200"));
    // The menu claimed the touch when it began on an item, so the layer below hears nothing even
    // though no item is activated.
    EXPECT_THAT(drag({100, 0}, {150, 0}), ElementsAre());
    EXPECT_THAT(drag({150, 0}, {100, 0}), ElementsAre("below"));
    // Hiding the parent is enough: the menu lets the touch through.
    holder.setVisible(false);
    EXPECT_THAT(drag({100, 0}, {100, 0}), ElementsAre("below"));
}

}  // namespace
}  // namespace engine
