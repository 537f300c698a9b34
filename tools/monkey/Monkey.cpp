/*
 * Plays the game at random through the remote and checks now and then that it can still be
 * finished and brought back to the map. play alternates wild stretches by romp, each in a newly
 * drawn mood, with proofs that calmly works through against a deadline in game time. Moves come
 * from the lessons or from chance, and make turns them into finger events. All of them read the
 * mood set last, so romp and calmly each set it before their first move. A proof that runs out of
 * time throws a Fault that lists the views on screen.
 */
#include "monkey/Monkey.h"

#include <algorithm>

#include "ButtonLayer.h"
#include "Layers.h"
#include "ScreenManager.h"
#include "io/Files.h"
#include "services/NativeEntryPoints.h"

namespace monkey {
namespace {

using namespace bonbon;

constexpr std::string_view kMapButton = "mainbtn_map.png";
constexpr std::string_view kNextButton = "mainbtn_next.png";
// Serves two ends: aimlessMove picks from it when it wanders off, and leavesScreen uses it to keep
// other random touches from doing so.
constexpr std::string_view kWaysOut[] = {kMapButton, kNextButton, "mainbtn_home.png"};

// Game time. Both are many times what the calm monkey needs.
constexpr float kSecondsToEnd = 3600;
constexpr float kSecondsToMap = 600;

bool isShowing(std::string_view view) {
    return !called(shownViews(), view).empty();
}

bool leavesScreen(Vec2 point) {
    return std::ranges::any_of(kWaysOut, [&](std::string_view button) {
        const Nodes found = called(shownUnder(buttonLayer()), button);
        return !found.empty() && found.front()->covers(point);
    });
}

}  // namespace

void Monkey::play(long events) {
    // The first map, to which all later ones are compared, has only the start behind it.
    romp(dice.between(0, 40));
    proveThatTheMapIsReached();

    while (remote.getEventCount() < events) {
        // A stretch is 20 to 500 events long but is not sent past the limit: at 900 of 1000, a
        // draw of 300 still stops at 1000.
        romp(std::min(events, remote.getEventCount() + dice.between(20, 500)));
        if (dice.percent(15)) proveThatItEnds();
        if (dice.percent(12)) proveThatTheMapIsReached();
    }
    proveThatTheMapIsReached();
}

void Monkey::setMood(const Mood& value) {
    mood = value;
    // Runs before each finger event and reads mood through this, so it follows a later change of
    // mood. The strokes are in steps; with a longest stroke of 0 no time passes between the
    // events.
    finger.setMeanwhile([this] {
        if (dice.percent(mood.mischief)) makeMischief();
        remote.wait(dice.between(0, mood.longestStroke));
    });
}

void Monkey::romp(long untilEvent) {
    // Repeated values act as weights: wanderlust is 0 in six draws out of eight, and then
    // aimlessMove keeps off the ways out.
    setMood({.purpose = dice.oneOf({20, 50, 80, 95}),
             .mischief = dice.oneOf({0, 1, 3, 10}),
             .wanderlust = dice.oneOf({0, 0, 0, 0, 0, 0, 1, 20}),
             .longestStroke = dice.oneOf({0, 1, 2, 12}),
             .longestRest = dice.oneOf({2, 10, 30, 90}),
             .careful = dice.percent(70)});

    while (remote.getEventCount() < untilEvent) {
        // No move is a normal outcome; the rest below still lets the game go on before the next
        // try.
        if (const auto move = dice.percent(mood.purpose) ? purposefulMove() : aimlessMove()) make(*move);
        // About one rest in a hundred is drawn from up to 20 seconds instead of the mood's own
        // range.
        remote.wait(dice.between(0, dice.percent(1) ? 20 * kStepsPerSecond : mood.longestRest));
    }
}

// ---- The two proofs.

void Monkey::proveThatItEnds() {
    // Plays with the same moves as romp, but calmly makes the mood a careful one first, so they
    // keep to the order.
    calmly([this] { return purposefulMove(); }, [this] { return watch.hasEnded(); }, kSecondsToEnd,
           "the level can no longer be played to its end");
}

void Monkey::proveThatTheMapIsReached() {
    constexpr int kStepsToRest = 5 * kStepsPerSecond;
    const auto isOnMap = [] { return screens().getCurrentScene() == CURRENTSCENE::Map && isShowing("MapView"); };
    // Drawn once per proof, so that a single button has to do for the whole way back.
    const std::string_view button = dice.oneOf({kMapButton, kNextButton});
    const auto plan = [&]() -> std::optional<Move> {
        // Popups go first. On the map nothing more is done, because playOn would tap a building
        // there and leave again. Elsewhere the button is tried, and play goes on if it does not
        // show.
        if (const auto move = closePopup(dice)) return move;
        if (screens().getCurrentScene() == CURRENTSCENE::Map) return std::nullopt;
        // The title has no such buttons, and the camera hides one.
        const auto tap = tapButton(button);
        return tap ? tap : playOn(dice, true);
    };
    // A building that was tapped a moment ago takes it away from the map again.
    const auto restsOnMap = [&] {
        // closePopup serves as a question here: a move means that a popup is open, and it is not
        // carried out.
        if (!isOnMap() || closePopup(dice)) return false;
        // Being on the map for a moment is not enough, so five seconds of game time pass before
        // the second look.
        remote.wait(kStepsToRest);
        return isOnMap() && !closePopup(dice) && !isShowing("LoadingView");
    };
    calmly(plan, restsOnMap, kSecondsToMap, "the map can no longer be reached");
    // Taken only once the map is at rest, so that one visit can be compared with another.
    watch.takeStock();
}

void Monkey::calmly(const std::function<std::optional<Move>()>& plan, const std::function<bool()>& isDone,
                    float seconds, const char* fault) {
    // With no mischief, meanwhile does nothing but wait, and make lifts the finger after every
    // move.
    setMood({.purpose = 100, .mischief = 0, .wanderlust = 0, .longestStroke = 2, .longestRest = 50, .careful = true});
    remote.send("foreground");
    // A wild gesture may have left the finger down, and the first calm press would then be a
    // second finger.
    finger.lift();

    // The deadline is fixed once, and isDone is asked before it is checked, so a goal reached at
    // the last moment still counts.
    for (const Ticks deadline = director().now() + toTicks(seconds); !isDone();) {
        if (director().now() > deadline)
            throw Fault(fmt::format("{}, with these views:{}", fault, describe(shownViews())));
        // What an honest Java side would do by itself.
        if (isShowing("LogoView")) remote.send("native ADSplashActivity onSplashClose");
        if (isShowing("RewardVideoLoadingView")) remote.send("native ADRewardVideoManager onRewardVideoCloseComplete");
        if (const auto move = plan()) make(*move);
        // Waits at least one step, so that game time moves and the deadline can come even when
        // plan has no move to offer.
        remote.wait(dice.between(1, mood.longestRest));
    }
}

// ---- Gestures.

std::optional<Move> Monkey::purposefulMove() {
    // Three times in ten an open popup is left alone and play goes on around it.
    if (const auto move = closePopup(dice); move && dice.percent(70)) return move;
    if (watch.hasEnded() && dice.percent(10)) return tapButton(kNextButton);
    return playOn(dice, mood.careful);
}

std::optional<Move> Monkey::aimlessMove() {
    if (dice.percent(mood.wanderlust)) return tapButton(dice.oneOf(kWaysOut));

    Move move{anyPoint()};
    if (dice.percent(30)) move.to = anyPoint();
    move.stirs = move.to && dice.percent(10);
    // Only the start is checked, as that is where the press lands. The move is dropped and not
    // drawn again, so the caller just rests.
    if (mood.wanderlust == 0 && leavesScreen(move.from)) return std::nullopt;
    return move;
}

// Mostly on a thing. Its view is drawn first, so that a lone button has as good a chance as a crowded backdrop.
Vec2 Monkey::anyPoint() {
    Nodes things = shownUnder(*dice.oneOf(shownViews()));
    // Nodes without a size only hold others and offer no area to aim at.
    std::erase_if(things, [](const Node* thing) { return thing->getContentSize().isEmpty(); });
    if (things.empty() || dice.percent(10))
        return windowSize().at(kMiddle + Vec2{dice.around(0.5f), dice.around(0.5f)});

    const Node& thing = *dice.oneOf(things);
    // Up to 0.4 either way from the middle leaves the outer tenth on each side of the thing
    // untouched, while the window above is covered right to its edges.
    return thing.toWindow(thing.getContentSize().at(kMiddle + Vec2{dice.around(0.4f), dice.around(0.4f)}));
}

void Monkey::make(const Move& move) {
    finger.press(move.from);
    if (dice.percent(mood.mischief)) remote.wait(dice.between(0, 4 * kStepsPerSecond));  // and holds it there
    if (move.to) finger.carryTo(*move.to);
    if (move.stirs) finger.stir();

    // At a mischief of 10, about 90 gestures in 100 are lifted, 7 cancelled and 3 left down. At 0
    // the finger is lifted every time, which calmly relies on.
    if (!dice.percent(mood.mischief)) return finger.lift();
    // Or else it stays down, and the next press is a second finger.
    if (dice.percent(70)) finger.cancel();
}

// ---- All that is not the finger.

void Monkey::makeMischief() {
    // Out of 100: 60 reports from Java, 15 changed answers, 10 back keys, 12 trips to the
    // background and 3 foreground events without one.
    const int kind = dice.between(1, 100);
    if (kind <= 60) return reportFromJava();
    if (kind <= 75) return changeJavaAnswer();
    if (kind <= 85) return remote.send("back");
    if (kind <= 97) {
        // More mischief may follow while in the background, each round with an even chance. The
        // branch then falls through to the foreground event, which ends the trip.
        remote.send("background");
        while (dice.percent(50)) makeMischief();
    }
    remote.send("foreground");
}

void Monkey::reportFromJava() {
    // Drawn from the game's own list, so a new entry point joins in by itself. The text is drawn
    // separately and need not suit the entry.
    const NativeEntryPoint entry = dice.oneOf(nativeEntryPoints());
    remote.send("native {} {} {}", entry.className, entry.method,
                dice.oneOf({"", ",,", "a.b,c.d", "\xf0\x9f\x8d\xac,"}));
}

void Monkey::changeJavaAnswer() {
    // Held in a local because the list of choices below keeps only a pointer to its characters.
    const std::string photo = writablePath("photo.png");
    switch (dice.between(1, 3)) {
        case 1: return remote.send("answer getBannerHeight {}", dice.oneOf({"0", "50", "90", "", "tall"}));
        case 2: return remote.send("answer getLanguage {}", dice.between(-1, 15));
        // Offers no picture, a path that cannot exist because /dev/null is not a folder, and one
        // in the game's writable folder.
        default: return remote.send("answer getSDPictures {}", dice.oneOf({"", "/dev/null/photo.png", photo.c_str()}));
    }
}

}  // namespace monkey
