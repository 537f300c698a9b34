/*
 * Builds node trees from scene files and plays their timelines, checking values at chosen frames.
 * A test writes a file, turns it into nodes with loadScene() and runs timeline() of the same file
 * on the root, after which step() moves it on by 1/60 of a second. What was read stays cached
 * until purgeCachedData(), so a rewritten file goes unnoticed before that. Most animation tests
 * share one file, whose twins can be told apart by tag but not by name.
 */
#include "layout/SceneFile.h"

#include "scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/PackagedFiles.h"
#include "ui/Label.h"
#include "ui/LoadingBar.h"
#include "ui/Panel.h"

namespace engine {
namespace {

using SceneFile = EngineTest;

// Two children of one name: the first slides for a second and then fades, the second changes its picture.
constexpr std::string_view kAnimated = R"({"length": 2, "animations": {"fade": [1, 2]}, "root": {"children": [
    {"name": "twin", "tag": 1, "tracks": {
        "position": [{"time": 0, "value": [10, 0], "ease": "linear"}, {"time": 1, "value": [70, 0]}],
        "opacity": [{"time": 1, "value": 255, "ease": "in"}, {"time": 2, "value": 55}]}},
    {"name": "twin", "tag": 2, "type": "sprite", "tracks": {
        "picture": [{"time": 0, "value": "effects/dot.png"}, {"time": 0.5, "value": "effects/ring.png"}],
        "visible": [{"time": 0, "value": true}, {"time": 1.5, "value": false}]}}]}})";

TEST_F(SceneFile, BuildsEachKindOfNodeAsDescribed) {
    setTextSource([](const std::string& id) { return "words of " + id; });
    Node& root = loadScene(makeFile("a.csb", R"({"root": {"size": [1024, 680], "children": [
        {"type": "panel", "name": "panel", "size": [50, 40], "position": [100, 200], "scale": [2, 2], "children": [
            {"type": "sprite", "tag": 7, "file": "effects/dot.png", "position": [5, 5], "anchor": [0.5, 0]}]},
        {"type": "label", "name": "label", "textId": "4_1", "size": [300, 60], "colour": [1, 2, 3], "z": -1},
        {"type": "bar", "name": "bar", "file": "effects/dot.png", "percent": 40, "opacity": 254,
         "visible": false}]}})"));

    EXPECT_EQ(root.getContentSize(), (Size{1024, 680}));
    // A node of another kind makes the cast to a reference throw, which fails the test.
    const auto& panel = dynamic_cast<Panel&>(*root.getChildByName("panel"));
    const auto& sprite = dynamic_cast<Sprite&>(*panel.getChildByTag(7));
    // The anchor takes off half the picture's width of 24: 100 + 2 * (5 - 12) = 86, and 200 + 2 *
    // 5 = 210.
    EXPECT_EQ(sprite.toWindow({0, 0}), (Vec2{86, 210}));
    // Its z of -1 puts it before its siblings, though the file lists it second.
    const auto& label = dynamic_cast<Label&>(*root.getChildren().front());
    EXPECT_EQ(label.getString(), "words of 4_1");
    EXPECT_EQ(label.getContentSize(), (Size{300, 60}));
    EXPECT_EQ(label.getStyle().ink, (Colour{1, 2, 3}));
    const auto& bar = dynamic_cast<LoadingBar&>(*root.getChildByName("bar"));
    EXPECT_EQ(bar.getPercent(), 40);
    EXPECT_EQ(bar.getOpacity(), 254);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(SceneFile, TimelineEasesJumpsAndEndsOnItsLastKeys) {
    const std::string file = makeFile("a.csb", kAnimated);
    Node& root = scene().addChild(loadScene(file));
    const Node& slider = *root.getChildByTag(1);
    const auto& sprite = dynamic_cast<Sprite&>(*root.getChildByTag(2));
    EXPECT_EQ(slider.getX(), 10) << "the first frame is drawn before the timeline moves";

    root.run(timeline(file));
    // 30 steps make half a second, so 29 stop just short of the second picture.
    step(29);
    EXPECT_EQ(sprite.getFile(), "effects/dot.png");
    step();
    EXPECT_EQ(sprite.getFile(), "effects/ring.png");
    EXPECT_NEAR(slider.getX(), 40, 0.01);
    step(59);
    EXPECT_TRUE(sprite.isVisible());
    step();
    EXPECT_FALSE(sprite.isVisible());
    // Half way through its second, easing in has covered 0.5 * 0.5 = 0.25 of the way from 255 to
    // 55.
    EXPECT_EQ(slider.getOpacity(), 205);
    step(30);
    EXPECT_EQ(slider.getOpacity(), 55);
    EXPECT_FALSE(root.hasAction(kNoTag));
}

TEST_F(SceneFile, NamedAnimationLoopsAtItsSpeed) {
    const std::string file = makeFile("a.csb", kAnimated);
    Node& root = scene().addChild(loadScene(file));
    root.run(timeline(file, {.animation = "fade", .loop = true, .speed = 2}));
    // The animation lasts a second, or 30 steps at double speed, so 15 steps end at 1.5 on the
    // timeline and 30 more come round to the same point.
    step(15);
    for (int lap = 0; lap < 3; ++lap, step(30)) {
        // The last position key is at 1, where this animation begins, and its value holds from
        // there on.
        EXPECT_EQ(root.getChildByTag(1)->getX(), 70);
        EXPECT_EQ(root.getChildByTag(1)->getOpacity(), 205);
    }

    root.run(timeline(file, {.animation = "unknown", .loop = true}));
    step();
    EXPECT_EQ(takeBadFiles(), Texts{file});
}

TEST_F(SceneFile, TimelineKeepsToItsOwnNodesWhenTheTreeChanges) {
    const std::string file = makeFile("a.csb", kAnimated);
    Node& root = scene().addChild(loadScene(file));
    const Node& bystander = scene().addChild(loadScene(file));
    root.getChildByTag(1)->setZ(5);
    root.getChildByTag(2)->removeFromParent();
    // Neither place nor name finds the right node any more: the newcomer is now first, and the
    // twins in the file share a name.
    const Node& newcomer = root.addChild(make<Node>(), -1);
    root.run(timeline(file));
    // The timeline has to go on without the cache, which is emptied here before its first step.
    director().purgeCachedData();
    step(60);

    EXPECT_EQ(root.getChildByTag(1)->getX(), 70);
    EXPECT_EQ(newcomer.getX(), 0);
    EXPECT_EQ(bystander.getChildByTag(1)->getX(), 10);
}

TEST_F(SceneFile, IsReadOnceUntilThePurge) {
    const std::string file = makeFile("a.csb", R"({"root": {"tag": 1}})");
    loadScene(file);
    // The same name with new contents, so the tag tells whether the disk was read again.
    makeFile("a.csb", R"({"root": {"tag": 2}})");
    EXPECT_EQ(loadScene(file).getTag(), 1);
    director().purgeCachedData();
    EXPECT_EQ(loadScene(file).getTag(), 2);
}

TEST_F(SceneFile, EveryPackagedSceneLoadsAndPlays) {
    const Texts files = packagedFiles(".csb");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // At ten times the speed, the second below covers ten of the timeline.
        scene().addChild(loadScene(file)).run(timeline(file, {.speed = 10}));
        wait(1);
        scene().removeAllChildren();
    }
    EXPECT_EQ(takeBadFiles(), Texts{});
}

TEST_F(SceneFile, BrokenFileGivesOneLogLineAndAnEmptyNode) {
    std::string deep = R"({"root": )";
    // Well-formed, but deeper than a reader that calls itself can count on having stack for.
    for (int i = 0; i < 50'000; ++i) deep += R"({"children": [)";
    for (int i = 0; i < 50'000; ++i) deep += "]}";

    Texts files{"absent.csb"};
    // One fault anywhere costs the whole scene: the good first child beside the teapot is dropped
    // too. 1e300 does not fit a float, and 256 is one above full opacity.
    for (const std::string& content :
         Texts{"", std::string(kAnimated.substr(0, 150)), "[1]", "{}", deep + "}",
               R"({"root": {"children": [{}, {"type": "teapot"}]}})", R"({"root": {"children": [{"position": [1]}]}})",
               R"({"root": {"children": [{"scale": [1e300, 1]}]}})", R"({"root": {"children": [{"opacity": 256}]}})",
               R"({"root": {"children": [{"tracks": {"scale": []}}]}})",
               R"({"root": {"tracks": {"rotation": [{"time": 1, "value": 0}, {"time": 0, "value": 0}]}}})"}) {
        files.push_back(makeFile(std::to_string(files.size()), content));
    }
    for (const std::string& file : files) {
        Node& root = scene().addChild(loadScene(file));
        // This asks for the same file a second time, and the failure must still be reported once.
        root.run(timeline(file, {.loop = true}));
        step();
        EXPECT_EQ(root.getChildCount(), 0) << file;
        EXPECT_EQ(takeBadFiles(), Texts{file});
    }
}

}  // namespace
}  // namespace engine
