#include "scene/Director.h"

#include "core/Chores.h"
#include "graphics/DrawList.h"
#include "graphics/Texture.h"
#include "host/Host.h"
#include "host/Renderer.h"
#include "input/Input.h"
#include "io/Http.h"
#include "scene/Agenda.h"
#include "scene/Node.h"

namespace engine {
namespace {

// Long enough for the frames of an animation to come round again.
constexpr Ticks kUnusedPictureTime = toTicks(4);

}  // namespace

void Director::runScene(Node& root) {
    if (scene.get() == &root) return;
    if (Node* old = scene.get()) {
        keepForFrame(scene);
        old->leave();
    }
    root.removeFromParent();
    scene = hold(root);
    root.enter();
}

void Director::step() {
    if (!animating) return;
    // Like any other touch, this one comes between two steps.
    input().deliverWaitingMove();
    clock += kTicksPerStep;
    http().poll();
    chores().poll();
    Agenda::getInstance().step(clock);
    endFrame();
    if (clock % (kTicksPerStep * kStepsPerSecond) == 0) Texture::purgeUnused(kUnusedPictureTime);
}

void Director::endFrame() {
    // A node that goes may make or remove others.
    while (!keptForFrame.empty()) std::exchange(keptForFrame, {}).clear();
}

void Director::buildDrawList(DrawList& list) {
    list.clear();
    if (scene) scene->visit(list, {});
    Texture::prepareFor(list);
}

void Director::draw() {
    static Lasting<DrawList> list;
    buildDrawList(*list);
    host().renderer->drawToWindow(*list);
}

void Director::purgeCachedData() {
    // First, as what they drop may be all that uses a texture.
    for (const auto& purge : purgers) purge();
    Texture::purgeUnused();
}

Node& runningScene() {
    return *director().getRunningScene();
}

Size windowSize() {
    return host().windowSize;
}

Rect safeArea() {
    return host().safeArea;
}

}  // namespace engine
