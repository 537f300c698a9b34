/*
 * Runs the game headless and checks what scene changes, the corner buttons and the sound manager
 * do over time. A test launches into a scene, moves time on with step or wait, acts through taps
 * or direct manager calls, and then reads the layers, the Java calls or the sounds. Taking the
 * recorded calls or sounds also empties the record, so what came before the action has to be
 * discarded first. Sixty steps make one second, and many checks sit one step before and one step
 * after a change.
 */
#include "ButtonLayer.h"
#include "LoadingView.h"
#include "SoundManager.h"
#include "io/Settings.h"
#include "kit/HeadManager.h"
#include "services/NativeEntryPoints.h"
#include "services/SDKManager.h"
#include "story/ParManager.h"
#include "support/GameTest.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class SceneChange : public GameTest {
protected:
    // Empties the record before the change and waits until the new scene has arrived, so the
    // result holds the calls of this one change in the order they were made.
    Texts callsOfAChangeTo(CURRENTSCENE next) {
        headless.takeEvents();
        screens().changeScene(next, true);
        waitForScene(next);
        return takeJavaCalls();
    }
};

TEST_F(SceneChange, KeepsItsTimeline) {
    launchInto(CURRENTSCENE::Map);
    wait(1);
    // The loop, the popup and the map screen are witnesses: all three must vanish on the 36th
    // step, when the cover hides the old screen.
    sounds().playLoopEffect("lizilingling.mp3");
    uiLayer().add<Node>().setName("popup");
    const Node* map = mainLayer().getUINode();
    screens().changeScene(CURRENTSCENE::Comic, true);

    step(35);
    EXPECT_EQ(mainLayer().getUINode(), map);
    step();  // 0.6 s
    EXPECT_EQ(mainLayer().getChildCount(), 0);
    EXPECT_FALSE(find("popup"));
    EXPECT_THAT(headless.audio().getLoops(), ElementsAre());
    step(47);
    EXPECT_EQ(mainLayer().getUINode(), nullptr);
    // Step 84 (36 + 48) builds the new screen. Between 0.6 s and 1.4 s the main layer is empty, so
    // code that runs then must cope with a null UI node.
    step();  // 1.4 s
    EXPECT_NE(mainLayer().getUINode(), nullptr);

    tapPicture("mainbtn_next.png");
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::Comic) << "the cover swallows touches";
    step(99);
    EXPECT_TRUE(findView<LoadingView>());
    step();  // 3.1 s
    EXPECT_FALSE(findView<LoadingView>());
}

TEST_F(SceneChange, ASecondChangeTakesOverFromTheFirst) {
    launchInto(CURRENTSCENE::Map);
    screens().changeScene(CURRENTSCENE::Comic, true);
    // One second lies between the clearing at 0.6 s and the building at 1.4 s, so the first change
    // is interrupted while no screen exists. A single child at the end proves that the comic was
    // not built beside the title.
    wait(1);
    screens().changeScene(CURRENTSCENE::Title, true);
    waitForScene(CURRENTSCENE::Title);
    EXPECT_EQ(mainLayer().getChildCount(), 1);
}

TEST_F(SceneChange, HintsThatTheOldScreenAddsBehindTheCoverGoWithIt) {
    launchInto(CURRENTSCENE::Map);
    screens().changeScene(CURRENTSCENE::Comic, true);
    // At 0.5 s the old screen is still alive, a tenth of a second before it is cleared. Hints live
    // in the effect layer and not in the screen, so removing the screen alone would leave them
    // behind.
    wait(0.5f);
    hands().addClickHead(node("step", 1));
    hands().addClickHeads(node("step", 2));
    particles().addGuideTiShi(node("step", 3));
    waitForScene(CURRENTSCENE::Comic);
    EXPECT_EQ(effectLayer().getChildCount(), 0);
}

TEST_F(SceneChange, AsksForAdsInOrder) {
    launchInto(CURRENTSCENE::Map);
    wait(1);
    EXPECT_THAT(callsOfAChangeTo(CURRENTSCENE::Title), ElementsAre("hideBanner", "onAllInit"));
    // The second visit to the title repeats the banner call but not onAllInit.
    EXPECT_THAT(callsOfAChangeTo(CURRENTSCENE::Title), ElementsAre("hideBanner"));

    // Until this callback reports a loaded interstitial, a change asks for none. Afterwards the
    // two kinds take turns: Volcano gets showInterstitial, Cooking showATInterstitial and Fishing
    // showInterstitial again.
    callNative("ADATInterstialManager", "onInterstitialSuccess");
    EXPECT_THAT(callsOfAChangeTo(CURRENTSCENE::Volcano),
                ElementsAre("hideBanner", "showInterstitial", "showBanner", "showBanner"));
    EXPECT_THAT(callsOfAChangeTo(CURRENTSCENE::Cooking), Contains("showATInterstitial"));
    EXPECT_THAT(callsOfAChangeTo(CURRENTSCENE::Fishing), Contains("showInterstitial"));
}

TEST_F(SceneChange, TheBannerLiftsTheScreenOnlyWhileWantedAndLoaded) {
    launchInto(CURRENTSCENE::Fishing);
    // The main layer moves up when banner_bg is visible and down when it is not. Flipping the sign
    // in the second case makes a shift of 90 read as 90 either way.
    const auto lift = [] { return node("banner_bg").isVisible() ? mainLayer().getY() : -mainLayer().getY(); };
    EXPECT_EQ(lift(), 0);
    loadBanner(90);
    EXPECT_EQ(lift(), 90);

    sdk().hideBanner();
    loadBanner(90);
    sdk().showBanner();
    EXPECT_EQ(lift(), 0) << "a banner that loaded while unwanted needs a second request";
    sdk().showBanner();
    EXPECT_EQ(lift(), 90);
}

TEST_F(SceneChange, AClosedBannerStaysAwayForAMinute) {
    launchInto(CURRENTSCENE::Fishing);
    loadBanner();
    callNative("ADBannerManager", "onBannerClose");
    EXPECT_EQ(mainLayer().getY(), 0);
    wait(55);
    EXPECT_THAT(callsOfAChangeTo(CURRENTSCENE::Fishing), Not(Contains("showBanner")));
    // The change above takes time as well, which is why 55 s and 1 s are enough to get past the
    // minute.
    wait(1);
    EXPECT_THAT(callsOfAChangeTo(CURRENTSCENE::Fishing), Contains("showBanner"));
}

class Buttons : public GameTest {
protected:
    static void openFan() {
        tapPicture("mainbtn_set_on.png");
        wait(0.5f);
    }
};

TEST_F(Buttons, TheFanSwitchesSoundAndClosesOnATapElsewhere) {
    launchInto(CURRENTSCENE::Map);
    wait(1);
    EXPECT_FALSE(findPicture("mainbtn_map.png") || findPicture("mainbtn_next.png") || findPicture("mainbtn_home.png"));

    openFan();
    tapPicture("mainbtn_music_on.png");
    EXPECT_EQ(headless.audio().getMusicVolume(), 0);
    EXPECT_FALSE(settings().getBool("sound_flag", true));
    headless.takeEvents();
    // The sound is off by now, so this tap must leave no click in the record. The button's picture
    // follows the switch, hence music_off in the next tap.
    tapPicture("mainbtn_common.png");
    EXPECT_THAT(takeSounds(), ElementsAre());
    tapPicture("mainbtn_music_off.png");
    EXPECT_EQ(headless.audio().getMusicVolume(), 1);

    tap(node("step", 1));
    // Three seconds are enough for a scene change to show itself if the tap had reached the step
    // under the fan.
    wait(3);
    EXPECT_FALSE(findPicture("mainbtn_home.png"));
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::Map) << "the closing tap goes no further";
}

TEST_F(Buttons, LeadToTheMapAndHome) {
    launchInto(CURRENTSCENE::Comic);
    wait(1);
    tapPicture("mainbtn_next.png");
    waitForScene(CURRENTSCENE::Map);
    openFan();
    tapPicture("mainbtn_home.png");
    waitForScene(CURRENTSCENE::Title);
    EXPECT_FALSE(buttonLayer().isVisible());
}

TEST_F(Buttons, ASettingsButtonRemainsHoweverHastyTheTaps) {
    launchInto(CURRENTSCENE::Map);
    wait(1);
    // The point is kept because the picture found here is swapped for another while the fan is
    // open, so a lookup by name could fail between taps.
    const Vec2 corner = middleOf(*findPicture("mainbtn_set_on.png"));
    for (int gap = 0; gap < 30; ++gap) {
        for (int taps = 0; taps < 3; ++taps) {
            tap(corner);
            step(gap);
        }
        wait(0.6f);
        // Exactly one of the two pictures must be there: the inequality fails when both are
        // missing and also when both are shown.
        ASSERT_NE(findPicture("mainbtn_set_on.png") == nullptr, findPicture("mainbtn_set_off.png") == nullptr) << gap;
        if (screens().getCurrentScene() != CURRENTSCENE::Map) FAIL() << "a tap on the corner went home, gap " << gap;
    }
}

using Sound = GameTest;

TEST_F(Sound, TimedEffectsShareOneWindowAndLoopsStopOneAtATime) {
    launchInto(CURRENTSCENE::Logo);
    // The window runs from 0 to 0.3 s. The request at 0.1 s is dropped although it names another
    // file, and the one at 0.35 s plays, which shows that a dropped request does not extend the
    // window to 0.4 s.
    sounds().playTimeEffect("unuse.mp3", 0.3f);
    wait(0.1f);
    sounds().playTimeEffect("jiaoju.mp3", 0.3f);
    wait(0.25f);
    sounds().playTimeEffect("shua.mp3", 0.3f);
    EXPECT_THAT(takeSounds(), ElementsAre("unuse.mp3", "shua.mp3"));

    // Starting the same file three times gives three loops, and stopping it by name ends one of
    // them, which leaves two. Only stopSound clears the rest.
    for (int times = 0; times < 3; ++times) sounds().playLoopEffect("lizilingling.mp3");
    sounds().stopLoopEffect("lizilingling.mp3");
    EXPECT_EQ(headless.audio().getLoops().size(), 2u);
    sounds().stopSound();
    sounds().playBgSoundAD();
    EXPECT_THAT(headless.audio().getLoops(), ElementsAre());
    EXPECT_EQ(headless.audio().getMusicVolume(), 0) << "the end of a video must not undo the switch";
}

}  // namespace
}  // namespace bonbon
