/*
 * Runs the game against a loopback server whose replies the test keeps in a map from path to
 * reply. A test fills the map through offer and answer, launches with the server's address, and
 * calls reportInstalled, after which the lists are requested. It then steps the game with waitFor,
 * and judges by the requests the server counted and the calls that the headless platform recorded.
 * Replies can be changed while the game runs, and hold from the next request on.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <optional>

#include "graphics/Codecs.h"
#include "input/Input.h"
#include "services/NativeEntryPoints.h"
#include "services/promotion/AppManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/Label.h"

namespace bonbon {

// The game with a maker's server whose lists and icons the test decides.
class PromotionTest : public GameTest {
protected:
    using Reply = LoopbackServer::Reply;

    static std::string pathOf(AppKind kind) {
        // The query is part of the path, so the three lists have separate replies and separate
        // counts.
        return fmt::format("/port/api/appList?type={}", kind == AppKind::TuiChu ? 1 : kind == AppKind::Xin ? 2 : 5);
    }
    static std::string listOf(const Texts& apps) {
        // Doubled braces print as single ones: two apps A and B give {"data":{"apps":[A,B]}}.
        return fmt::format(R"({{"data":{{"apps":[{}]}}}})", fmt::join(apps, ","));
    }

    // Its package is "p.NAME", and its icon is at "/NAME" unless it is given another URL.
    std::string appNamed(const std::string& name, int recommended = 0, const std::string& icon = {}) const {
        // The texts go into the JSON as they are, so a name or URL must not contain quotes or
        // backslashes.
        return fmt::format(R"({{"app_name":"{0}","app_link":"l?package=p.{0}","app_image":"{1}","is_recommend":{2}}})",
                           name, icon.empty() ? maker.url("/" + name) : icon, recommended);
    }
    Texts appsNamed(const std::string& prefix, int count) const {
        Texts apps;
        for (int number = 0; number < count; ++number) apps.push_back(appNamed(prefix + std::to_string(number)));
        return apps;
    }

    // Any other path gives a small icon.
    void answer(const std::string& path, Reply reply) {
        // The server's callback reads the same map, so both sides take the lock.
        const std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }
    void offer(AppKind kind, const Texts& apps) { answer(pathOf(kind), {listOf(apps)}); }
    // The exit dialog's apps are e0, e1 and so on; the new ones n0, the popular ones h0.
    void offer(int exit, int fresh, int popular) {
        offer(AppKind::TuiChu, appsNamed("e", exit));
        offer(AppKind::Xin, appsNamed("n", fresh));
        offer(AppKind::HuoBao, appsNamed("h", popular));
    }

    void launchOnline(CURRENTSCENE scene = CURRENTSCENE::Map) { launchInto(scene, {.server = maker.url(), .seed = 1}); }
    static void reportInstalled(const std::string& packages = {}) {
        callNative("APPListManager", "setAppList", packages);
    }
    static bool waitFor(const std::function<bool()>& hasHappened) { return LoopbackServer::stepUntil(hasHappened); }
    static void waitForAllIcons() {
        ASSERT_TRUE(waitFor([] {
            return std::ranges::all_of(std::array{AppKind::TuiChu, AppKind::Xin, AppKind::HuoBao}, [](AppKind kind) {
                // An empty list would pass the check for icons at once, so its arrival is asked
                // for first. An icon that failed to load counts as there too, since it is empty
                // and not null.
                return promotedApps().hasArrived(kind) &&
                       std::ranges::all_of(promotedApps().getList(kind), [](auto& app) { return bool(app.icon); });
            });
        }));
    }
    // The whole line must match, query included, so a longer path that starts the same is not
    // counted.
    long countRequests(const std::string& path) const { return std::ranges::count(maker.getRequests(), "GET " + path); }

    static void pressBack() { input().releaseBackKey(); }
    // The names of the slots that show.
    static Texts shownIn(const Node& slotParent) {
        Texts names;
        for (const Node* slot : slotParent.getChildren()) {
            if (slot->isShown()) names.push_back(slot->getName());
        }
        return names;
    }
    // Each like "onApp LINK".
    Texts takeCallsWithArguments() {
        Texts calls;
        // Taking the events also removes them, so each call answers only what happened since the
        // last one.
        for (const platform::Event& event : headless.takeEvents()) {
            if (event.kind != platform::Event::Kind::Java) continue;
            calls.push_back(event.argument ? event.text + " " + *event.argument : event.text);
        }
        return calls;
    }

    // The mutex and the map stand before the server, so they are built before its callback can use
    // them and destroyed after it.
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    LoopbackServer maker{[this](const std::string& path) {
        const std::lock_guard lock(mutex);
        // Asks with contains first, because indexing a missing path would add an empty reply to
        // the map.
        return replies.contains(path) ? replies[path] : Reply{encodePng(Image(20, 10, kWhite))};
    }};
};

}  // namespace bonbon
