/*
 * Plays the five cooking steps by touch, as a player would. For each step the tool is dropped on
 * the pot, the order is read from the box, the caller's choice turns that order into picks, the
 * step's own routine uses them, and the tool is dropped a second time. Progress is judged by what
 * is on the screen, and a wait that runs out is recorded as a test failure.
 */
#include "game/players/CookingPlayer.h"

#include <fmt/format.h>

#include <regex>

#include "Layers.h"
#include "game/cooking/BRELKAMOZhiZuoUIView.h"
#include "game/cooking/SubStepView.h"
#include "support/GameTest.h"

namespace bonbon::cook {
namespace {

using Game = GameTest;

void waitUntil(const std::function<bool()>& hasHappened, std::string_view what) {
    EXPECT_TRUE(Game::stepUntil(hasHappened)) << "waited in vain for " << what;
}

void waitForHand(std::string_view picture) {
    waitUntil([&] { return Game::findPicture(picture) != nullptr; }, picture);
}

Node& inStep(std::string_view name, int tag = kNoTag) {
    const Node& view = required(Game::findView<SubStepView>(), "an open step");
    return tag == kNoTag ? childOf(view, name) : childOf(view, name, tag);
}

void dropOn(const Node& item, const Node& target) {
    Game::release(carry(item, target.getWindowPosition()));
}

// Turns the number at the end of the file name into an ingredient id, or 0 if there is none. Two
// c_jianguo_ pictures share an id, so 7 and 8 both give 4; c_shu_ pictures run one ahead, so 3
// gives 2.
int idOfPicture(const std::string& file) {
    std::smatch digits;
    if (!std::regex_search(file, digits, std::regex(R"((\d+)\.png$)"))) return 0;
    const int number = std::stoi(digits[1]);
    if (file.find("c_jianguo_") != std::string::npos) return (number + 1) / 2;
    return file.find("c_shu_") != std::string::npos ? number - 1 : number;
}

void makeSyrup(const Picks& picks) {
    for (const int id : picks) pourPotion(id);
    Game::wait(2);
    const Vec2 finger = carry(inStep("bangzi", 1), Game::middleOf(inStep("tangguan_qian")));
    // The bar needs 255 moves; fewer would leave the step open.
    stir(finger, 255);
    Game::release(finger);
}

void growNuts(const Picks& picks) {
    Game::wait(1);
    for (const int id : picks) Game::tap(inStep("zhongzidai", id));
    for (const int spot : {1, 2, 3}) {
        const Node& thirst = childOf(inStep("zhongzi_jiedian", spot), "queshui_icon");
        // The icon grows into view, so the tap is held back until it is past 0.9 of its size.
        waitUntil([&] { return thirst.isShown() && thirst.getScaleX() > 0.9f; }, "a thirsty sprout");
        Game::tap(thirst);
    }
    Game::wait(6);
    for (const int spot : {1, 2, 3}) {
        Game::tap(childTagged(childOf(inStep("zhongzi_jiedian", spot), "jianguo_jieguo_root"), spot));
        Game::wait(1.5f);
    }
}

void placeAll(const Picks& picks, std::string_view itemName, std::string_view vesselName) {
    for (const int id : picks) Game::release(carry(inStep(itemName, id), Game::middleOf(inStep(vesselName))));
}

}  // namespace

Picks asOrdered(int /*step*/, Picks ordered) {
    return ordered;
}

void playAllSteps(const Choice& choose) {
    // Stops at the first failure, since the later steps would only wait for screens that depend on
    // this one.
    for (int step = 1; step <= 5 && !testing::Test::HasFailure(); ++step) playStep(step, choose);
}

void playStep(int step, const Choice& choose) {
    SCOPED_TRACE(fmt::format("cooking step {}", step));
    dropToolOnPot(step);
    makeStep(step, choose);
    // The same tool again: the tray returns when the step is done, and dropToolOnPot waits for it.
    dropToolOnPot(step);
}

void dropToolOnPot(int step) {
    const auto* tray = Game::findView<BRELKAMOZhiZuoUIView>();
    // Leaves this function only; playStep goes on after the failure.
    ASSERT_NE(tray, nullptr);
    waitUntil([&] { return tray->isVisible() && tray->isListening(); }, "the tray");
    Game::wait(1);
    dropOn(Game::node(fmt::format("ui{}", step)), Game::node("fanren_dongxi"));
}

void makeStep(int step, const Choice& choose) {
    waitForHand(step == 2 ? "head_click1.png" : "head_move.png");
    // Step 2 opens with a tap on keng, which has to come before the order box is awaited.
    if (step == 2) Game::tap(inStep("keng"));

    const Picks picks = choose(step, readOrderBox());
    switch (step) {
        case 1: makeSyrup(picks); break;
        case 2: growNuts(picks); break;
        case 3: placeAll(picks, "zhiwu", "peiliaohe"); break;
        case 4: placeAll(picks, "qiaokeli", "panzi"); break;
        default: std::ranges::for_each(picks, pourCandy);
    }
    waitUntil([] { return !Game::findView<SubStepView>(); }, "the end of the step");
}

Picks readOrderBox() {
    // find() comes first because the box may not exist yet when the waiting starts.
    waitUntil([] { return Game::find("tishikuang_node") && Game::node("tishikuang_node").isShown(); }, "the order box");
    Game::wait(1);
    Picks ids{};
    int place = 0;
    for (int& id : ids) id = idOfPicture(childOf<Sprite>(Game::node("tishikuang_node"), "icon", ++place).getFile());
    return ids;
}

// Leaves the finger down and returns where it is, so the caller must release there. The target is
// meant for the middle of the copy, not for the finger.
Vec2 carry(const Node& item, Vec2 target) {
    Vec2 finger = Game::middleOf(item);
    Game::press(finger);
    EXPECT_TRUE(effectLayer().hasDragCopy()) << item.getName() << " could not be picked up";
    Game::wait(0.5f);  // the copy has stopped growing
    for (int move = 0; move < 40 && effectLayer().hasDragCopy(); ++move) {
        // Each move closes a quarter of the gap left between copy and target, so an offset between
        // copy and finger corrects itself. If the copy follows the finger evenly, 40 moves bring a
        // gap of 400 down to about 0.004.
        const Vec2 next = finger + (target - Game::middleOf(Game::node(EffectLayer::kDragCopy))) * 0.25f;
        Game::moveFinger(finger, next, 1);
        finger = next;
    }
    return finger;
}

void pourPotion(int id) {
    dropOn(inStep("yaoshui", id), inStep("guanzi_chufa"));
    // Outlasts the time after a pour in which no bottle can be lifted.
    Game::wait(2.5f);
}

void stir(Vec2 finger, int moves) {
    // The finger's base point never advances: the moves swing 40 to its left and 40 to its right,
    // starting on the left.
    for (int move = 0; move < moves; ++move) Game::moveFinger(finger, finger + Vec2{move % 2 ? 40.0f : -40.0f, 0}, 1);
}

void pourCandy(int id) {
    const Node& candy = childOf(childTagged(inStep("mimipeifang_root"), id), "tangguo");
    const Vec2 jar = Game::middleOf(inStep("pingzi"));
    // Slides the jar sideways at its own height until it is in line with the candy, which is then
    // tapped.
    Game::drag(jar, {Game::middleOf(candy).x, jar.y});
    Game::tap(candy);
    Game::wait(1.5f);
}

}  // namespace bonbon::cook
