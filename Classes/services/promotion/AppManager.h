#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "io/Http.h"
#include "services/promotion/AppList.h"

namespace bonbon {

// The maker's three lists: for the exit dialog, of new apps and of popular apps.
enum class AppKind { TuiChu, Xin, HuoBao };

// Fetches the lists of the maker's other apps, and their icons. It tells nobody: views look again on their own timers.
// Once a list has arrived its entries never move, so a view may keep a reference to one.
class AppManager : public engine::Singleton<AppManager> {
public:
    static constexpr int kBadgeRows = 6;
    static constexpr int kAllGood = 666;

    AppManager();

    // ---- The lists. A request that fails is sent again; one that is out or was answered is not.

    void addTuiChuAppHttp() { requestList(AppKind::TuiChu); }
    void addXinAppHttp() { requestList(AppKind::Xin); }
    void addHuoBaoAppHttp() { requestList(AppKind::HuoBao); }
    void onResponseCallback(engine::HttpResponse response);

    const AppList& getList(AppKind kind) const;
    bool hasArrived(AppKind kind) const;
    bool getIsTuiChu() const { return isTuiChu; }
    bool getIsXin() const { return isXin; }
    bool getIsHuoBao() const { return isHuoBao; }

    // ---- Icons, by their place in a list. Asking for one that is there or on its way does nothing.

    void requestIcon(AppKind kind, int index);
    void addPngHttp(int index) { requestIcon(AppKind::Xin, index); }
    void addPngHttp2(int index) { requestIcon(AppKind::TuiChu, index); }
    void addPngHttp3(int index) { requestIcon(AppKind::HuoBao, index); }
    void onResponseCallbackApp(engine::HttpResponse response);

    // ---- What the app wall and the bridge need to know.

    int getXinBadgeRow() const { return xinBadgeRow; }
    const std::array<int, 6>& getBottomNew() const { return Bottom_New; }
    // Sorts the badges' places and names one that is too near its neighbour, or answers kAllGood.
    int getNotGoodIndex();
    bool getSelfRecommend() const { return selfRecommend; }
    bool getisFirst() const { return isFirst; }
    void setisFirst(bool value) { isFirst = value; }

    // A setting of the build.
    static std::string getOwnPackage();
    static std::vector<std::string> split(std::string_view text, char separator) { return splitText(text, separator); }
    static bool ishadValueFromVector(const std::vector<std::string>& texts, const std::string& text);
    // Apps are the same when their links are.
    static bool ishadValueFromVector(const AppList& apps, const APP_TYPE& app);

private:
    struct Feed;
    static const std::array<Feed, 3> kFeeds;
    static const Feed& feedOf(AppKind kind);

    void requestList(AppKind kind);
    void receiveList(const Feed& feed, const AppList& apps);
    void receiveApp(const Feed& feed, const APP_TYPE& app, bool isRepeat);
    void drawBadges();

    void receiveIcon(const std::string& tag, const std::shared_ptr<const engine::Image>& icon);
    void startIconPump();
    void pumpIcon();

    bool isTuiChu = false;
    bool isXin = false;
    bool isHuoBao = false;
    int xinBadgeRow;                                      // which of the wall's patterns of badges the new apps get
    std::array<int, 6> Bottom_New{1, 6, 10, 20, 30, 40};  // the popular apps that get a badge
    AppList tuiChuAppList;
    AppList xinAppList;
    AppList huoBaoAppList;
    bool selfRecommend = true;  // what the lists say of this very app
    // The requests that were sent and have not failed.
    std::set<std::string> pngHttpTags;
    std::set<std::string> appHttpTags;
    std::size_t iconBytes = 0;  // of all that have come
    bool isFirst = true;        // no app wall has closed yet
};

inline AppManager& promotedApps() {
    return AppManager::getInstance();
}

// Tells the server that an app was fetched.
void addTongJi(int appId);

}  // namespace bonbon
