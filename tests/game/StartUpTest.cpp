/*
 * Checks the path from launch to the title: consent, logo, splash and the choice of language.
 * Settings and the prepared Java answers are put in place before launch, because start-up reads
 * them. The tests then look at which view is present, what was asked of the Java side and what was
 * saved.
 */
#include "ButtonLayer.h"
#include "LanguageManager.h"
#include "LoadingView.h"
#include "LogoView.h"
#include "SoundManager.h"
#include "io/Settings.h"
#include "services/NativeEntryPoints.h"
#include "services/YinSiView.h"
#include "support/GameTest.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;

using StartUp = GameTest;

TEST_F(StartUp, WaitsForConsentAndOnlyAgreeingGoesOn) {
    launch();
    headless.takeEvents();
    // A tap beside the buttons must do nothing, so the list below has just one call for each of
    // the three buttons.
    tap(Vec2{5, 5});
    for (const char* button : {"yinsi_lianjie", "yinsi_ertong_lianjie", "disagree"}) tap(button);
    EXPECT_THAT(takeJavaCalls(), ElementsAre("onYinSiZhengCe", "onYinSiZhengCeErTong", "onExit"));
    EXPECT_FALSE(YinSiView::hasAgreed());
    EXPECT_FALSE(buttonLayer().isVisible());

    // A policy page sends the game to the background, and it asks afresh when it is back.
    const Handle<Node> first = mainLayer().getUINode();
    app.onBackground();
    app.onForeground();
    step();
    EXPECT_FALSE(first);
    EXPECT_EQ(mainLayer().getChildCount(), 1);

    tap("agree");
    EXPECT_TRUE(YinSiView::hasAgreed());
    EXPECT_TRUE(findView<LogoView>());
    EXPECT_FALSE(findView<YinSiView>());
    // Agreeing leads to the logo directly, without the loading cover of an ordinary change.
    EXPECT_FALSE(findView<LoadingView>());
}

TEST_F(StartUp, WithConsentTheLogoWaitsInSilenceForTheEndOfTheSplash) {
    settings().setBool("yinsi_agree", true);
    launch();
    EXPECT_TRUE(findView<LogoView>());
    headless.takeEvents();
    // The splash is not requested within the first 29 steps, just under half a second. In the 5 s
    // after that it is requested once, and the logo then waits without music until the callback
    // arrives.
    step(29);
    EXPECT_THAT(takeJavaCalls(), ElementsAre());
    wait(5);
    EXPECT_THAT(takeJavaCalls(), ElementsAre("showSplash"));
    EXPECT_EQ(headless.audio().getMusic(), "");

    callNative("ADSplashActivity", "onSplashClose");
    waitForScene(CURRENTSCENE::Title);
    EXPECT_EQ(headless.audio().getMusic(), "sound/bg.mp3");

    // A repeated callback must not start another change, which would bring the loading cover back.
    callNative("ADSplashActivity", "onSplashClose");
    wait(1);
    EXPECT_FALSE(findView<LoadingView>());
}

TEST_F(StartUp, SavedSettingsApplyWithoutAskingTheSystem) {
    settings().setInt("language", 5);
    settings().setBool("sound_flag", false);
    launch();
    EXPECT_EQ(languages().getCurrentLanguage(), LANGUAGE_TYPE::Spanish);
    EXPECT_EQ(textOf("consent_yes"), "Aceptar");
    // An unknown text id gives an empty string and no failure.
    EXPECT_EQ(textOf("no such id"), "");
    EXPECT_FALSE(sounds().getSoundFlag());
    EXPECT_THAT(takeJavaCalls(), testing::Not(Contains("getLanguage")));
}

// One start-up: the saved language number, what the Java side answers (nullopt for no answer), the
// text expected on the agree button and the number saved at the end. A saved 0 means that the
// system is asked.
struct LanguageCase {
    int saved;
    std::optional<std::string> systemAnswer;
    const char* agreeButton;
    int savedAfterwards;
};

class FirstLanguage : public GameTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(FirstLanguage, IsTheSystemsOrElseEnglish) {
    settings().setInt("language", GetParam().saved);
    headless.java().setAnswer("getLanguage", GetParam().systemAnswer);
    launch();
    EXPECT_EQ(textOf("consent_yes"), GetParam().agreeButton);
    EXPECT_EQ(settings().getInt("language"), GetParam().savedAfterwards);
}

// The answer 9 is taken over and saved. The answers 0, a number too long for 64 bits and none at
// all give English and leave the 0 in place. A saved 14 is kept and shows English, although the
// system would have answered 9.
INSTANTIATE_TEST_SUITE_P(Answers, FirstLanguage,
                         testing::Values(LanguageCase{0, "9", "Accepter", 9}, LanguageCase{0, "0", "Agree", 0},
                                         LanguageCase{0, "99999999999999999999", "Agree", 0},
                                         LanguageCase{0, std::nullopt, "Agree", 0},
                                         LanguageCase{14, "9", "Agree", 14}));

}  // namespace
}  // namespace bonbon
