/*
 * Turns what the machine reports and what the scene shows into counts, and throws a Fault when a
 * rule is broken. Events are taken in after commands, the scene is read at regular looks, and a
 * map at rest gets a stricter check. Looks build on each other: each is compared with the screen
 * and the views that the one before it left behind.
 */
#include "monkey/Watch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Layers.h"
#include "graphics/DrawList.h"
#include "particles/ParticleSystem.h"

namespace monkey {
namespace {

using bonbon::effectLayer;
using bonbon::mainLayer;
using bonbon::uiLayer;

// Remote looks once in 20 steps, so the draw list is checked every 80 steps and a picture is drawn
// every 40000.
constexpr int kLooksBetweenDrawLists = 4;
constexpr int kLooksBetweenPictures = 2000;
// The saved faces and the last photo.
constexpr int kMostNodesOffStage = 3;

bool isCelebration(const Node* node) {
    const auto* emitter = dynamic_cast<const ParticleSystem*>(node);
    return emitter && emitter->getFile().ends_with("tongguan3.plist");
}

}  // namespace

void Watch::listen() {
    for (const platform::Event& event : machine.takeEvents()) {
        if (event.kind == platform::Event::Kind::Missing) throw Fault("this is missing or broken: " + event.text);
        if (event.kind == platform::Event::Kind::Java) ++reach["java " + event.text];
    }
}

void Watch::look() {
    // This has to come first: it clears `ended`, so an ending seen in this same look counts for
    // the new screen.
    noticeNewScreen();

    std::set<std::string> views;
    for (const Node* view : shownViews()) views.insert(classOf(*view));
    for (const std::string& view : views) {
        // A view counts when it appears, not while it stays: one that is there for 50 looks in a
        // row adds 1.
        if (!viewsBefore.contains(view)) ++reach["view " + view];
    }
    noticeEnding(views);
    viewsBefore = std::move(views);

    ++looks;
    if (looks % kLooksBetweenDrawLists == 0) checkDrawList();
    if (looks % kLooksBetweenPictures == 0) director().draw();
}

void Watch::noticeNewScreen() {
    if (screen == mainLayer().getUINode()) return;
    screen = mainLayer().getUINode();
    ended = false;

    if (const auto loops = machine.audio().getLoops(); !loops.empty()) {
        throw Fault("this sound plays on after its screen: " + loops.front());
    }
}

void Watch::noticeEnding(const std::set<std::string>& views) {
    if (ended || !screen) return;
    const bool lost = views.contains("GameDefaultView");
    ended =
        lost || views.contains("PrintScreenView") || std::ranges::any_of(effectLayer().getChildren(), isCelebration);
    // `ended` now holds until the screen changes, which keeps later looks from counting the same
    // end again. If a loss and a celebration show together, it goes down as lost.
    if (ended) ++reach[(lost ? "lost " : "finished ") + classOf(*screen)];
}

void Watch::checkDrawList() {
    DrawList list;
    director().buildDrawList(list);
    for (const Vertex& vertex : list.getVertices()) {
        // One test does for both coordinates: a NaN or an infinity in either makes the sum not
        // finite, and opposite infinities add up to NaN.
        if (!std::isfinite(vertex.position.x + vertex.position.y)) throw Fault("something is drawn at no place");
    }
}

void Watch::takeStock() {
    ++reach["map at rest"];
    if (!effectLayer().isVisible()) throw Fault("the effect layer has stayed hidden");
    if (mainLayer().isPaused() || mainLayer().getY() != 0) throw Fault("the map is paused, or lifted for a banner");
    if (!machine.audio().getMusic().ends_with("bg.mp3")) throw Fault("the map's tune is not playing");

    const Nodes inScene = allUnder(runningScene());
    // The icon pump starts when the app lists have come, and stays.
    const std::size_t onMap = inScene.size() - called(inScene, "http_request_node").size();
    // The first map at rest sets the measure for all later ones. If it had 200 nodes, a later map
    // of 203 passes only when 3 of them are the excepted ones.
    if (!nodesOnFirstMap) nodesOnFirstMap = onMap;
    if (onMap != nodesOnFirstMap) {
        throw Fault(fmt::format("the map has {} nodes and had {} at first\n  main:{}\n  popups:{}\n  effects:{}", onMap,
                                *nodesOnFirstMap, describe(mainLayer().getChildren()),
                                describe(uiLayer().getChildren()), describe(effectLayer().getChildren())));
    }
    if (const int offStage = Node::countAlive() - static_cast<int>(inScene.size()); offStage > kMostNodesOffStage) {
        throw Fault(fmt::format("{} nodes are alive outside the scene", offStage));
    }
}

}  // namespace monkey
