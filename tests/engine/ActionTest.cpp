/*
 * Checks on which step a node's actions and timers fire, and what moves, fades, turns and eases
 * leave behind. Callbacks made by note() write a name and a step number into one list, so a single
 * comparison covers both order and timing. Steps are counted from the fixture's start, 60 to the
 * second, and time passes only through step() and wait().
 */
#include "actions/Actions.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActionTest : public EngineTest {
protected:
    // Notes its name and the step in which it is called.
    std::function<void()> note(const std::string& name) {
        // The step is worked out when the callback runs, not when it is made. The callback holds a
        // pointer to the fixture, so it must not outlive the test.
        return [this, name] { notes.push_back(name + std::to_string((director().now() - start) / kTicksPerStep)); };
    }

    Node& node = scene().add<Node>();
    const Ticks start = director().now();
    Texts notes;
};

// A delay is rounded up to whole steps: 1/15 s is exactly 4, 0.07 s is 4.2 and so fires on the
// 5th, and even a delay of 0 waits for the first. The 100 s delay shows that no error builds up
// over 6000 steps.
TEST_F(ActionTest, ADelayFiresOnTheFirstStepThatReachesIt) {
    node.after(1.0f / 15, note("a"));
    node.after(0.07f, note("b"));
    node.after(0, note("c"));
    node.after(100, note("d"));
    wait(101);
    EXPECT_THAT(notes, ElementsAre("c1", "a4", "b5", "d6000"));
    EXPECT_FALSE(node.hasAction(kNoTag));
}

// Beats fall due after 1.5, 3, 4.5 and 6 steps, so they fire on steps 2, 3, 5 and 6. Were the half
// step dropped at each beat, they would fire on 2, 4 and 6.
TEST_F(ActionTest, SequencesRepeatsAndTimersCarryTheRemainder) {
    const Action beat = sequence(delay(0.025f), note("s"));  // a step and a half
    for (const Action& action : {sequence(beat, beat, beat, beat), repeat(4, beat), repeatForever(beat)}) {
        node.run(action);
    }
    node.every(0.025f, note("t"));
    step(6);
    Texts expected;
    for (const std::string due : {"2", "3", "5", "6"}) {
        expected.insert(expected.end(), {"s" + due, "s" + due, "s" + due, "t" + due});
    }
    EXPECT_EQ(notes, expected);
}

// The order is that of starting and not of the tree: the other node has the lower z, yet its timer
// fires after the sequence that was started first.
TEST_F(ActionTest, ThingsDueTogetherFireInTheOrderStartedAndNewOnesWaitAStep) {
    Node& other = scene().addChild(make<Node>(), -1);
    node.run(sequence(
        delay(0.05f), note("a"), [&] { other.run(note("late")); }, note("b")));
    other.every(0.05f, note("c"));
    node.after(0.05f, note("d"));
    step(4);
    EXPECT_THAT(notes, ElementsAre("a3", "b3", "c3", "d3", "late4"));
}

// An endless repeat of something instant would never leave its step, so it gets one turn a step. A
// counted repeat ends by itself and may take all its turns at once.
TEST_F(ActionTest, WhatTakesNoTimeRepeatsOnceAStep) {
    node.run(repeatForever(note("a")));
    node.run(repeat(2, note("b")));
    node.run(repeat(0, note("never")));
    step(2);
    EXPECT_THAT(notes, ElementsAre("a1", "b1", "b1", "a2"));
}

// The node has used 1 of its 3 steps when it is paused, and is resumed after step 20, so it fires
// on 22. The child enters after step 10 and fires on 13: its parent's pause does not hold it, nor
// does its own from before it entered.
TEST_F(ActionTest, TimeWaitsOutsideTheSceneAndWhilePaused) {
    const Held<Node> waiting = hold(make<Node>());
    waiting->after(0.05f, note("entered"));
    waiting->pause();
    node.after(0.05f, note("resumed"));
    node.every(0.05f, note("timer"));
    step(1);
    node.pause();
    step(9);
    node.addChild(*waiting);
    step(10);
    node.resume();
    step(2);
    EXPECT_THAT(notes, ElementsAre("entered13", "resumed22", "timer22"));
}

// A stop also cuts short the action that calls it, so neither "own" nor "rest" is noted. What ran
// earlier in the same step stands.
TEST_F(ActionTest, StoppingIsByTagAtOnceAndSparesTimers) {
    node.run(sequence([&] { node.stopActionsByTag(7); }, note("own")), 7);
    node.run(note("same tag"), 7);
    node.run(spawn(
                 note("kept"), [&] { node.stopAllActions(); }, note("rest")),
             8);
    node.every(kStepSeconds, note("timer"));
    EXPECT_TRUE(node.hasAction(7));
    step();
    EXPECT_THAT(notes, ElementsAre("kept1", "timer1"));
    EXPECT_FALSE(node.hasAction(7));
}

// The scene takes the node back within the very step that removed it. Its child's action and timer
// stay silent even so, because removal drops them rather than holding them back.
TEST_F(ActionTest, ARemovedSubtreeRunsNothingFurtherButWorksWhenAddedAgain) {
    Node& child = node.add<Node>();
    node.run(sequence(removeSelf(), [&] { ADD_FAILURE(); }));
    child.run(note("child"));
    child.every(0, note("timer"));
    scene().run([&] { scene().addChild(node); });
    step(2);
    EXPECT_THAT(notes, IsEmpty());

    child.run(note("again"));
    step();
    EXPECT_THAT(notes, ElementsAre("again3"));
}

// The fade lasts 19.8 steps, so it must end on the 20th. From 254 to 255 a steady fade stands at
// 254.96 after 19 steps, which must not yet be rounded up to 255.
TEST_F(ActionTest, AFadeReachesItsTargetExactlyAndNoSooner) {
    for (const Opacity target : {254, 255, 0, 255, 1}) {
        node.run(fadeTo(0.33f, target));
        const bool rising = target > node.getOpacity();
        step(19);
        EXPECT_TRUE(!rising || node.getOpacity() < target);
        step();
        EXPECT_EQ(node.getOpacity(), target);
    }
}

// Halfway, x is 50 and y is 10 from the jump's rise plus 50 from its height. Both actions add to
// the position instead of setting it, so the 7 added by hand is still there at the end.
TEST_F(ActionTest, MovesAndJumpsAddUp) {
    node.run(moveBy(1, {100, 0}));
    node.run(jumpBy(1, {0, 20}, 50));
    wait(0.5f);
    EXPECT_NEAR(node.getX(), 50, 0.01);
    EXPECT_NEAR(node.getY(), 60, 0.01);
    node.moveBy({7, 0});
    wait(0.5f);
    EXPECT_NEAR((node.getPosition() - Vec2{107, 20}).length(), 0, 0.01);
}

// Each turn lasts as long as its longest part, 0.11 s or 6.6 steps. The scale doubles three times
// to 8; turns that started from the first scale would leave it at 2.
TEST_F(ActionTest, EachTurnOfARepeatStartsFromWhereTheNodeIs) {
    node.run(repeat(3, spawn(moveBy(0.11f, {10, 0}), scaleBy(0.05f, 2), rotateBy(0.11f, 90))));
    wait(0.33f);
    EXPECT_EQ(node.getPosition(), (Vec2{30, 0}));
    EXPECT_EQ(node.getScaleY(), 8);
    EXPECT_EQ(node.getRotation(), 270);
}

// The way may pass through a full turn: 350 to 10 goes by 360, and 730 to 30 goes up by 20 and is
// at 740 halfway. The end is still the very number asked for.
TEST_F(ActionTest, RotateToTakesTheShorterWayAndClockwiseOnATie) {
    const struct {
        float from, to, halfway;
    } cases[] = {{10, 350, 0}, {350, 10, 360}, {0, 180, 90}, {0, -180, 90}, {180, 0, 270}, {730, 30, 740}};
    for (const auto& [from, to, halfway] : cases) {
        node.setRotation(from);
        node.run(rotateTo(1, to));
        wait(0.5f);
        EXPECT_FLOAT_EQ(node.getRotation(), halfway) << from << " to " << to;
        wait(0.5f);
        EXPECT_EQ(node.getRotation(), to);
    }
}

// easeBackOut is past its target at three quarters, at 106.41, yet the note that ends the sequence
// must wait for the real end and come once.
TEST_F(ActionTest, EasesBendSpawnsAndSequencesAndEndOnTarget) {
    const Action slide = sequence(spawn(moveTo(1, {100, 0}), fadeIn(0.5f)), note("end"));
    const struct {
        Action action;
        float atQuarter, atThreeQuarters;
    } cases[] = {
        {easeBackIn(slide), -6.41f, 18.26f}, {easeBackOut(slide), 81.74f, 106.41f},
        {easeIn(2, slide), 6.25f, 56.25f},   {easeOut(2, slide), 50, 86.6f},
        {easeInOut(2, slide), 12.5f, 87.5f}, {easeExponentialOut(slide), 82.32f, 99.45f},
    };
    for (const auto& [action, atQuarter, atThreeQuarters] : cases) {
        node.setX(0);
        node.run(action);
        wait(0.25f);
        EXPECT_NEAR(node.getX(), atQuarter, 0.01);
        wait(0.5f);
        EXPECT_NEAR(node.getX(), atThreeQuarters, 0.01);
        EXPECT_THAT(notes, IsEmpty());
        wait(0.25f);
        EXPECT_EQ(node.getX(), 100);
        EXPECT_EQ(std::exchange(notes, {}).size(), 1u);
    }
}

// Each of the two stretches takes half a second. The middle of the first is (9 * 100 - 200) / 16 =
// 43.75 across and 9 * 100 / 16 = 56.25 up, with the end point counted twice.
TEST_F(ActionTest, ASplineCurvesThroughItsPoints) {
    node.run(splineThrough(1, {{0, 0}, {100, 100}, {200, 0}}, 0));
    for (const Vec2 point : {Vec2{43.75f, 56.25f}, {100, 100}, {156.25f, 56.25f}, {200, 0}}) {
        wait(0.25f);
        EXPECT_EQ(node.getPosition(), point);
    }
}

}  // namespace
}  // namespace engine
