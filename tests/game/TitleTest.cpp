/*
 * Checks the title screen: the timed show of name, friends and start button, the start button
 * itself, the fit into several window sizes, and the language popup. The show runs on its own
 * after launch, so the tests wait for a state such as startIsReady or for a fixed time and then
 * act. Each call to takeSounds covers just the time since the last one, which ties sounds to their
 * part of the show. The language tests build on the same fixture and also read the saved number.
 */
#include <fmt/format.h>

#include "HomeView.h"
#include "LanguageManager.h"
#include "LanguageView.h"
#include "io/Settings.h"
#include "support/GameTest.h"
#include "ui/Label.h"
#include "ui/LoadingBar.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The start button fades in while it flies, and full opacity marks the moment from which it takes
// a press.
bool startIsReady() {
    return GameTest::node("kaishi").getOpacity() == kOpaque;
}

// Transforms the node's own rectangle, so the scale and position of its parents are included.
Rect boxInWindow(const Node& node) {
    return node.getTransformToWindow().apply(Rect{{}, node.getContentSize()});
}

class Title : public GameTest {
protected:
    void SetUp() override { launchInto(CURRENTSCENE::Title); }
};

TEST_F(Title, TheShowKeepsItsTimes) {
    const auto& name = node<LoadingBar>("biaoti");
    wait(2.95f);
    EXPECT_EQ(name.getPercent(), 0);
    EXPECT_THAT(takeSounds(), IsEmpty());

    ASSERT_TRUE(stepUntil([&] { return name.getPercent() == 50; }, 1));
    // With the bar half full, the sparks have to be above the middle of the name.
    EXPECT_NEAR(node("node_par").getWindowPosition().x, middleOf(name).x, 0.01f);
    EXPECT_THAT(takeSounds(), ElementsAre("biaoti.mp3"));
    // The bar gains one percent a step: 50 steps take it from 50 to 100. One step before the end
    // nothing else may be visible yet.
    step(49);
    EXPECT_FALSE(node("kaishi").isVisible() || node("ren1").isVisible() || node("ren2").isVisible());

    step();
    EXPECT_EQ(name.getPercent(), 100);
    EXPECT_THAT(takeSounds(), ElementsAre("chuxian.mp3", "Tessendrall/huoshan.mp3"));
    // The button starts its flight from the place of par_pos.
    EXPECT_LT((node("kaishi").getWindowPosition() - node("par_pos").getWindowPosition()).length(), 0.01f);
    wait(1.7f);
    // The button lands between 1.7 and 1.75 s after the bar is full.
    EXPECT_FALSE(startIsReady());
    EXPECT_THAT(takeSounds(), ElementsAre("daojuchuxian.mp3", "daojuchuxian.mp3"));
    wait(0.05f);
    EXPECT_TRUE(startIsReady());
    wait(10);
    EXPECT_THAT(takeSounds(), ElementsAre("doudou.mp3", "doudou.mp3"));
    EXPECT_EQ(find("par"), nullptr);
}

TEST_F(Title, TheStartButtonWorksOnceAndOnlyWhenItHasLanded) {
    wait(5.8f);
    takeSounds();
    tap("kaishi");
    EXPECT_THAT(takeSounds(), IsEmpty());

    ASSERT_TRUE(stepUntil(startIsReady));
    takeSounds();
    // Two presses follow each other, the first released far from the button. They must give one
    // start sound and one change, which comes between 1.4 and 1.5 s later.
    drag(middleOf(node("kaishi")), {300, 700}, 1);
    tap("kaishi");
    wait(1.4f);
    EXPECT_THAT(takeSounds(), ElementsAre("kaishi.mp3"));
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::Title);
    wait(0.1f);
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::Comic);
}

TEST_F(Title, OnlyTheFirstVisitStartsTheJavaSide) {
    EXPECT_THAT(takeJavaCalls(), Contains("onAllInit").Times(1));
    screens().changeScene(CURRENTSCENE::Title, false);
    EXPECT_THAT(takeJavaCalls(), Contains("onAllInit").Times(0));
}

class TitleInWindow : public SizedGameTest {};
INSTANTIATE_TEST_SUITE_P(Windows, TitleInWindow, testing::ValuesIn(kWindowSizes));

TEST_P(TitleInWindow, TheFriendsComeFromOutsideAndEverythingEndsInside) {
    launchInto(CURRENTSCENE::Title);
    const Rect window{{}, windowSize()};
    // The place is read while the girl is still hidden and before her flight begins, so it is the
    // place where she has to end.
    const float girlsPlace = node("ren1").getX();
    ASSERT_TRUE(stepUntil([] { return node("ren1").isVisible(); }));
    // The right edge of one friend and the left edge of the other are compared, so both have to be
    // outside completely when they appear.
    EXPECT_LT(boxInWindow(node("ren1")).right(), 0);
    EXPECT_GT(boxInWindow(node("ren2")).left(), window.right());

    wait(4);
    EXPECT_NEAR(node("ren1").getX(), girlsPlace, 0.01f);
    for (const char* name : {"ren1", "ren2", "biaoti", "kaishi"}) {
        const Rect box = boxInWindow(node(name));
        // Two opposite corners are enough, since the box is parallel to the window.
        EXPECT_TRUE(window.contains(box.origin) && window.contains({box.right(), box.top()})) << name << box;
    }
}

class LanguageChoice : public Title {
protected:
    // Bubble pictures and list entries both carry the language's number, the picture in its file
    // name and the entry in its tag.
    static void tapBubble(LANGUAGE_TYPE shown) {
        tapPicture(fmt::format("language/bubble_{}.png", static_cast<int>(shown)));
    }
    static Node& entry(LANGUAGE_TYPE language) { return node("language", static_cast<int>(language)); }
    static Label& nameOn(LANGUAGE_TYPE language) {
        return required<Label>(entry(language).getChildren().at(0), "name");
    }
};

TEST_F(LanguageChoice, AChoiceIsSavedAndShownOnANewTitleScreen) {
    const Handle<HomeView> oldTitle = findView<HomeView>();
    tapBubble(LANGUAGE_TYPE::English);
    // Releasing the finger in the corner still chooses the entry that was pressed.
    drag(middleOf(entry(LANGUAGE_TYPE::German)), {5, 5});
    EXPECT_THAT(takeSounds(), ElementsAre("doudou.mp3", "doudou.mp3"));
    EXPECT_EQ(settings().getInt("language"), 13);

    waitForScene(CURRENTSCENE::Title);
    // The title is built anew, because texts already on the screen are in the old language. The
    // empty handle proves that the old one is gone.
    EXPECT_FALSE(oldTitle);
    EXPECT_EQ(findView<LanguageView>(), nullptr);
    EXPECT_EQ(findPicture("language/bubble_2.png"), nullptr);
    tapBubble(LANGUAGE_TYPE::German);
    EXPECT_EQ(nameOn(LANGUAGE_TYPE::System).getString(), "Automatisch");
}

TEST_F(LanguageChoice, EveryNameHasItsGlyphsAndFitsItsEntry) {
    tapBubble(LANGUAGE_TYPE::English);
    // The range includes both ends, since 0 is the automatic entry and the languages start at 1.
    for (int number = 0; number <= LanguageManager::kLanguageCount; ++number) {
        const Label& name = nameOn(static_cast<LANGUAGE_TYPE>(number));
        EXPECT_FALSE(name.getString().empty() || name.hasMissingGlyphs() || name.overflows()) << number;
    }
}

TEST_F(LanguageChoice, TheAutomaticEntrySavesTheSystemsAnswerAndNoOtherNumber) {
    headless.java().setAnswer("getLanguage", "9");
    tapBubble(LANGUAGE_TYPE::English);
    tap(entry(LANGUAGE_TYPE::System));
    // The number the system answered is saved, not the 0 of the automatic entry.
    EXPECT_EQ(settings().getInt("language"), 9);

    // These answers name no language. Each time the system is asked once, and then French, number
    // 9, stays in use.
    for (const char* answer : {"0", "14", "-2", "French"}) {
        headless.java().setAnswer("getLanguage", answer);
        takeJavaCalls();
        languages().setCurrentLanguage(LANGUAGE_TYPE::System);
        EXPECT_EQ(languages().getCurrentLanguage(), LANGUAGE_TYPE::French) << answer;
        EXPECT_THAT(takeJavaCalls(), ElementsAre("getLanguage")) << answer;
    }
    EXPECT_EQ(settings().getInt("language"), 9);
}

TEST_F(LanguageChoice, ThePopupOpensOnlyOnATapAndShieldsTheTitleUntilItIsClosed) {
    ASSERT_TRUE(stepUntil(startIsReady));
    wait(2);
    drag(middleOf(childTagged(node("paopao"), 2)), windowCentre());
    EXPECT_EQ(findView<LanguageView>(), nullptr);

    tapBubble(LANGUAGE_TYPE::English);
    takeSounds();
    // The point is 30 above the button's lower edge, half way across. The button is ready, so
    // without the popup this tap would play its sound and start the game.
    tap(node("kaishi").toWindow({node("kaishi").getWidth() / 2, 30}));
    tap("close");
    EXPECT_EQ(findView<LanguageView>(), nullptr);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_EQ(languages().getCurrentLanguage(), LANGUAGE_TYPE::English);
}

}  // namespace
}  // namespace bonbon
