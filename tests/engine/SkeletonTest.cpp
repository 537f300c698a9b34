/*
 * Plays a small skeleton and checks where its picture is drawn, how often it swings and what is
 * left when a file is broken. swing() loads a skeleton and an atlas into the shared factory,
 * builds the armature under the test's own name, adds it to the scene and starts it. The pose then
 * follows from wait(), and is read from the draw list or from the bones, which are child nodes
 * that can be found by name.
 */
#include "skeleton/Skeleton.h"

#include <fmt/core.h>

#include "graphics/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// An arm that swings a quarter turn in a second, twice, with a hand 100 points along it.
constexpr std::string_view kSkeleton = R"({"armatures": {"doll": {
    "bones": [{"name": "arm", "position": [200, 300]}, {"name": "hand", "parent": "arm", "position": [100, 0]}],
    "slots": [{"bone": "hand", "image": "glove", "offset": [10, 0]}],
    "animations": {"swing": {"length": 1, "plays": 2, "bones": {
        "arm": {"rotation": [{"time": 0, "value": 0, "ease": "linear"}, {"time": 1, "value": 90}]}}}}}}})";
constexpr std::string_view kAtlas = R"({"picture": "effects/ring.png", "images": {"glove": [64, 0, 32, 64]}})";

class Skeleton : public EngineTest {
protected:
    // The factory keeps what it has loaded for as long as the program runs, so every test has a doll and a glove of
    // its own names.
    static std::string own(std::string_view file) {
        std::string renamed(file);
        for (const std::string_view name : {"doll", "glove"}) {
            const std::string quoted = fmt::format("\"{}\"", name);
            // Matching the quotes too leaves the rest of the text alone. It also keeps a name just
            // put in from matching again, since a dot and not a quote now stands before the old
            // name.
            for (auto at = renamed.find(quoted); at != std::string::npos; at = renamed.find(quoted, at + 1)) {
                renamed.replace(at + 1, name.size(), ownName(name));
            }
        }
        return renamed;
    }
    static std::string ownName(std::string_view name) {
        return fmt::format("{}.{}", testing::UnitTest::GetInstance()->current_test_info()->name(), name);
    }

    static Armature& swing(const std::string& skeletonFile, const std::string& atlasFile, int playTimes) {
        auto& factory = ArmatureFactory::getInstance();
        factory.loadSkeleton(skeletonFile);
        factory.loadAtlas(atlasFile);
        Armature& armature = scene().addChild(factory.build(ownName("doll")));
        // Broken files come this way too, so playing must work on an armature without bones or
        // animations.
        armature.play("swing", playTimes);
        return armature;
    }
    static Armature& swing(int playTimes) {
        return swing(makeFile("ske.json", own(kSkeleton)), makeFile("tex.json", own(kAtlas)), playTimes);
    }
};

TEST_F(Skeleton, DrawsItsPartOfTheAtlasWhereTheBonesCarryIt) {
    swing(1);
    wait(1);
    DrawList list;
    director().buildDrawList(list);
    const auto corners = list.getVertices();
    ASSERT_EQ(corners.size(), 4u);
    // The arm has turned clockwise to point down, so 100 + 10 along it from (200, 300) is (200,
    // 190).
    EXPECT_LT(((corners[0].position + corners[2].position) / 2 - Vec2{200, 190}).length(), 0.01f);
    // The middle of the part is (64 + 16, 0 + 32), which in a picture of 128 by 128 is (0.625,
    // 0.25).
    EXPECT_EQ((corners[0].uv + corners[2].uv) / 2, (Vec2{0.625f, 0.25f}));
}

TEST_F(Skeleton, PlaysAsOftenAsItIsTold) {
    constexpr int kWatched = 6;
    for (const auto& [playTimes, seconds] :
         {std::pair{Armature::kAsItsDataSays, 2}, {1, 1}, {3, 3}, {Armature::kForever, kWatched}}) {
        const Node& arm = *swing(playTimes).getChildByName("arm");
        int swings = 0;
        for (int second = 0; second < kWatched; ++second) {
            wait(0.5f);
            // A swing passes 45 degrees at its half second, while an arm that is done stands still
            // elsewhere, so this counts the swings.
            swings += std::abs(arm.getRotation() - 45) < 0.01f;
            wait(0.5f);
        }
        EXPECT_EQ(swings, seconds) << playTimes;
    }
}

TEST_F(Skeleton, BrokenFileGivesOneLogLineAndNothingToSee) {
    const std::string atlas = makeFile("tex.json", own(kAtlas));
    int count = 0;
    // Besides unreadable text there is an atlas in place of a skeleton, a bone that is its own
    // parent, so that a walk up from it would not end, and an animation without length, which
    // gives a loop no time to advance through.
    for (const std::string_view content : std::vector<std::string_view>{
             "", kSkeleton.substr(0, 200), kAtlas,
             R"({"armatures": {"doll": {"bones": [{"name": "a", "parent": "a"}]}}})",
             R"({"armatures": {"doll": {"bones": [{"name": "a"}], "animations": {"swing": {"length": 0}}}}})"}) {
        const std::string file = makeFile(std::to_string(++count), own(content));
        EXPECT_EQ(swing(file, atlas, Armature::kForever).getChildCount(), 0) << content;
        EXPECT_EQ(takeBadFiles(), Texts{file});
    }
}

TEST_F(Skeleton, BrokenAtlasLeavesBareBones) {
    // A part takes four numbers. The single one here spoils the atlas, while the skeleton stays
    // good.
    const std::string atlas = makeFile("tex.json", own(R"({"picture": "effects/ring.png", "images": {"glove": [1]}})"));
    swing(makeFile("ske.json", own(kSkeleton)), atlas, Armature::kForever);
    step();
    DrawList list;
    director().buildDrawList(list);
    EXPECT_TRUE(list.getVertices().empty());
    EXPECT_EQ(takeBadFiles(), Texts{atlas});
}

}  // namespace
}  // namespace engine
