/*
 * Plays the cooking level from its start to its ending, once in every listed window size and then
 * with a wrong pick and with hasty touches. A player helper carries out the five steps and lets a
 * callback inspect the layout and alter the picks. The ending is judged by the stories heard, the
 * sounds and ads asked for, and the kitchen's record of what was ordered and chosen.
 */
#include "game/cooking/KitchenTest.h"
#include "game/cooking/SubStepView.h"
#include "game/players/Story.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;

Rect windowBox(const Node& node) {
    // Maps the node's own box through all its parents, so the result can be compared with window
    // coordinates.
    return node.getTransformToWindow().apply(Rect{{}, node.getContentSize()});
}

// The order box's pictures lie in the window, clear of the corner buttons and of the nine things to choose from.
void expectOrderBoxInTheClear(int step) {
    // Indexed by step - 1; the first two steps use the same shelf name.
    const char* const shelves[] = {"wupin_root", "wupin_root", "zhiwu_root", "qiaokeli_root", "mimipeifang_root"};
    const Node& box = GameTest::node("tishikuang_node");
    const float corner = 110 * smallScale();
    for (const int place : {1, 2, 3}) {
        const Rect icon = windowBox(childOf(box, "icon", place));
        EXPECT_GT(icon.left(), corner) << "step " << step;
        EXPECT_LT(icon.right(), windowSize().width - corner) << "step " << step;
        EXPECT_LT(icon.top(), windowSize().height) << "step " << step;
    }
    const Rect frame = windowBox(*childOf(box, "root").getChildren().front());
    for (const Node* item : GameTest::findView<SubStepView>()->child(shelves[step - 1]).getChildren()) {
        // In step 5 the part to touch is a child of the item, so its middle is tested and not the
        // item's.
        const Node& touched = step == 5 ? childOf(*item, "tangguo") : *item;
        EXPECT_FALSE(frame.contains(GameTest::middleOf(touched))) << "step " << step << ", item " << item->getTag();
    }
}

using CookingLevel = SizedGameTest;

TEST_P(CookingLevel, IsWonByPuttingInWhatTheOrderBoxShows) {
    // The seed follows from the width alone, so a given size is played with the same seed on each
    // run.
    launchInto(CURRENTSCENE::Cooking, {.seed = static_cast<unsigned>(GetParam().width)});
    // Loaded before the first step, so the layout checks run with a banner an eighth of the window
    // high.
    loadBanner(static_cast<int>(GetParam().height / 8));
    EXPECT_THAT(hearStory(), ElementsAre(2));

    cook::playAllSteps([](int step, cook::Picks ordered) {
        expectOrderBoxInTheClear(step);
        // Putting things in backwards must win too. With an order of a, b, c the third one in is
        // a, which is why the pot's third picture is compared with the front of the order.
        std::ranges::reverse(ordered);
        return ordered;
    });
    wait(2.5f);
    const Node& pot = node("fanren_dongxi");
    for (int step = 2; step <= 5; ++step) {
        const auto& last = childTagged<Sprite>(childTagged(pot, step), 3);
        EXPECT_TRUE(last.isShown());
        EXPECT_EQ(last.getFile(), floatingPicture(step, kitchen().getOrder().of(step).front()));
    }

    // Throws away what was heard while cooking, so the win sound counted below belongs to the
    // ending.
    takeSounds();
    EXPECT_THAT(hearStory(), ElementsAre(6, 7));
    const auto events = headless.takeEvents();
    for (const char* reward : {"tongguan.mp3", "showInterstitial"}) {
        EXPECT_EQ(std::ranges::count(events, reward, &platform::Event::text), 1) << reward;
    }
    EXPECT_THAT(headless.audio().getLoops(), testing::IsEmpty());
    wait(3);
    EXPECT_EQ(findView<GameDefaultView>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, CookingLevel, testing::ValuesIn(kWindowSizes));

using Cooking = KitchenTest;

TEST_F(Cooking, OneWrongIngredientLosesAndTheReplaySkipsTheOpeningStory) {
    cook::playAllSteps([](int step, cook::Picks picks) {
        // One pick out of fifteen is enough to lose.
        if (step == 3) picks[1] = unordered(picks);
        return picks;
    });
    EXPECT_THAT(hearStory(), ElementsAre(3, 4, 5));
    EXPECT_THAT(takeSounds(), testing::AllOf(Contains("default.mp3"), testing::Not(Contains("tongguan.mp3"))));

    tapReplay();
    // Three seconds without the story view show that the replay goes straight to cooking.
    EXPECT_FALSE(stepUntil([] { return findView<ChaHuaView>() != nullptr; }, 3));
    cook::playAllSteps();
    EXPECT_THAT(hearStory(), ElementsAre(6, 7));
}

TEST_F(Cooking, HastyTapsAndDropsInTheWaitsChangeNothing) {
    // Drags from all over the window to its middle, where the pot and every step's vessel stand, and taps there.
    const auto pester = [](float seconds) {
        for (int round = 0; round < static_cast<int>(seconds * 10); ++round) {
            // The columns repeat after 5 rounds and the rows after 7, so 35 rounds start from 35
            // different places.
            const Vec2 from = windowSize().at(
                {0.95f - 0.17f * static_cast<float>(round % 5), 0.1f + 0.1f * static_cast<float>(round % 7)});
            drag(from, windowCentre(), 2);
            tap(from);
        }
    };
    pester(4.5f);
    for (int step = 1; step <= 5; ++step) {
        cook::dropToolOnPot(step);
        pester(1.8f);
        cook::makeStep(step);
        pester(0.9f);
        // The first drop opened the step; this one pours its product into the pot. The wait after
        // step 5 is longer because the ending follows.
        cook::dropToolOnPot(step);
        pester(step < 5 ? 4.7f : 7.8f);
    }

    // Compares row by row, so a stray pick or a changed order in any step would show.
    EXPECT_EQ(kitchen().getChosen().rows, kitchen().getOrder().rows);
    const Texts heard = takeSounds();
    EXPECT_THAT(heard, Contains("Tessendrall/bling.mp3").Times(5));
    EXPECT_THAT(heard, Contains("ui_end.mp3").Times(4));
    EXPECT_THAT(hearStory(), ElementsAre(6, 7));
}

}  // namespace
}  // namespace bonbon
