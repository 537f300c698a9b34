/*
 * Runs the title screen as a chain of timed steps. onRun hides the start button and the two
 * figures and empties the title bar; addAnimate then starts update, which fills the bar a step at
 * a time and hands over to playFinale, and that in turn launches the button. The steps share no
 * fields: they find their nodes by name, and the bar's percent and the button's opacity hold the
 * progress. A press counts only once the button is fully opaque, and it leads to the next screen.
 */
#include "HomeView.h"

#include "DataManager.h"
#include "LanguagePaoPaoView.h"
#include "Motions.h"
#include "ScreenManager.h"
#include "SoundManager.h"
#include "services/KeFuView.h"
#include "services/RateUsView.h"
#include "services/YinSiZhengCeView.h"
#include "services/promotion/MoreGamesView.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"
#include "ui/LoadingBar.h"

namespace bonbon {
namespace {

constexpr const char* kStartButton = "kaishi";
constexpr const char* kTitle = "biaoti";
constexpr const char* kWipeEdge = "node_par";
constexpr const char* kEdgeSparkle = "par";

constexpr float kFullPercent = 100;
constexpr float kSwell = 1.02f;

struct Character {
    const char* name;
    float breathSeconds;
    float side;  // where it comes from: -1 the left, 1 the right
    float entersAfter;
};
constexpr Character kCharacters[] = {{"ren1", 1.1f, -1, 0.75f}, {"ren2", 1.2f, 1, 0.5f}};

// A title that is turned stands upright and is uncovered from the top.
Vec2 wipeEdge(const LoadingBar& title) {
    // Runs from -0.5 to 0.5 across the title. At 25 percent it is -0.25, so on a title 400 wide
    // the edge stands 100 left of the title's position.
    const float past = title.getPercent() / kFullPercent - 0.5f;
    const bool turned = title.getRotation() != 0;
    return title.getPosition() + (turned ? Vec2{0, -title.getHeight()} : Vec2{title.getWidth(), 0}) * past;
}

}  // namespace

void HomeView::onRun() {
    loadBackground("c_csb/c_kaichang_bj.csb");
    loadUI("c_csb/c_kaichang.csb", ALIGNTYPE::Centre, SCALETYPE::Height);
    addCornerButtons();
    particles().addParticle("particle_ditu.plist", windowCentre());
    // With the 2 seconds in addAnimate, the wipe starts about 3 seconds after this.
    after(1, [this] { addAnimate(); });

    Node& start = child(kStartButton);
    start.setVisible(false);
    start.setOpacity(kBusy);
    child<LoadingBar>(kTitle).setPercent(0);

    for (const Character& character : kCharacters) {
        Node& figure = child(character.name);
        figure.run(breathe(character.breathSeconds, kSwell));
        figure.setVisible(false);
        effects().addZhaYan(childOf(figure, "biyan"));
    }
}

void HomeView::addCornerButtons() {
    add<MoreGamesView>().moveBy({std::trunc(safeArea().left()), 0});
    add<RateUsView>();
    add<YinSiZhengCeView>();
    add<LanguagePaoPaoView>();
    add<KeFuBtnView>();
}

void HomeView::addAnimate() {
    // Must be there before update runs, which moves it. It sits in the UI node so that the sparkle
    // can be placed in the layout's coordinates.
    getUINode()->add<Node>().setName(kWipeEdge);
    after(2, [this] {
        scheduleUpdate();
        sounds().playEffect("biaoti.mp3");
        child(kWipeEdge).add<ParticleSystem>("particle/kaichang/particle_bt.plist").setName(kEdgeSparkle);
    });
}

void HomeView::update(float) {
    auto& title = child<LoadingBar>(kTitle);
    title.setPercent(title.getPercent() + 1);
    // The exact comparison holds because the bar starts at 0 and grows in whole steps. Another
    // step must still land on 100, or the finale would not start.
    if (title.getPercent() == kFullPercent) {
        unscheduleUpdate();
        playFinale();
        return;
    }
    Node& edge = child(kWipeEdge);
    edge.setPosition(wipeEdge(title));
    edge.setRotation(title.getRotation());
}

void HomeView::playFinale() {
    for (const Character& character : kCharacters) {
        const Vec2 offStage{character.side * windowInLayout().width, 0};
        Node& figure = child(character.name);
        // Each figure jumps a window's width aside while still hidden, then slides back by the
        // opposite amount, so it ends where the layout put it.
        figure.moveBy(offStage);
        figure.setVisible(true);
        figure.run(sequence(
            delay(character.entersAfter), [] { sounds().playAddTool(); },
            easeOut(4, engine::moveBy(0.75f, -offStage))));
    }
    sounds().playEffect("chuxian.mp3");

    auto& sparkle = childOf<ParticleSystem>(child(kWipeEdge), kEdgeSparkle);
    sparkle.finishAt(0);

    Node& title = child(kTitle);
    particles().addNodeParticle("particle/kaichang/particle_timu.plist", title).setScale(1, 1.5f);
    // The second scale undoes the first, 1.02 * (1 / 1.02) = 1, so the title does not grow from
    // beat to beat.
    title.run(repeatForever(scaleBy(0.3f, kSwell), scaleBy(0.3f, 1 / kSwell), delay(1.5f)));

    launchStartButton();
}

// The button rises from behind the crater's rim, comes to the front, lands in its place and bounces twice.
void HomeView::launchStartButton() {
    Node& crater = child("par_pos");
    particles().addNodeParticle("Tessendrall/maoyanjiang.plist", crater);
    sounds().playEffect("Tessendrall/huoshan.mp3");

    Node& start = child(kStartButton);
    // Read before the button is moved to the crater, since this is where it has to land.
    const Vec2 place = start.getPosition();
    start.setVisible(true);
    start.setScale(0);
    start.setZ(-1);
    start.setWindowPosition(crater.getWindowPosition());

    const auto comeToFront = [&start] { start.setZ(1); };
    // Full opacity is what onTouchBegan waits for. It comes after 0.75 + 1 seconds of flight and
    // before the bounces, so the button can be pressed while it still bounces.
    const auto becomeReady = [&start] {
        start.setOpacity(kOpaque);
        start.run(pulse(0.75f, 1, 1.04f));
    };
    start.run(sequence(spawn(scaleTo(0.75f, 1), engine::moveBy(0.75f, {0, 120})), comeToFront, moveTo(1, place),
                       becomeReady, doudou(), jumpBy(0.75f, {}, 50), doudou(), jumpBy(0.5f, {}, 20)));
}

bool HomeView::onTouchBegan(const Touch& touch) {
    Node& start = child(kStartButton);
    const bool pressed = start.getOpacity() == kOpaque && hits(touch, start);
    setClickNode(pressed ? &start : nullptr);
    return pressed;
}

void HomeView::onTouchEnded(const Touch&) {
    if (isClickNode(kStartButton)) onStart();
}

void HomeView::onStart() {
    clearEvent(true);
    sounds().playEffect("kaishi.mp3");

    Node& start = child(kStartButton);
    particles().addParticle("kaichang/kaishi1.plist", start);
    particles().addParticle("kaichang/kaishi2.plist", start);
    effects().playToFlatToInit(start);
    // Chosen at the press, not after the 1.5 seconds in which the particles play.
    const CURRENTSCENE next = gameState().getIsGuoChang() ? CURRENTSCENE::Map : CURRENTSCENE::Comic;
    start.after(1.5f, [next] { screens().changeScene(next, true); });
}

}  // namespace bonbon
