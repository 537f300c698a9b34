/*
 * Visits the map and checks the choice of a level, the clouds, the signboards, the walker on a
 * trail and the skeletal animations. A tap on a building or its signboard starts a zoom, and the
 * level opens about a second and a half later; the first choice stands even if another building is
 * tapped meanwhile. Several tests return to the map through revisitMap, which changes the scene,
 * so nodes are looked up again afterwards instead of being kept.
 */
#include <fmt/format.h>

#include "DataManager.h"
#include "DragonBonesManager.h"
#include "LanguageManager.h"
#include "Layers.h"
#include "MapView.h"
#include "support/GameTest.h"
#include "ui/Label.h"

namespace bonbon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void revisitMap() {
    screens().changeScene(CURRENTSCENE::Map, false);
}

class MapInWindow : public SizedGameTest {
protected:
    void SetUp() override { launchInto(CURRENTSCENE::Map); }
};
INSTANTIATE_TEST_SUITE_P(Windows, MapInWindow, testing::ValuesIn(kWindowSizes));

TEST_P(MapInWindow, EveryBuildingAndSignboardOpensItsLevelAndTheAvatarStaysThere) {
    const CURRENTSCENE levels[] = {CURRENTSCENE::Cooking, CURRENTSCENE::Fishing, CURRENTSCENE::Fireworks,
                                   CURRENTSCENE::Volcano, CURRENTSCENE::MakeUp};
    for (const char* name : {"step", "step_pai"}) {
        for (int tag = 1; tag <= 5; ++tag) {
            SCOPED_TRACE(fmt::format("{} {}", name, tag));
            tap(node(name, tag));
            wait(1.5f);
            // Tags start at 1 and the array at 0, so building 3 is found at index 2, the
            // fireworks.
            EXPECT_EQ(screens().getCurrentScene(), levels[tag - 1]);

            revisitMap();
            // The avatar is compared with the building even when the signboard was tapped, since
            // both share a tag.
            EXPECT_LT((node("touxiang").getWindowPosition() - node("step", tag).getWindowPosition()).length(), 0.01f);
            uiLayer().removeAllChildren();  // every third visit asks for a rating
        }
    }
}

TEST_P(MapInWindow, ACloudLeavesOnTheLeftAndComesBackFromTheRightUnseen) {
    const Node& cloud = *node("yun_root").getChildren().front();
    // The cloud's own lower left corner in window coordinates, worked out anew on each call.
    const auto left = [&] { return cloud.toWindow({}).x; };
    float lastRight = 0;
    // The cloud drifts left, so its edge falls from frame to frame. The loop ends at the first
    // frame where it has grown, which is the jump to the right side.
    for (float before = left(); left() <= before; step()) {
        before = left();
        lastRight = cloud.toWindow({cloud.getWidth(), 0}).x;
        ASSERT_GT(lastRight, -1);
    }
    // lastRight is from the frame before the jump. It lies between -1 and about two scaled units,
    // so the cloud leaves just as its right edge reaches the window's border.
    EXPECT_LT(lastRight, 2.01f * smallScale());
    // It comes back with its left edge on the right border, hence still out of sight.
    EXPECT_NEAR(left(), windowSize().width, 0.01f);
}

class Map : public GameTest {
protected:
    void SetUp() override { launchInto(CURRENTSCENE::Map); }
};

TEST_F(Map, AChoiceZoomsRoundTheBuildingEvenOverABanner) {
    // Moves the layer up by 90, as a banner does, so that a zoom that ignored this shift would
    // move the building.
    mainLayer().setY(90);
    const Node& tower = node("step", 3);
    const Vec2 place = tower.getWindowPosition();
    tap(tower);
    EXPECT_THAT(takeSounds(), ElementsAre("click_btn.mp3"));
    wait(0.5f);
    EXPECT_THAT(takeSounds(), ElementsAre("wancheng.mp3"));
    // The building keeps its place while it grows to 1.2 times its size, so it is the fixed point
    // of the zoom.
    EXPECT_LT((tower.getWindowPosition() - place).length(), 0.01f);
    EXPECT_NEAR(ScreenManager::getScreenNodeScaleX(tower), 1.2f * smallScale(), 0.001f);
}

TEST_F(Map, AChoiceInTheFirstSecondIsFinalToo) {
    tap(node("step", 2));
    wait(1.1f);
    // By now building 2 has been chosen for 1.1 seconds. This tap must neither replace that choice
    // nor delay it: the map is still open at 1.4 seconds, and level 2 is there at 1.5.
    tap(node("step", 4));
    wait(0.3f);
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::Map);
    wait(0.1f);
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::Fishing);
    EXPECT_EQ(gameState().getLastRoomBRELKAMO(), 2);
}

TEST_F(Map, AnEmptyCornerOrAFingerThatSlidesOffChoosesNothing) {
    const Node& volcano = node("step", 4);
    // A point 15 units in from the upper left corner is inside the node's box but not on the drawn
    // building.
    tap(volcano.toWindow({15, volcano.getHeight() - 15}));
    // The finger goes down on the volcano but lifts elsewhere, which must not count as a tap.
    drag(middleOf(volcano), {640, 10});
    EXPECT_THAT(takeSounds(), IsEmpty());

    tap(volcano);
    EXPECT_THAT(takeSounds(), ElementsAre("click_btn.mp3"));
}

TEST_F(Map, SignboardsSpeakThePlayersLanguage) {
    // Looks the label up on each call, since the signboard is replaced when the map is visited
    // again.
    const auto words = []() -> Label& { return childOf<Label>(node("step_pai", 3), "words"); };
    languages().setCurrentLanguage(LANGUAGE_TYPE::Russian);
    revisitMap();
    EXPECT_EQ(node<Sprite>("step_pai", 3).getFile(), "add_tu/ditu/gk3_pai_Eg.png");
    EXPECT_TRUE(words().isShown());
    EXPECT_EQ(words().getString(), "Салют");

    languages().setCurrentLanguage(LANGUAGE_TYPE::Chinese);
    revisitMap();
    // The Chinese signboard is a different picture, and its separate label stays hidden.
    EXPECT_EQ(node<Sprite>("step_pai", 3).getFile(), "c_ditu/sign_3.png");
    EXPECT_FALSE(words().isShown());
}

TEST_F(Map, AWalkerGoesBackAlongATrailAndStopsAtItsEnd) {
    MapView& map = *findView<MapView>();
    // Without a trail the call must simply do nothing.
    map.moveNode(3);  // this map has no trail

    Node& trail = map.getUINode()->add<Node>();
    trail.setName("shu");
    for (int tag = 1; tag <= 3; ++tag) {
        Node& stop = trail.add<Node>();
        stop.setTag(tag);
        // Puts the stops at x = 100, 200 and 300 for the tags 1, 2 and 3.
        stop.setX(100.0f * static_cast<float>(tag));
    }
    Node& walker = trail.add<Node>();
    walker.setName("ren");
    // Called once the trail is complete, because this is what sets the walker on stop 1.
    map.enterMap();
    EXPECT_EQ(walker.getX(), 100);

    map.moveNode(3);
    wait(0.5f);
    // Half a second after the move it is at stop 2, and later at stop 1, where it must stay and
    // not run on past the end.
    EXPECT_NEAR(walker.getX(), 200, 0.01f);
    wait(3);
    EXPECT_NEAR(walker.getX(), 100, 0.01f);
}

TEST_F(Map, TheSyrupKeepsBubbling) {
    // Long enough to show that the animation repeats instead of stopping after one run.
    wait(20);
    const Node& swirl = childOf(*findView<DragonBonesView>(), "swirl");
    const float turn = swirl.getRotation();
    step();
    EXPECT_NE(swirl.getRotation(), turn);
}

TEST_F(Map, ASkeletalAnimationIsPlacedByItsMiddle) {
    // The window is 1280 x 720, so at its width half a layout is 425 high.
    const std::pair<ALIGNTYPE, Vec2> places[] = {{ALIGNTYPE::Centre, {640, 360}},
                                                 {ALIGNTYPE::TopCentre, {640, 295}},
                                                 {ALIGNTYPE::BottomCentre, {640, 425}},
                                                 {ALIGNTYPE::TopRight, {0, 0}}};
    for (const auto& [align, place] : places) {
        Node& view = DragonBonesManager::getInstance().getActionNodeFromDragonBones("yeti", align, SCALETYPE::Width);
        EXPECT_EQ(view.getPosition(), place);
    }
}

}  // namespace
}  // namespace bonbon
