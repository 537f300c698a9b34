/*
 * Plays the game from its launch through a fixed table of visits, so that a benchmark can measure
 * each by itself. The tour goes down the table in order, skips what the arguments leave out, plays
 * a visit and then tells the caller its name. Most visits change screen with goTo, which returns
 * only when the new scene has come, and then hand over to the tests' players. All of them work on
 * the one running game, so each begins where the one before it ended.
 */
#include "Tour.h"

#include <algorithm>
#include <cctype>

#include "Benchmark.h"
#include "LanguageManager.h"
#include "game/players/CookingPlayer.h"
#include "game/players/FireworksPlayer.h"
#include "game/players/FishingPlayer.h"
#include "game/players/MakeUp.h"
#include "game/players/StagePlayer.h"
#include "game/players/Story.h"
#include "game/players/VolcanoPlayer.h"
#include "io/Files.h"

namespace bench {
namespace {

using namespace bonbon;
using enum CURRENTSCENE;

constexpr float kCelebrationSeconds = 3;

void goTo(CURRENTSCENE scene) {
    GameTest::stepAfter([&] { screens().changeScene(scene, true); });
    GameTest::waitForScene(scene);
}

void start(RealGame& game) {
    game.launch();
    GameTest::wait(1);
    GameTest::tap("agree");
    GameTest::wait(2);
}

void visitTitle(RealGame&) {
    goTo(Title);
    GameTest::wait(7);
    // This list has every script in it.
    GameTest::tap(childTagged(GameTest::node("paopao"), static_cast<int>(languages().getCurrentLanguage())));
    GameTest::wait(2);
    GameTest::tap("close");
}

void visitComic(RealGame&) {
    goTo(Comic);
    closeSpeechBox();
    hearStory();
    closeSpeechBox();
    GameTest::wait(kCelebrationSeconds);
}

void visitMap(RealGame&) {
    goTo(Map);
    GameTest::wait(6);
}

// The level and its player are template arguments, so that each level becomes a plain function
// that fits Visit::play.
template <CURRENTSCENE kLevel, void (*kPlay)()>
void visitLevel(RealGame&) {
    goTo(kLevel);
    // Fireworks is played without hearing a story first.
    if (kLevel != Fireworks) hearStory();
    kPlay();
    GameTest::wait(kCelebrationSeconds);
}

// The steps are followed by a second story, besides the one that visitLevel hears before them.
void cookEverything() {
    cook::playAllSteps();
    hearStory();
}

void tryOnEverything() {
    GameTest::wait(1);
    for (const char* brush : {"yanying", "jiemao", "saihong", "meibi"}) {
        makeup::pick(brush, 3);
        makeup::paintAll(brush);
    }
    for (const char* tool : {"toufa", "tongkong", "xianglian", "yifu", "xiezi"}) {
        makeup::openList(tool);
        // Seven items from each of five lists, half a second apiece, make at least 17.5 seconds of
        // play.
        for (int number = 1; number <= 7; ++number) {
            GameTest::tap(makeup::waitForItem(number));
            GameTest::wait(0.5f);
        }
    }
}

// Coming from the make-up level, it begins with the face being saved.
void visitStage(RealGame& game) {
    goTo(Stage);
    stage::begin();
    // Reading the photo back would count against the game.
    stage::photograph(game.java(), writablePath("photo.png"));
}

// Unlike goTo, this does not wait for the scene to arrive: the next change comes a second later,
// whatever the game is doing.
void cutToEveryScreen(RealGame&) {
    for (int cut = 0; cut < kScreenCount; ++cut) {
        GameTest::stepAfter([&] { screens().changeScene(nthScreen(cut), false); });
        GameTest::wait(1);
    }
}

// The name is both what an argument must match and what the caller is told after the visit.
struct Visit {
    std::string_view name;
    void (*play)(RealGame&);
};

// Visits are played in this order, whatever the order of the arguments.
constexpr Visit kVisits[] = {
    {"start", start},
    {"title", visitTitle},
    {"comic", visitComic},
    {"map", visitMap},
    {"cooking", visitLevel<Cooking, cookEverything>},
    {"fishing", visitLevel<Fishing, angler::playToWin>},
    {"fireworks", visitLevel<Fireworks, fireworks::playToWin>},
    {"volcano", visitLevel<Volcano, volcano::playToWin>},
    {"make-up", visitLevel<MakeUp, tryOnEverything>},
    {"stage", visitStage},
    {"cuts", cutToEveryScreen},
};

// The start is always played, because it launches the game for the rest. With no arguments, or
// with nothing but a size, every visit is asked for, as all_of is true of an empty list. With
// "640x480 map", only the start and the map are played.
bool isAskedFor(const Visit& visit) {
    const auto isSize = [](std::string_view word) { return !word.empty() && std::isdigit(word.front()); };
    return visit.play == start || std::ranges::all_of(arguments(), isSize) ||
           std::ranges::count(arguments(), visit.name) > 0;
}

}  // namespace

void tour(RealGame& game, const std::function<void(std::string_view name)>& afterVisit) {
    for (const Visit& visit : kVisits) {
        if (!isAskedFor(visit)) continue;
        visit.play(game);
        afterVisit(visit.name);
        // Shows each row as soon as its visit is over, even when the output goes to a file or a
        // pipe and would be held back.
        std::fflush(stdout);
    }
}

// The remainder makes the numbers go round: 2 and 12 are both Comic. The number must not be
// negative.
CURRENTSCENE nthScreen(int number) {
    constexpr CURRENTSCENE kScreens[kScreenCount] = {Logo,    Title,     Comic,   Map,    Cooking,
                                                     Fishing, Fireworks, Volcano, MakeUp, Stage};
    return kScreens[number % kScreenCount];
}

}  // namespace bench
