/*
 * Prepares slots and fills them with promoted apps in a chain. The filler waits until the lists
 * have arrived, numbers the apps, then takes one slot and draws one index at a time. It hands both
 * to the view's own addIcon, which shows the app or waits for its icon. The index drawn last is
 * kept for that wait, so a view should not take another slot before the current one is done.
 */
#include "services/promotion/Slots.h"

#include <algorithm>
#include <numeric>

#include "GameHelper.h"
#include "Motions.h"
#include "core/Random.h"
#include "core/Utf8.h"
#include "graphics/Texture.h"
#include "services/SDKManager.h"
#include "services/Server.h"
#include "ui/Label.h"

namespace bonbon::slots {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kSpinnerScale = 0.5f;
constexpr float kSpinnerTurnSeconds = 8;
constexpr Opacity kPale = 155;

}  // namespace

bool areAppsComing() {
    return server().isSet();
}

void dress(const Node& layout, bool withApps) {
    for (Node* piece : childrenNamed(layout, "with_apps")) piece->setVisible(withApps);
    for (Node* piece : childrenNamed(layout, "no_apps")) piece->setVisible(!withApps);
}

Node& part(const Node& parent, const char* name) {
    return required(parent.getChildByName(name), name);
}

Node& addSpinner(Node& parent) {
    Sprite& spinner = parent.add<Sprite>("yinsizhengcekuang/video_loading.png");
    spinner.setName(kSpinner);
    spinner.setScale(kSpinnerScale);
    spinner.setVisible(areAppsComing());
    spinner.run(spinForever(kSpinnerTurnSeconds));
    return spinner;
}

Node& addRovingSpinner(Node& parent, const Node& slot) {
    Node& spinner = addSpinner(parent);
    spinner.setOpacity(kPale);
    showSpinnerAt(spinner, slot);
    return spinner;
}

void showSpinnerAt(Node& spinner, const Node& slot) {
    spinner.setVisible(areAppsComing());
    // Goes by window coordinates, as the spinner and the frame have different parents.
    spinner.setWindowPosition(part(slot, "kuang").getWindowPosition());
}

void showName(Node& slot, Node& label, const APP_TYPE& app, std::size_t longest) {
    slot.setName(app.app_name);
    // Only the label gets the shortened text. The slot keeps the full name, because openApp looks
    // the app up by it.
    required<Label>(&label, label.getName()).setString(std::string(wholeCharacters(app.app_name, longest)));
}

Sprite& addIcon(Node& frame, const APP_TYPE& app, float bleed) {
    Sprite& icon = frame.addChild(make<Sprite>(Texture::from(*app.icon)), -1);
    icon.setPosition(frame.getContentSize().centre());
    if (!app.icon->isEmpty()) {
        // With a frame 100 wide, an icon 120 wide and a bleed of 5, the scale is 100 / 125 = 0.8
        // and the icon covers 96. Each axis has its own scale, so the picture may be distorted.
        icon.setScale(frame.getWidth() / (icon.getWidth() + bleed), frame.getHeight() / (icon.getHeight() + bleed));
    }
    return icon;
}

bool openApp(const Node& slot, AppKind kind) {
    const AppList& list = promotedApps().getList(kind);
    const auto app = std::ranges::find(list, slot.getName(), &APP_TYPE::app_name);
    if (app == list.end()) return false;
    sdk().onApp(app->app_link, app->package, app->is_recommend);
    return true;
}

void startPoll(Node& view, int tag, std::function<void()> tick) {
    view.run(repeatForever(delay(kPollSeconds), std::move(tick)), tag);
}

void RandomFiller::fill(const Node& slotParent) {
    slotRoot = slotParent;
    if (haveListsArrived()) return getHttp();
    startPoll(view, rules.pollTag, [this] { getHttp(); });
}

void RandomFiller::getHttp() {
    if (!haveListsArrived()) return;
    // Comes before the poll is stopped, so a view can still tell from the running action whether
    // it had to wait.
    onListsArrived();
    view.stopActionsByTag(rules.pollTag);
    randomList.resize(promotedApps().getList(rules.drawnFrom).size());
    std::iota(randomList.begin(), randomList.end(), 0);
    addIcon();
}

void RandomFiller::addIcon() {
    if (iconCount >= slotRoot->getChildCount()) return;
    // The slot counts as taken even if no app is left for it. With three slots and two apps, the
    // third call uses up the last slot and leaves it as it was.
    Node& slot = *getSlots()[iconCount++];
    appIndex = getSuiJiShu();
    if (appIndex != kNoApp) addIcon(slot, promotedApps().getList(rules.drawnFrom)[appIndex]);
}

int RandomFiller::getSuiJiShu() {
    if (randomList.empty()) return kNoApp;
    const auto drawn = randomList.begin() + randomBelow(static_cast<int>(randomList.size()));
    const int index = *drawn;
    // Removing the drawn index is what keeps an app from coming up twice.
    randomList.erase(drawn);
    return index;
}

void RandomFiller::awaitIcon(Node& slot, const APP_TYPE& app, AppKind kind) {
    promotedApps().requestIcon(kind, appIndex);
    // The slot and the app are held by reference, so both must stay where they are until the
    // retry.
    view.after(rules.retrySeconds, [this, &slot, &app] { addIcon(slot, app); });
}

}  // namespace bonbon::slots
