/*
 * Plays two comics at each window size and checks their timing, sounds and fit. The one with the
 * pictures is read once by closing its speech boxes and once by skipping them, and must reach its
 * celebration both ways. The one before the fireworks runs under a small level that records the
 * word it gets at the end.
 */
#include <fmt/core.h>

#include "LanguageManager.h"
#include "Layers.h"
#include "game/fireworks/BRELKAMOLiHuaGuoChangView.h"
#include "players/Story.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Tests the node's lower left and upper right corners after their conversion to the window, so
// scale and parents count.
bool isInWindow(const Node& node) {
    const Rect window{{}, windowSize()};
    return window.contains(node.toWindow({})) && window.contains(node.toWindow(node.getContentSize().at({1, 1})));
}

class Comic : public SizedGameTest {
protected:
    void shootAs(const std::string& name) { shoot(fmt::format("{}-{}", name, GetParam().width)); }
};
INSTANTIATE_TEST_SUITE_P(Windows, Comic, testing::ValuesIn(kWindowSizes));

TEST_P(Comic, IsReadToItsCelebrationAndLeftByTheArrow) {
    launchInto(CURRENTSCENE::Comic);
    wait(1.1f);
    // Drops the sounds of the launch, so that the list further down is the comic's own.
    takeSounds();
    tap(windowCentre());
    EXPECT_FALSE(node("manhua_1").isShown());
    wait(0.7f);
    EXPECT_TRUE(node("manhua_1").isShown());
    EXPECT_FALSE(node("manhua_2").isShown());
    EXPECT_EQ(findSpokenLine(), nullptr);

    wait(1.3f);
    tap(windowCentre());  // too early to close anything
    wait(3);
    ASSERT_NE(findSpokenLine(), nullptr);
    EXPECT_EQ(findSpokenLine()->getString(), "Today is the big Candy Festival on Bonbon Isle!");
    EXPECT_EQ(closeSpeechBox(), 1);

    ASSERT_TRUE(stepUntil(isStoryOpen));
    // Taken at the moment the story opens, for the comparison five seconds later: the picture has
    // to stand still while the story is open.
    const Vec2 pausedAt = node("manhua_2").getPosition();
    const float pausedTurn = node("manhua_2").getRotation();
    EXPECT_THAT(hearStory(), ElementsAre(1));
    wait(5);
    EXPECT_EQ(node("manhua_2").getPosition(), pausedAt);
    EXPECT_EQ(node("manhua_2").getRotation(), pausedTurn);
    EXPECT_TRUE(isInWindow(node("manhua_1")) && isInWindow(node("manhua_2")));
    EXPECT_TRUE(isInWindow(*findSpokenLine()->getParent()));
    EXPECT_EQ(findSpokenLine()->getString(), textOf("2_2"));
    shootAs("comic");

    EXPECT_EQ(closeSpeechBox(), 2);
    tap(windowCentre());
    wait(1);
    EXPECT_THAT(takeSounds(),
                ElementsAre("dakai_xuanzhuan.mp3", "dhk_kai.mp3", "dhk_guan.mp3", "dakai_xuanzhuan.mp3", "dhk_kai.mp3",
                            "dhk_guan.mp3", "dhk_kai.mp3", "dhk_guan.mp3", "tongguan.mp3"));

    tapPicture("mainbtn_next.png");
    waitForScene(CURRENTSCENE::Map);
}

TEST_P(Comic, IsSkippedToItsCelebration) {
    launchInto(CURRENTSCENE::Comic);
    for (int line = 0; line < 3; ++line) {
        ASSERT_TRUE(stepUntil(findSpokenLine));
        wait(1.1f);
        const Label& words = *findSpokenLine();
        // The line is still being typed, so it is the skip button and not a finished line that is
        // tested.
        ASSERT_EQ(words.getOpacity(), kBusy);
        const Node& skip = childOf(*words.getParent()->getParent(), "skip_sprite");
        EXPECT_TRUE(isInWindow(skip));
        tap(skip);
        // The second tap must not use up the next line too.
        tap(skip);
        wait(0.6f);
    }
    wait(5);
    EXPECT_EQ(findSpokenLine(), nullptr);
    EXPECT_THAT(takeSounds(), Contains("tongguan.mp3").Times(1));
}

TEST_P(Comic, BeforeTheFireworksTheGirlAndTheCannonRiseAndTheLevelHearsOfTheEnd) {
    struct Level : BaseView {
        void callback(const std::string& word) override { words.push_back(word); }
        Texts words;
    };
    launchInto(CURRENTSCENE::Comic);
    // The launched comic makes room, so that the spoken line found later belongs to the new one.
    mainLayer().removeAllChildren();
    Level& level = mainLayer().add<Level>();
    const auto& comic = level.add<BRELKAMOLiHuaGuoChangView>();
    const Node* figures[] = {comic.child("ren").getChildren()[0], comic.child("pao").getChildren()[0]};
    wait(1.1f);
    // The upper edge is below the window, so nothing of the figure shows yet.
    for (const Node* figure : figures) EXPECT_LT(figure->toWindow(figure->getContentSize().at({0, 1})).y, 0);
    wait(6);
    for (const Node* figure : figures) EXPECT_TRUE(isInWindow(*figure));
    EXPECT_EQ(findSpokenLine()->getString(), textOf("0_1_9"));
    EXPECT_THAT(level.words, IsEmpty());
    shootAs("fireworks-comic");

    // The level hears the word only after the box is closed.
    EXPECT_EQ(closeSpeechBox(), 9);
    EXPECT_THAT(level.words, ElementsAre("guochang_end"));
}

}  // namespace
}  // namespace bonbon
