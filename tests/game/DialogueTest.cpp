/*
 * Tests the stories told over a level: typing, tapping, skipping, bad keys and leaving. SetUp
 * swaps the launched comic for a Listener, and a story is started by its key, so that 3_5 tells
 * parts 3, 4 and 5. The Listener then shows whether the level is paused, whether touches reach it
 * and which words came back. The typewriter is also tested alone, on a label of its own.
 */
#include "DataManager.h"
#include "LanguageManager.h"
#include "Layers.h"
#include "core/Log.h"
#include "game/LevelFrame.h"
#include "players/Story.h"
#include "story/DuiHuaHelp.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A level that only counts its frames and touches, and keeps the words that it is sent.
class Listener : public BaseView {
public:
    // The word for a typed line is kept apart, so that words holds what the story itself sends.
    void callback(const std::string& word) override { (word == "game_duihua_over" ? typedOut : words).push_back(word); }
    // The raised count converts to true, so the touch is claimed.
    bool onTouchBegan(const Touch&) override { return ++touches; }

    std::vector<std::string> words;
    std::vector<std::string> typedOut;
    int touches = 0;
    int frames = 0;

private:
    void onRun() override {
        // Stands still while the level is paused, which is what levelRuns looks for.
        run(repeatForever(delay(0.001f), [this] { ++frames; }));
    }
};

class StoryTest : public GameTest {
protected:
    void SetUp() override {
        launchInto(CURRENTSCENE::Comic);
        mainLayer().removeAllChildren();
        level = make<Listener>();
        mainLayer().addUINode(level.get());
        step();
        takeSounds();
    }

    void tell(const std::string& key) { ChaHuaView::tellStory(*level, key); }

    bool levelRuns() {
        // Asking moves the game on by two steps.
        const int before = level->frames;
        step(2);
        return level->frames > before;
    }

    Handle<Listener> level;
};

class Typewriter : public StoryTest {
protected:
    static constexpr float kTick = 1.0f / 15;

    Label& type(const std::string& text) {
        Label& label = level->add<Node>().add<Label>(text);
        typewriter().onRun(label, true, {1, 0});
        return label;
    }
};

TEST_F(Typewriter, ShowsOneCharacterATickAndIsDoneTwoTicksAfterTheLast) {
    // The characters take one, two, three and four bytes, so a cut inside one would show.
    const Label& label = type("aé糖🍬");
    // Half a tick in, the looks fall between ticks. The fourth tick shows the last character, and
    // the sixth ends the typing.
    wait(kTick / 2);
    for (const char* shown : {"", "a", "aé", "aé糖", "aé糖🍬", "aé糖🍬"}) {
        EXPECT_EQ(label.getString(), shown);
        EXPECT_EQ(label.getOpacity(), kBusy);
        EXPECT_THAT(level->typedOut, IsEmpty());
        wait(kTick);
    }
    EXPECT_EQ(label.getOpacity(), kOpaque);
    wait(1);
    EXPECT_EQ(level->typedOut.size(), 1);
}

TEST_F(Typewriter, KeepsItsPaceThroughALongLine) {
    const Label& label = type(std::string(100, 'a'));
    // Sixty ticks give exactly sixty characters, so time lost at each tick would show.
    wait(60.5f * kTick);
    EXPECT_EQ(label.getString().size(), 60);
}

TEST_F(Typewriter, StopsWhenItsLabelIsRemoved) {
    Label& label = type("Bonbon Isle");
    wait(3 * kTick);
    label.getParent()->removeFromParent();
    wait(2);
    // The clock runs on the scene and not on the label, so it does not go away with the label by
    // itself.
    EXPECT_FALSE(scene().hasAction(DuiHuaHelp::kClockTag));
    EXPECT_THAT(level->typedOut, IsEmpty());
}

TEST(TypewriterPieces, GoByTheLeadByteAndEndWithTheText) {
    // 0x80 is taken for the lead of a two-byte piece and swallows the z. 0xE7 asks for three
    // bytes, but the text ends after two.
    EXPECT_THAT(DuiHuaHelp::parseUTF8("\x80z!\xE7\xB3"), ElementsAre("\x80z", "!", "\xE7\xB3"));
    // The start counts and the end does not, which gives characters 1 and 2.
    EXPECT_EQ(DuiHuaHelp::subUTF8("aé糖b", 1, 3), "é糖");
    EXPECT_EQ(DuiHuaHelp::subUTF8("aé糖b", 3, 1), "");
    // An end beyond the four characters gives the whole text, even with a start of 3.
    EXPECT_EQ(DuiHuaHelp::subUTF8("aé糖b", 3, 5), "aé糖b");
}

using Dialogue = StoryTest;

TEST_F(Dialogue, HoldsTheLevelUntilItsLastLineIsClosedAndThenGivesTheKeyBack) {
    tell("6_7");
    EXPECT_FALSE(levelRuns());
    EXPECT_EQ(closeSpeechBox(), 6);

    ASSERT_TRUE(stepUntil([] { return findSpokenLine() && findSpokenLine()->getOpacity() == kOpaque; }));
    EXPECT_EQ(findSpokenLine()->getString(), "Wow, look at my lovely hair! Thank you!");
    tap(windowCentre());
    tap(windowCentre());
    wait(0.3f);
    // The level is freed between 0.3 and 0.5 seconds after the tap, and until then it gets neither
    // time nor touches.
    EXPECT_THAT(level->words, IsEmpty());
    EXPECT_FALSE(levelRuns());
    EXPECT_EQ(level->touches, 0);

    wait(0.2f);
    EXPECT_THAT(level->words, ElementsAre("6_7"));
    EXPECT_TRUE(levelRuns());
    tap(windowCentre());
    EXPECT_EQ(level->touches, 1);
    // The view outlives the pause for a moment, and lets touches through meanwhile.
    EXPECT_NE(findView<ChaHuaView>(), nullptr);

    wait(0.5f);
    EXPECT_EQ(findView<ChaHuaView>(), nullptr);
    EXPECT_THAT(level->words, ElementsAre("6_7"));
}

TEST_F(Dialogue, OnlyTheSkipButtonClosesALineThatIsBeingTypedAndOnlyOnce) {
    tell("1_2");
    wait(1.1f);
    const Label& line = *findSpokenLine();
    tap(line);
    EXPECT_THAT(takeSounds(), ElementsAre("dhk_kai.mp3"));

    // Kept as a place, so that the second tap hits the same spot even when the button is going
    // away.
    const Vec2 skip = middleOf(node("skip_sprite"));
    const std::string typed = line.getString();
    tap(skip);
    tap(skip);
    wait(1);
    // Closing stops the typing where it was.
    EXPECT_EQ(line.getString(), typed);
    EXPECT_THAT(takeSounds(), ElementsAre("dhk_guan.mp3", "dhk_kai.mp3"));
    EXPECT_EQ(childrenNamed(node("dhk_root"), "skip_sprite").size(), 1);
    EXPECT_THAT(hearStory(), ElementsAre(2));
}

TEST_F(Dialogue, TheWrongCandyGrowsABeardBeforeAnyoneSpeaks) {
    tell("3_5");
    const Node& beard = childOf(node("ren", 3), "zhanghuzi");
    wait(0.4f);
    EXPECT_EQ(beard.getOpacity(), 0);
    wait(1);
    EXPECT_EQ(beard.getOpacity(), kOpaque);
    EXPECT_EQ(findSpokenLine(), nullptr);

    EXPECT_THAT(hearStory(), ElementsAre(3, 4, 5));
    EXPECT_THAT(takeSounds(), Contains("Tessendrall/huaji.mp3").Times(2));
    EXPECT_THAT(level->words, ElementsAre("3_5"));
}

TEST_F(Dialogue, TheRightCandyGrowsLovelyHairBeforeSheSpeaks) {
    tell("7_7");
    // The looks come at 0.1, 0.35 and 0.6 seconds, and each finds the next picture of the hair.
    wait(0.1f);
    for (const std::string hair : {"3.png", "2.png", "1.png"}) {
        EXPECT_TRUE(findPicture("c_lv1/nvhai/c_tfh_" + hair) && findPicture("c_lv1/nvhai/c_tfq_" + hair)) << hair;
        wait(0.25f);
    }
    EXPECT_EQ(findSpokenLine(), nullptr);
    wait(0.25f);
    EXPECT_NE(findSpokenLine(), nullptr);
}

TEST_F(Dialogue, ABadKeyIsLoggedAndNeverLeavesTheLevelPaused) {
    // Shared with the sink, which may outlive the test.
    const auto problems = std::make_shared<int>();
    setLogSink([problems](const LogLine& line) { *problems += line.kind == LogLine::Kind::Problem; });

    // No key, no second number, a range that runs backwards, words for numbers and a part that
    // cannot be told. The last key has a good first part, so its box is closed before the problem
    // comes.
    for (const std::string key : {"", "4", "7_6", "one_two", "12_12", "11_12"}) {
        SCOPED_TRACE(key);
        tell(key);
        if (key == "11_12") closeSpeechBox();
        wait(1);
        EXPECT_EQ(std::exchange(*problems, 0), 1);
        EXPECT_THAT(std::exchange(level->words, {}), ElementsAre(key));
        EXPECT_EQ(findView<ChaHuaView>(), nullptr);
        EXPECT_TRUE(levelRuns());
    }
}

TEST_F(Dialogue, BeingRemovedInTheMiddleOfALineFreesTheLevel) {
    tell("2_2");
    wait(1);
    findView<ChaHuaView>()->callback("remove");
    wait(1);
    EXPECT_EQ(findView<ChaHuaView>(), nullptr);
    EXPECT_TRUE(levelRuns());
    // A story that is removed does not give its key back as a finished one would.
    EXPECT_THAT(level->words, IsEmpty());
}

TEST_F(Dialogue, LeavingInTheMiddleOfALineLeavesNothingPaused) {
    tell("2_2");
    wait(1);
    tapPicture("mainbtn_map.png");
    waitForScene(CURRENTSCENE::Map);
    EXPECT_FALSE(mainLayer().isPaused());
    EXPECT_FALSE(scene().hasAction(DuiHuaHelp::kClockTag));

    // The map must take a touch and change the scene, which shows that it runs.
    tap(node("step", 2));
    waitForScene(CURRENTSCENE::Fishing);
}

// The box round the pixels that differ, in the window.
Rect changeBetween(const Image& before, const Image& after) {
    // Start values that the first difference replaces. With equal images the width comes out
    // negative, which the caller's check for more than 0 catches.
    Vec2 low{1e6f, 1e6f};
    Vec2 high;
    for (int row = 0; row < before.getHeight(); ++row) {
        for (int column = 0; column < before.getWidth(); ++column) {
            if (before.at(column, row) == after.at(column, row)) continue;
            const Vec2 point{static_cast<float>(column), static_cast<float>(before.getHeight() - row)};
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

TEST_F(Dialogue, ArabicAndThaiAreTypedInsideTheBubbleFromTheirOwnSide) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::Arabic, LANGUAGE_TYPE::Thai}) {
        const bool rightToLeft = language == LANGUAGE_TYPE::Arabic;
        languages().setCurrentLanguage(language);
        tell("10_10");
        ASSERT_TRUE(stepUntil(findSpokenLine));
        Label& line = *findSpokenLine();

        for (int look = 0; look < 6; ++look) {
            wait(0.65f);
            if (look == 3) shoot(rightToLeft ? "typing-arabic" : "typing-thai");
            const Image typed = headless.screenshot();
            // With no step between the two pictures, hiding the line leaves its ink as the only
            // change.
            line.setVisible(false);
            const Rect ink = changeBetween(typed, headless.screenshot());
            line.setVisible(true);

            ASSERT_GT(ink.size.width, 0);
            EXPECT_TRUE(line.covers({ink.left(), ink.bottom()}) && line.covers({ink.right(), ink.top()})) << ink;
            if (look == 0) {
                // At the first look only the start of the line is there: right of the middle in
                // Arabic, left of it in Thai.
                EXPECT_EQ(ink.centre().x > middleOf(line).x, rightToLeft);
            }
        }
        hearStory();
        wait(1);
    }
}

using FailurePopup = StoryTest;

TEST_F(FailurePopup, SwallowsTouchesAndReplaysOnceWhenItsButtonIsReady) {
    loseLevel(*level);
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"default.mp3", "doudou.mp3"}));
    wait(0.9f);
    const Node& replay = node("replay");
    tap(replay);
    wait(0.3f);
    // Close to the button but outside what it takes, so this must neither replay nor reach the
    // level.
    tap(replay.getParent()->toWindow(replay.getPosition() + Vec2{38, 38}));
    tap(Vec2{300, 20});
    EXPECT_FALSE(gameState().get_replay());
    EXPECT_EQ(level->touches, 0);
    shoot("try-again");

    tap(replay);
    // The second tap is ignored, so the click sounds once.
    tap(replay);
    EXPECT_TRUE(gameState().get_replay());
    EXPECT_THAT(takeSounds(), Contains("click_btn.mp3").Times(1));
    waitForScene(CURRENTSCENE::Comic);
    EXPECT_EQ(findView<GameDefaultView>(), nullptr);
    EXPECT_NE(find("manhua_1"), nullptr);
}

TEST_F(Dialogue, AReplaySkipsTheOpeningStoryOnce) {
    gameState().set_replay(true);
    openWithStory(*level, "8_8");
    wait(1.3f);
    // The key comes back as if the story had been told, so the level can go on as usual.
    EXPECT_THAT(level->words, ElementsAre("8_8"));
    EXPECT_FALSE(isStoryOpen());

    // The first call has used up the replay mark.
    openWithStory(*level, "8_8");
    EXPECT_THAT(hearStory(), ElementsAre(8));
}

}  // namespace
}  // namespace bonbon
