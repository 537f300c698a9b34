/*
 * Shows layouts over the game and closes them by their button. Page::open() pauses the running
 * scene's nodes and notes which ones it paused; close() fades the page out, and leave() resumes
 * those nodes before it tells the opener. Closable holds what the banner and the page share.
 */
#include "desktop/Page.h"

#include <utility>

#include "GameHelper.h"
#include "SoundManager.h"
#include "desktop/Overlay.h"
#include "input/Input.h"
#include "layout/SceneFile.h"

namespace bonbon::desktop {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopFrom = 0.85f;

}  // namespace

Node& Closable::loadLayout(const std::string& file, Vec2 centre, float scale) {
    layout = addChild(loadScene(file));
    layout->setAnchor(kMiddle);
    layout->setPosition(centre);
    layout->setScale(scale);
    return *layout;
}

bool Closable::onTouchBegan(const Touch& touch) {
    // A banner is paused with the rest of the scene while a page is open, and then takes no touch.
    return !isPaused() && (covers(touch.location) || layout->covers(touch.location));
}

void Closable::onTouchEnded(const Touch& touch) {
    const Node& button = childOf(*layout, "close");
    // The press must both begin and end on the button, so sliding off it cancels.
    if (!button.covers(touch.start) || !button.covers(touch.location)) return;
    sounds().playClickToolDouDou();
    close();
}

Page& Page::open(const std::string& file, std::function<void()> onClosed) {
    Page& page = make<Page>(file, std::move(onClosed));
    // Done before the page joins the scene, or the page would be paused too.
    page.holdStill(runningScene());
    return runningScene().addChild(page, kPageZ);
}

Page::Page(std::string file, std::function<void()> onClosed)
    : Closable(kPagePriority), file(std::move(file)), onClosed(std::move(onClosed)) {}

void Page::init() {
    input().cancel();
    setContentSize(windowSize());
    Sprite& shade = add<Sprite>("desktop/shade.png");
    shade.setAnchor({0, 0});
    stretchTo(shade, windowSize());

    const float scale = smallScale();
    loadLayout(file, windowCentre(), scale * kPopFrom).run(easeBackOut(scaleTo(kPopSeconds, scale)));
    setOpacity(0);
    run(fadeIn(kFadeSeconds));
}

// What the game had paused itself is not noted, and so stays paused afterwards.
void Page::holdStill(Node& node) {
    // Leaves out the overlay with its children, so that notices and queued calls go on.
    if (&node == &overlay()) return;
    if (!node.isPaused()) held.emplace_back(node);
    node.pause();
    for (Node* child : node.getChildren()) holdStill(*child);
}

void Page::close() {
    // A second press or Escape during the fade does nothing, so onClosed is not called twice.
    if (std::exchange(closing, true)) return;
    // Ends a fade-in still under way, and a video's timer.
    stopAllActions();
    run(sequence(fadeOut(kFadeSeconds), [this] { leave(); }));
}

void Page::leave() {
    for (const Handle<Node>& node : held) {
        // A handle is empty if its node has gone in the meantime.
        if (node) node->resume();
    }
    removeFromParent();
    if (onClosed) onClosed();
}

}  // namespace bonbon::desktop
