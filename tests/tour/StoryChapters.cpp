// From the first start to the map, and the cooking level.
#include <fmt/format.h>

#include "DataManager.h"
#include "Layers.h"
#include "game/players/CookingPlayer.h"
#include "game/players/Story.h"
#include "services/NativeEntryPoints.h"
#include "services/PingFenView.h"
#include "tour/Tour.h"

namespace bonbon {
namespace {

using enum CURRENTSCENE;

TEST_F(Tour, start) {
    // launch stores no consent, unlike launchInto, so the consent popup comes up and has to be
    // agreed to.
    launch();
    wait(1);
    snap("consent");
    tap("agree");
    wait(1);
    snap("logo");
    // Plays the part of the Java side, reporting that the splash has closed, before the loading is
    // filmed.
    callNative("ADSplashActivity", "onSplashClose");
    film("loading", 0.7f, 2);
    waitForScene(Title);
    film("title", 1.3f, 6);
    wait(8);
}

TEST_F(Tour, popups) {
    visit(Title);
    wait(8);
    tap(childTagged(node("paopao"), tourOptions.language));
    wait(0.6f);
    snap("languages");
    tap("close");
    tap("kefu");
    wait(0.6f);
    snap("authorization");
    tap("close");
    wait(0.6f);
    screens().changeScene(Map, false);
    wait(2);
    snap("map");
    tapPicture("mainbtn_set_on.png");
    wait(1);
    snap("settings");
    while (!findView<PingFenView>()) screens().changeScene(Map, false);
    wait(1);
    snap("rating");
}

TEST_F(Tour, comic) {
    visit(Comic);
    film("page", 1.5f);
    closeSpeechBox();
    hearStory();
    closeSpeechBox();
    wait(3);
}

TEST_F(Tour, dialogues) {
    const auto snapLine = [this] {
        // Waits until the line has faded in completely, or the picture would show it half
        // transparent. The null check comes first because there may be no line yet.
        ASSERT_TRUE(stepUntil([] { return findSpokenLine() && findSpokenLine()->getOpacity() == kOpaque; }));
        // The tag names the picture: a line tagged 3 is snapped as "line3".
        snap(fmt::format("line{}", findSpokenLine()->getTag()));
    };
    visit(Map);
    for (const CURRENTSCENE level : {Fishing, Volcano, MakeUp, Cooking}) {
        screens().changeScene(level, false);
        snapLine();
    }
    hearStory();
    wait(5);

    // What takes long to reach by playing.
    auto& kitchen = dynamic_cast<BaseView&>(*mainLayer().getUINode());
    for (const int line : {1, 3, 4, 5, 6, 7}) {
        // The format uses its one argument twice, so 3 gives "3_3".
        ChaHuaView::tellStory(kitchen, fmt::format("{0}_{0}", line));
        snapLine();
        // Closed before the next round, where snapLine could otherwise accept the old line that is
        // still opaque.
        closeSpeechBox();
        wait(1);
    }
    // Added by hand, which shows the failure without playing the level to a loss.
    kitchen.add<GameDefaultView>();
    wait(2);
    snap("failure");
}

TEST_F(Tour, cooking) {
    visit(Cooking);
    hearStory();
    for (int step = 1; step <= 5; ++step) {
        film("kitchen", 1.5f, 3);
        cook::dropToolOnPot(step);
        film(fmt::format("step{}", step), 1.9f);
        cook::makeStep(step);
        film("tray", 2.4f, 1);
        // The tool goes to the pot twice in each step, before makeStep and again after it.
        cook::dropToolOnPot(step);
        film("pour", 0.8f, 3);
        wait(2.5f);
    }
    film("finale", 1.2f, 20);
    hearStory();
    wait(3);
}

TEST_F(Tour, beard) {
    // Set before the visit, so that the level already finds it on entering.
    gameState().set_replay(true);
    visit(Cooking);
    cook::playAllSteps([](int /*step*/, cook::Picks ordered) {
        // Spoils the recipe by changing only the first pick, until it repeats no other pick and
        // the whole differs from the order box. Values run from 1 to 5 and wrap: with 2, 4, 5
        // ordered, 2 becomes 3 and the loop ends; with 3, 4, 5 it passes 4 and 5, which are taken,
        // and stops at 1.
        while (std::ranges::count(ordered, ordered[0]) > 1 || ordered == cook::readOrderBox()) {
            ordered[0] = ordered[0] % 5 + 1;
        }
        return ordered;
    });
    wait(8);
    film("wrong-recipe", 2, 16);
    hearStory();
    wait(2);
    snap("failure");
}

}  // namespace
}  // namespace bonbon
