#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/Geometry.h"
#include "core/Singleton.h"
#include "core/Time.h"
#include "scene/Handle.h"

namespace engine {

class DrawList;
class Node;

// Owns the running scene and the game's clock. The platform calls it for every step and every picture.
class Director : public Singleton<Director> {
public:
    void runScene(Node& root);
    Node* getRunningScene() const { return scene.get(); }

    // One step of 1/60 s: a finger move, HTTP answers, a done chore, actions, timers and updates, then endFrame().
    void step();
    // Lets go of the nodes that were made or removed and that nothing holds.
    void endFrame();
    void keepForFrame(Held<Node> node) { keptForFrame.push_back(std::move(node)); }
    Ticks now() const { return clock; }

    void buildDrawList(DrawList& list);
    // Builds the list and has the renderer draw it into the window.
    void draw();

    // While stopped, step() does nothing.
    void startAnimation() { animating = true; }
    void stopAnimation() { animating = false; }

    // Drops the textures that nothing uses and whatever else was kept from files.
    void purgeCachedData();
    // Has every purge call `purge`; for a module that keeps what it has read.
    void addPurger(std::function<void()> purge) { purgers.push_back(std::move(purge)); }

private:
    Held<Node> scene;
    std::vector<Held<Node>> keptForFrame;
    std::vector<std::function<void()>> purgers;
    Ticks clock = 0;
    bool animating = true;
};

inline Director& director() {
    return Director::getInstance();
}

Node& runningScene();
// In points; it stays the same for the whole run.
Size windowSize();
// The part of the window that no notch or rounded corner covers.
Rect safeArea();

}  // namespace engine
