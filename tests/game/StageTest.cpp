/*
 * Checks the stage scene: its side bar, the cycle of three backdrops, the cycle of six particle
 * effects and the camera mode. The fixture launches into the stage, and most tests then call
 * stage::begin to get past the entrance, which the first test follows step by step. Buttons are
 * found by their picture, and the outcome is read from backdrop tags, emitter positions and
 * recorded sounds.
 */
#include <fmt/core.h>

#include "Layers.h"
#include "particles/ParticleSystem.h"
#include "players/StagePlayer.h"
#include "support/GameTest.h"

namespace bonbon {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kBackdropButton = "stage/next_backdrop.png";
constexpr const char* kEffectButton = "stage/next_effect.png";

class Stage : public GameTest {
protected:
    Stage() { launchInto(CURRENTSCENE::Stage); }

    // The tags of the backdrops that reach into the window.
    static std::vector<int> backdropsInView() {
        std::vector<int> tags;
        // The cast is to a reference, so it throws if the current screen is not a BaseView.
        for (const Node* backdrop : dynamic_cast<BaseView&>(*mainLayer().getUINode()).getUIBgNode()->getChildren()) {
            // A backdrop whose centre is a full layout width away from the middle only touches the
            // edge, and the small margin keeps rounding from counting it. With a width of 1000,
            // centres between -499.99 and 1499.99 count.
            if (std::abs(backdrop->getX() - kLayoutSize.width / 2) < kLayoutSize.width - 0.01f) {
                tags.push_back(backdrop->getTag());
            }
        }
        return tags;
    }
};

TEST_F(Stage, TheSideBarFliesInAndIgnoresHastyPresses) {
    EXPECT_EQ(findPicture(kBackdropButton), nullptr);
    wait(1.1f);
    const Sprite& button = *findPicture(kBackdropButton);
    EXPECT_GT(button.toWindow({0, 0}).x, windowSize().width);

    // The suggested apps hold the stage at 1.2 s. At 1.8 s this button has landed, but the other has not.
    wait(1);
    tap("btn_close");
    wait(1.1f);
    ASSERT_LT(middleOf(button).x, windowSize().width);
    tap(button);
    wait(0.3f);
    // Both buttons have made their entrance sound, but the tap came before the second had landed,
    // so no success sound may be there.
    EXPECT_THAT(takeSounds(), AllOf(Contains("daojuchuxian.mp3").Times(2), Not(Contains("xiaochenggong.mp3"))));

    tap(button);
    wait(0.1f);
    // A tenth of a second after an accepted press this one is ignored. If it counted, there would
    // be a second click and the stage would have moved on past backdrop 1.
    tap(button);
    wait(1);
    EXPECT_THAT(takeSounds(), ElementsAre("click_btn.mp3", "xiaochenggong.mp3"));
    EXPECT_THAT(backdropsInView(), ElementsAre(1));
}

TEST_F(Stage, BackdropsComeInTurnHoweverFastTheButtonIsPressed) {
    stage::begin();
    EXPECT_THAT(backdropsInView(), ElementsAre(3));
    for (const int backdrop : {1, 2, 3, 1}) {
        tapPicture(kBackdropButton);
        wait(0.75f);
        EXPECT_THAT(backdropsInView(), ElementsAre(backdrop));
    }
    // The burst starts from backdrop 1. In a cycle of three, four turns end where one turn does,
    // on 2. What matters besides is that one backdrop alone is in view and that nothing is left in
    // the effect layer.
    for (int press = 0; press < 4; ++press) {
        tapPicture(kBackdropButton);
        wait(0.2f);
    }
    wait(2);
    EXPECT_THAT(backdropsInView(), ElementsAre(2));
    EXPECT_THAT(effectLayer().getChildren(), IsEmpty()) << "the sparkles stay behind";
}

TEST_F(Stage, OnlyTheButtonPressedLastIsRaised) {
    stage::begin();
    const Sprite& backdrop = *findPicture(kBackdropButton);
    const Sprite& effect = *findPicture(kEffectButton);
    // The vector serves as a pair of heights: x holds the resting height of the backdrop button
    // and y that of the effect button.
    const Vec2 rest{backdrop.getY(), effect.getY()};
    // The repeated entries press a button that is already up. It must stay at 20 and not climb to
    // 40.
    for (const Sprite* button : {&effect, &effect, &backdrop, &effect, &backdrop, &backdrop}) {
        tap(*button);
        wait(0.2f);
        EXPECT_NEAR(backdrop.getY() - rest.x, button == &backdrop ? 20 : 0, 0.01f);
        EXPECT_NEAR(effect.getY() - rest.y, button == &effect ? 20 : 0, 0.01f);
    }
}

TEST_F(Stage, SixEffectsReplaceEachOtherAndGoWithTheStage) {
    stage::begin();
    // The seventh row is effect 1 again, which proves that the cycle wraps after six. A negative
    // scale mirrors the emitter.
    const struct {
        int number;
        bool sweeps;
        float rightScale;
        float leftScale;
    } effects[] = {{1, true, 1, 1},   {2, true, 1, 2},   {3, true, 1, 2}, {4, true, 1, 1},
                   {5, false, -1, 1}, {6, false, 1, -1}, {1, true, 1, 1}};
    for (const auto& [number, sweeps, rightScale, leftScale] : effects) {
        SCOPED_TRACE(number);
        tapPicture(kEffectButton);
        wait(6);  // there, back, and there again
        const auto& right = node<ParticleSystem>("par1");
        const auto& left = node<ParticleSystem>("par2");
        // The count stays at 3 after each press, so the emitters of the previous effect have been
        // removed and not covered by new ones.
        EXPECT_EQ(mainLayer().getChildCount(), 3);
        EXPECT_EQ(right.getFile(), fmt::format("guanka/quanping{}.plist", number));
        EXPECT_GT(left.getParticleCount(), 20);
        // After 6 s a sweeping emitter stands at the side opposite its start, so par1 is at 0 and
        // par2 at 1. Effects 5 and 6 do not move and keep par1 at 1 and par2 at 0.
        EXPECT_NEAR(right.getX() / windowSize().width, sweeps ? 0 : 1, 0.03f);
        EXPECT_NEAR(left.getX() / windowSize().width, sweeps ? 1 : 0, 0.03f);
        EXPECT_FLOAT_EQ(right.getScaleX(), rightScale * smallScale());
        EXPECT_FLOAT_EQ(left.getScaleX(), leftScale * smallScale());
    }
    tapPicture("mainbtn_next.png");
    waitForScene(CURRENTSCENE::Map);
    EXPECT_EQ(find("par1"), nullptr);
}

TEST_F(Stage, TheControlsGiveWayToTheCameraAndComeBack) {
    stage::begin();
    const auto countControls = [] {
        int count = node("rateus_node").isShown();
        for (const char* picture : {"stage/camera.png", kBackdropButton, kEffectButton, "mainbtn_next.png"}) {
            count += findPicture(picture) != nullptr;
        }
        return count;
    };
    // The place is noted now because the picture cannot be found while the camera is open. The tap
    // there must not change the backdrop, which is still 3 afterwards.
    const Vec2 backdropButton = middleOf(*findPicture(kBackdropButton));
    tapPicture(kEffectButton);

    stage::openCamera();
    EXPECT_EQ(countControls(), 0);
    tap(backdropButton);

    stage::closeCamera();
    // Five is the rating node plus the four pictures. The effect chosen before the camera opened
    // has to survive as well.
    EXPECT_EQ(countControls(), 5);
    EXPECT_EQ(find("cancel"), nullptr);
    EXPECT_THAT(backdropsInView(), ElementsAre(3));
    EXPECT_NE(find("par1"), nullptr);
}

}  // namespace
}  // namespace bonbon
