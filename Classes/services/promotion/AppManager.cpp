/*
 * Fetches three lists of promoted apps and their icons, and keeps them for views to look up. An
 * answer is matched by its tag to a row of kFeeds, read at once or as a chore if it is long, and
 * filtered app by app. When all three lists have arrived, a repeating action on the running scene
 * starts to fetch the icons still missing. The two tag sets stop a request from being sent twice,
 * and a failure takes its tag out again so that it can be repeated.
 */
#include "services/promotion/AppManager.h"

#include <algorithm>

#include "DataManager.h"
#include "Game.h"
#include "core/Chores.h"
#include "core/Log.h"
#include "core/Random.h"
#include "services/Server.h"
#include "services/promotion/AppIcon.h"

namespace bonbon {
namespace {

constexpr const char* kIconPump = "http_request_node";
constexpr float kPumpSeconds = 0.02f;
// With icons of this many bytes in memory the pump rests, and the views fetch what they show.
constexpr std::size_t kPumpedBytes = 48 << 20;
// An answer up to this size is read within its frame.
constexpr std::size_t kShortAnswer = 128 << 10;

constexpr int kAppsOnFirstShelf = 6;
constexpr int kBadgeGap = 2;
constexpr int kFewestAppsToSpreadBadges = 15;

void logFailure(const HttpResponse& response) {
    logNote("http fail: {}", response.error);
}

}  // namespace

// How the server offers a list, and where it is kept.
struct AppManager::Feed {
    AppKind kind;
    const char* word;
    int type;
    // Pointers to members let one set of functions serve all three lists; they are applied to the
    // manager with this->*.
    AppList AppManager::*apps;
    bool AppManager::*arrived;

    std::string listTag() const { return fmt::format("http_{}_app", word); }
    // Apps of the same name in one list share a tag, so one download serves them all. The word
    // keeps the lists apart.
    std::string iconTag(const APP_TYPE& app) const { return fmt::format("{}_{}", word, app.app_name); }
};

// In the order of AppKind, which is also the order of the icon pump.
const std::array<AppManager::Feed, 3> AppManager::kFeeds{{
    {AppKind::TuiChu, "tuichu", 1, &AppManager::tuiChuAppList, &AppManager::isTuiChu},
    {AppKind::Xin, "xin", 2, &AppManager::xinAppList, &AppManager::isXin},
    {AppKind::HuoBao, "huobao", 5, &AppManager::huoBaoAppList, &AppManager::isHuoBao},
}};

// Drawn once, so every wall of a run puts the badges of the new apps in the same slots.
AppManager::AppManager() : xinBadgeRow(randomBelow(kBadgeRows)) {}

const AppManager::Feed& AppManager::feedOf(AppKind kind) {
    return kFeeds[static_cast<std::size_t>(kind)];
}

const AppList& AppManager::getList(AppKind kind) const {
    return this->*feedOf(kind).apps;
}

bool AppManager::hasArrived(AppKind kind) const {
    return this->*feedOf(kind).arrived;
}

std::string AppManager::getOwnPackage() {
    return BONBON_PACKAGE;
}

bool AppManager::ishadValueFromVector(const std::vector<std::string>& texts, const std::string& text) {
    return std::ranges::find(texts, text) != texts.end();
}

bool AppManager::ishadValueFromVector(const AppList& apps, const APP_TYPE& app) {
    return std::ranges::find(apps, app.app_link, &APP_TYPE::app_link) != apps.end();
}

void AppManager::requestList(AppKind kind) {
    const Feed& feed = feedOf(kind);
    if (!appHttpTags.insert(feed.listTag()).second) return;
    server().get(fmt::format("/port/api/appList?type={}", feed.type), feed.listTag(),
                 [this](HttpResponse response) { onResponseCallback(std::move(response)); });
}

void AppManager::onResponseCallback(HttpResponse response) {
    // Compares the tag with what listTag() gives for each row. The iterator points into a static
    // array, so the chore below may keep it.
    const auto feed = std::ranges::find(kFeeds, response.tag, &Feed::listTag);
    if (feed == kFeeds.end()) return;

    if (!response.succeeded) {
        // The tag has to go first, or requestList would take the request for one still out and
        // send nothing.
        appHttpTags.erase(response.tag);
        requestList(feed->kind);
        logFailure(response);
    } else if (response.body.size() <= kShortAnswer) {
        receiveList(*feed, readAppList(response.body));
    } else {
        // The outer function only parses the text it owns. The inner one touches the manager, so
        // it is returned and called later, in a step of the game.
        chores().add([this, feed, body = std::move(response.body)] {
            return [this, feed, apps = readAppList(body)] { receiveList(*feed, apps); };
        });
    }
}

void AppManager::receiveList(const Feed& feed, const AppList& apps) {
    // A second answer is dropped, because views may hold references into the list that is already
    // there.
    if (this->*feed.arrived) return;
    // Judged before filtering: a list can have arrived and still be empty, if each of its apps is
    // installed.
    this->*feed.arrived = !apps.empty();
    // The views point into the strings of `apps`, which outlives this set. The first app with a
    // given link is kept and later ones count as repeats.
    std::set<std::string_view> links;
    for (const APP_TYPE& app : apps) receiveApp(feed, app, !links.insert(app.app_link).second);

    // Badge places are indexes into the filtered list, so they can be drawn only after the loop.
    if (feed.kind == AppKind::HuoBao) drawBadges();
    if (isTuiChu && isXin && isHuoBao) {
        gameState().setISAPPQUEST(true);
        startIconPump();
    }
}

void AppManager::receiveApp(const Feed& feed, const APP_TYPE& app, bool isRepeat) {
    const bool installed = ishadValueFromVector(gameState().getAppList(), app.package);
    logNote("AppList : package_name = {} is {}", app.package, installed ? "installed" : "not installed");

    // This very app is not listed; its entry only says whether to recommend it. If several lists
    // name it, the last one read decides.
    if (installed && app.package == getOwnPackage()) {
        selfRecommend = app.is_recommend;
        logNote("AppList : selfRecommend = {:d}", selfRecommend);
    } else if (!installed && !isRepeat) {
        (this->*feed.apps).push_back(app);
        logNote("AppList : {}", feed.listTag());
        logNote("http {}_app name:{}\niamge:{}\nimage1:{}\nimage2:{}", feed.word, app.app_name, app.app_image,
                app.ac_image1, app.ac_image2);
    }
}

void AppManager::drawBadges() {
    const int count = static_cast<int>(huoBaoAppList.size());
    Bottom_New[0] = randomBelow(kAppsOnFirstShelf);
    if (count == 0) return;
    std::generate(Bottom_New.begin() + 1, Bottom_New.end(), [count] { return randomBelow(count); });
    // Six places that lie two apart need at least 11 entries (0, 2, 4, 6, 8, 10). From 15 on the
    // loop below can therefore succeed; in a shorter list badges may touch or coincide.
    if (count < kFewestAppsToSpreadBadges) return;

    for (int crowded = getNotGoodIndex(); crowded != kAllGood; crowded = getNotGoodIndex()) {
        // The new place comes from the whole list, even if the crowded one was drawn for the first
        // shelf. The next round sorts and checks all six again.
        Bottom_New[crowded] = randomBelow(count);
        logNote("AppList : while (true)");
    }
}

int AppManager::getNotGoodIndex() {
    const int count = static_cast<int>(Bottom_New.size());
    // Sorting makes it enough to compare neighbours, but it also means that a place's position in
    // the array says nothing about how it was drawn.
    std::ranges::sort(Bottom_New);
    for (int i = 0; i < count; ++i) logNote("AppList : Bottom_New[{}] = {}", i, Bottom_New[i]);
    for (int i = 0; i + 1 < count; ++i) {
        const int gap = Bottom_New[i + 1] - Bottom_New[i];
        // In {1, 6, 6, 20, 30, 40} the gap of 0 names position 1; in {1, 6, 7, 20, 30, 40} the gap
        // of 1 names position 2.
        if (gap < kBadgeGap) return gap == 0 ? i : i + 1;
    }
    return kAllGood;
}

void AppManager::requestIcon(AppKind kind, int index) {
    const AppList& list = getList(kind);
    // Only a null icon is fetched. One that came but could not be decoded is an empty picture, not
    // null, so it is not asked for again.
    if (index < 0 || index >= std::ssize(list) || list[index].icon) return;
    const std::string tag = feedOf(kind).iconTag(list[index]);
    if (!pngHttpTags.insert(tag).second) return;
    http().send({.url = list[index].app_image, .tag = tag},
                [this](HttpResponse response) { onResponseCallbackApp(std::move(response)); });
}

void AppManager::onResponseCallbackApp(HttpResponse response) {
    if (!response.succeeded) {
        // Unlike a list, an icon is not requested again here. Freeing the tag lets the pump or a
        // waiting view do so on its next turn.
        pngHttpTags.erase(response.tag);
        return logFailure(response);
    }
    // Must be asked before the next statement moves the body away.
    const bool small = isSmallIcon(response.body);
    auto decode = [this, tag = response.tag, bytes = std::move(response.body)] {
        // Decoding happens while the inner function is being built, so it is part of the chore;
        // only receiveIcon is left for the delivery.
        return [this, tag, icon = std::make_shared<const Image>(decodeIcon(bytes))] { receiveIcon(tag, icon); };
    };
    if (small) {
        // The first call decodes and the second delivers, both within this frame.
        decode()();
    } else {
        chores().add(std::move(decode));
    }
}

void AppManager::receiveIcon(const std::string& tag, const std::shared_ptr<const Image>& icon) {
    // Counted once per download, however many entries share the picture. The sum never falls, so
    // once the pump's limit is reached it rests for good.
    iconBytes += icon->pixels().size_bytes();
    for (const Feed& feed : kFeeds) {
        for (APP_TYPE& app : this->*feed.apps) {
            if (app.icon || feed.iconTag(app) != tag) continue;
            app.icon = icon;
            if (feed.kind == AppKind::TuiChu) logNote("http png success");
        }
    }
}

void AppManager::startIconPump() {
    Node* scene = director().getRunningScene();
    // The name marks a scene that already has a pump, so that two never run side by side.
    if (!scene || scene->getChildByName(kIconPump)) return;
    Node& pump = scene->add<Node>();
    pump.setName(kIconPump);
    pump.run(repeatForever(delay(kPumpSeconds), [this] { pumpIcon(); }));
}

// It asks for the same icon until that has come, so it never has more than one request out.
void AppManager::pumpIcon() {
    if (iconBytes >= kPumpedBytes) return;
    for (const Feed& feed : kFeeds) {
        const AppList& list = this->*feed.apps;
        // Goes from the last app to the first, while the app wall fills its slots from the front.
        for (int index = static_cast<int>(list.size()) - 1; index >= 0; --index) {
            if (!list[index].icon) return requestIcon(feed.kind, index);
        }
    }
}

void addTongJi(int appId) {
    // The handler is empty: nothing here waits for the answer or repeats a failed report.
    server().get(fmt::format("/port/api/appDown?app_id={}", appId), "", {});
}

}  // namespace bonbon
