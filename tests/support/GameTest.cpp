/*
 * Starts the game on the headless engine, finds nodes in its running scene and plays it by touch.
 * Searches walk the tree from scene() and give null if nothing matches. Touches enter through
 * input() inside stepAfter, so the game steps once after each, and tap and drag are built from
 * press, moveFinger and release.
 */
#include "support/GameTest.h"

#include <filesystem>

#include "LoadingView.h"
#include "host/Host.h"
#include "input/Input.h"
#include "io/Settings.h"
#include "services/NativeEntryPoints.h"

namespace bonbon {
namespace {

// Depth first, a parent before its children, so an earlier child's whole subtree is searched
// before the next sibling.
Node* firstUnder(Node& root, const std::function<bool(Node&)>& matches) {
    if (matches(root)) return &root;
    for (Node* child : root.getChildren()) {
        if (Node* found = firstUnder(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

void GameTest::launch(const LaunchOptions& options) {
    app = GameApp(options);
    app.onLaunch();
}

void GameTest::launchInto(CURRENTSCENE scene, const LaunchOptions& options) {
    // Stored before the launch, so that the app already finds the consent when it starts.
    settings().setBool("yinsi_agree", true);
    launch(options);
    wait(1);  // what the logo has set going is over
    headless.takeEvents();
    screens().changeScene(scene, false);
}

void GameTest::loadBanner(int height) {
    // The answer must be ready before the call, during which the game may ask for the height.
    headless.java().setAnswer("getBannerHeight", std::to_string(height));
    callNative("ADBannerManager", "onBannerSuccess");
}

void GameTest::waitForScene(CURRENTSCENE scene) {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(stepUntil([&] { return screens().getCurrentScene() == scene && !findView<LoadingView>(); }))
        << "scene " << static_cast<int>(scene) << " never came";
}

Node* GameTest::findFirst(const std::function<bool(Node&)>& matches) {
    return firstUnder(scene(), matches);
}

Sprite* GameTest::findPicture(std::string_view file) {
    // The cast holds because the search accepts only nodes that are sprites, and null stays null.
    return static_cast<Sprite*>(findFirst([&](Node& each) {
        const auto* sprite = dynamic_cast<Sprite*>(&each);
        return sprite && sprite->getFile() == file && sprite->isShown();
    }));
}

Vec2 GameTest::middleOf(const Node& node) {
    return node.toWindow(node.getContentSize().centre());
}

void GameTest::shoot(const std::string& name) {
    // Beside the resources that every preset shares.
    const auto folder = std::filesystem::canonical(host().resourceFolder).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(headless.screenshot().savePng(folder / (name + ".png")));
}

void GameTest::press(Vec2 point) {
    stepAfter([&] { input().press(point); });
}

void GameTest::moveFinger(Vec2 from, Vec2 to, int moves) {
    for (int move = 1; move <= moves; ++move) {
        // Excludes the start and includes the end: from x = 0 to 120 in 12 moves, the finger goes
        // to 10, 20 and so on up to 120.
        stepAfter([&] { input().move(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves))); });
    }
}

void GameTest::release(Vec2 point) {
    stepAfter([&] { input().release(point); });
}

void GameTest::tap(Vec2 point) {
    press(point);
    release(point);
}

void GameTest::tapPicture(std::string_view file) {
    const Sprite* sprite = findPicture(file);
    ASSERT_NE(sprite, nullptr) << file << " is not on screen";
    tap(*sprite);
}

void GameTest::drag(Vec2 from, Vec2 to, int moves) {
    press(from);
    moveFinger(from, to, moves);
    release(to);
}

}  // namespace bonbon
