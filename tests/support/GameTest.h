#pragma once

#include <string>
#include <string_view>

#include "GameApp.h"
#include "GameHelper.h"
#include "ScreenManager.h"
#include "support/EngineTest.h"

namespace bonbon {

// The real game on the real resources. A test plays with touches and looks at what a player would see or hear.
class GameTest : public EngineTest {
public:
    // ---- Starting.

    // As a first start, unless the test has stored settings beforehand.
    void launch(const LaunchOptions& options = {.seed = 1});
    // With consent given, straight into that scene, and with the events so far dropped.
    void launchInto(CURRENTSCENE scene, const LaunchOptions& options = {.seed = 1});
    // The Java side reports a banner of that height.
    void loadBanner(int height = 90);
    // Until the loading view has gone and that scene can be touched.
    static void waitForScene(CURRENTSCENE scene);

    // ---- Looking.

    // Anywhere in the running scene. The first fails the test if there is none.
    template <class T = Node>
    static T& node(std::string_view name) {
        return childOf<T>(scene(), name);
    }
    template <class T = Node>
    static T& node(std::string_view name, int tag) {
        return childOf<T>(scene(), name, tag);
    }
    static Node* find(std::string_view name) { return GameHelper::getChildFromNodeByName(scene(), name); }
    // The first sprite that is shown with that picture.
    static Sprite* findPicture(std::string_view file);
    // The first node of that class, such as a popup.
    template <class T>
    static T* findView() {
        return dynamic_cast<T*>(findFirst([](Node& each) { return dynamic_cast<T*>(&each) != nullptr; }));
    }
    static Node* findFirst(const std::function<bool(Node&)>& matches);
    // The middle of the node's box, in the window.
    static Vec2 middleOf(const Node& node);

    Texts takeSounds() { return takeEvents(platform::Event::Kind::Sound); }
    Texts takeJavaCalls() { return takeEvents(platform::Event::Kind::Java); }
    // Writes the window to build/shots/NAME.png, for a person to look at.
    void shoot(const std::string& name);

    // ---- Touching. A step follows each press, move and release.

    static void press(Vec2 point);
    static void moveFinger(Vec2 from, Vec2 to, int moves = 12);
    static void release(Vec2 point);
    static void tap(Vec2 point);
    static void tap(const Node& target) { tap(middleOf(target)); }
    static void tap(std::string_view name) { tap(node(name)); }
    static void tapPicture(std::string_view file);
    static void drag(Vec2 from, Vec2 to, int moves = 12);

protected:
    explicit GameTest(const platform::HeadlessOptions& options = {}) : EngineTest(options) {}

    GameApp app;
};

// The window sizes that every screen must suit.
inline constexpr Size kWindowSizes[] = {{1024, 768}, {1280, 720}, {2340, 1080}};

// For INSTANTIATE_TEST_SUITE_P(Windows, Suite, testing::ValuesIn(kWindowSizes)).
class SizedGameTest : public GameTest, public testing::WithParamInterface<Size> {
protected:
    SizedGameTest() : GameTest({.size = GetParam()}) {}
};

}  // namespace bonbon
