/*
 * Plays the whole game in one run, from the consent screen through the comic and five levels to
 * the photo, and ends back on the map. Each level is played by a function that leaves it won,
 * after which the fixture checks the win sound and taps the button that leads on. State carries
 * over between the levels, so their order matters: the shoes picked in the fourth-wall of dressing
 * up reappear on the stage.
 */
#include "game/players/CookingPlayer.h"
#include "game/players/FireworksPlayer.h"
#include "game/players/FishingPlayer.h"
#include "game/players/MakeUp.h"
#include "game/players/StagePlayer.h"
#include "game/players/Story.h"
#include "game/players/VolcanoPlayer.h"
#include "io/Files.h"
#include "services/NativeEntryPoints.h"
#include "services/PingFenView.h"
#include "story/SaveFaceView.h"

namespace bonbon {
namespace {

using enum CURRENTSCENE;
using testing::Contains;
using testing::ElementsAre;

// One child's afternoon, by touch alone.
class Journey : public GameTest {
protected:
    void agreeAndStart() {
        tap("agree");
        wait(1);
        ASSERT_THAT(takeJavaCalls(), Contains("showSplash"));
        // The test answers in place of the Java side: the title follows once the splash screen is
        // reported closed.
        callNative("ADSplashActivity", "onSplashClose");
        waitForScene(Title);
        // The button fades in, so the tap waits until it is fully opaque.
        ASSERT_TRUE(stepUntil([] { return node("kaishi").getOpacity() == kOpaque; }));
        tap("kaishi");
        waitForScene(Comic);
    }

    void chooseOnMap(int building, CURRENTSCENE level) {
        waitForScene(Map);
        // The prompt lies over the map on some visits and would take the tap meant for the
        // building, so it is dismissed and counted first.
        if (const auto* prompt = findView<PingFenView>()) {
            ++ratingPrompts;
            tap(prompt->child("quxiao"));
            wait(1);
        }
        tap(node("step", building));
        waitForScene(level);
    }

    void celebrateAndGoOn() {
        wait(1);
        ASSERT_THAT(takeSounds(), Contains("tongguan.mp3"));
        tapPicture("mainbtn_next.png");
    }

    int ratingPrompts = 0;
};

void readComic() {
    closeSpeechBox();
    hearStory();
    closeSpeechBox();
}

void cookToOrder() {
    hearStory();
    cook::playAllSteps();
    EXPECT_THAT(hearStory(), ElementsAre(6, 7));
}

void goFishing() {
    hearStory();
    angler::playToWin();
}

void calmVolcano() {
    hearStory();
    volcano::playToWin();
}

void dressUp() {
    makeup::begin();
    // A brush counts only after it has painted, so each of these four needs a stroke as well as a
    // colour. The five tools below are done as soon as an item is picked.
    for (const char* brush : {"jiemao", "yanying", "saihong", "meibi"}) {
        makeup::pick(brush, 2);
        makeup::paintAll(brush);
    }
    for (const char* tool : {"toufa", "tongkong", "xianglian", "yifu", "xiezi"}) makeup::pick(tool, 3);
    GameTest::wait(1);
    GameTest::tap("btn_ok");
}

TEST_F(Journey, LeadsFromTheFirstStartThroughEveryLevelToTheSavedPhoto) {
    launch();
    ASSERT_NO_FATAL_FAILURE(agreeAndStart());
    readComic();
    ASSERT_NO_FATAL_FAILURE(celebrateAndGoOn());

    const std::pair<CURRENTSCENE, void (*)()> levels[] = {{Cooking, cookToOrder},
                                                          {Fishing, goFishing},
                                                          {Fireworks, fireworks::playToWin},
                                                          {Volcano, calmVolcano},
                                                          {MakeUp, dressUp}};
    for (int building = 1; const auto& [level, play] : levels) {
        SCOPED_TRACE(testing::Message() << "building " << building);
        // The helpers stop only themselves when an ASSERT fails; this wrapper stops the test too,
        // so that no level is played in the wrong scene.
        ASSERT_NO_FATAL_FAILURE(chooseOnMap(building++, level));
        play();
        ASSERT_NO_FATAL_FAILURE(celebrateAndGoOn());
    }
    // The map asks on every third visit, and there have been five so far, so one prompt is due.
    // The sixth visit comes after this check.
    EXPECT_EQ(ratingPrompts, 1);

    stage::begin();
    // Number 3 is the pair of shoes that dressUp picked.
    EXPECT_TRUE(findPicture(SaveFaceView::partPicture("c_xie", 3))) << "she has left her shoes behind";
    const Image photo = stage::takePhoto(headless.java(), writablePath("photo.png"));
    EXPECT_EQ(photo.getPointSize(), windowSize());
    EXPECT_THAT(takeJavaCalls(), Contains("savePrintScreen").Times(1));

    tapPicture("mainbtn_next.png");
    waitForScene(Map);
}

}  // namespace
}  // namespace bonbon
