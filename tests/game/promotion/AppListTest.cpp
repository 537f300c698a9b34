/*
 * Checks how the maker's lists of promoted apps get from JSON into promotedApps(), and how their
 * icons follow. The first two tests call the parsing functions directly. The rest run the game
 * against the server of PromotionTest: they set its replies, launch, and report the installed
 * packages, which sets the requests for lists going. They then step the game until something has
 * arrived, and compare the lists, the icons and the requests that the server saw.
 */
#include "DataManager.h"
#include "PromotionTest.h"
#include "services/SDKManager.h"
#include "services/promotion/AppIcon.h"

namespace bonbon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AppListReader, FindsThePackageInALink) {
    // The first key that is exactly "package" decides, even if it has no value. A link without a
    // question mark is read as all query, and a value ends at a second equals sign, so "a=b" gives
    // "a".
    const std::pair<const char*, const char*> cases[] = {{"x?id=3&package=a.b.c&package=d", "a.b.c"},
                                                         {"x?package&package=d", ""},
                                                         {"x?package=", ""},
                                                         {"package=whole", "whole"},
                                                         {"x?&&=&package=a=b", "a"},
                                                         {"x?mypackage=a", ""},
                                                         {"", ""}};
    for (const auto& [link, package] : cases) EXPECT_EQ(packageOf(link), package) << link;
    // A separator at the front or next to another gives an empty piece, but one at the end gives
    // none.
    EXPECT_THAT(AppManager::split("&a&&b&", '&'), ElementsAre("", "a", "", "b"));
}

TEST(AppListReader, TrustsNoShapeAndNoType) {
    // The half million brackets stand for nesting so deep that a parser which recurses without a
    // limit would overrun its stack.
    for (const std::string& body : std::vector<std::string>{"", "<html>", "[1]", R"({"data":[]})",
                                                            R"({"data":{"apps":{}}})", std::string(500'000, '[')}) {
        EXPECT_THAT(readAppList(body), IsEmpty()) << body.substr(0, 30);
    }
    // The 7 and the null are skipped as no objects. In the first app each value has the wrong type
    // or, for the link, one character too many, so each falls back to its default while the app
    // itself stays. In the second, -2 counts as recommended, as it is not zero.
    const AppList apps = readAppList(R"({"data":{"apps":[7, null,
        {"app_id":"3", "app_name":5, "is_recommend":"1", "app_link":")" +
                                     std::string(kLongestAppText + 1, 'x') + R"("},
        {"app_id":4, "app_name":"N", "app_link":"l?package=p", "ac_image1":"1", "ac_image2":"2", "is_recommend":-2}]}})");
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_THAT(apps[0], testing::FieldsAre(0, "", "", "", "", "", nullptr, false, ""));
    EXPECT_THAT(apps[1], testing::FieldsAre(4, "N", "l?package=p", "", "2", "1", nullptr, true, "p"));
}

class AppLists : public PromotionTest {
protected:
    static Texts namesIn(AppKind kind) {
        Texts names;
        for (const APP_TYPE& app : promotedApps().getList(kind)) names.push_back(app.app_name);
        return names;
    }
};

TEST_F(AppLists, LeaveOutInstalledAndRepeatedAppsAndPumpIconsFromTheEnd) {
    // An app is dropped as repeated only within its own list: the second "a" here goes, but the
    // one among the popular apps stays.
    offer(AppKind::TuiChu, {appNamed("a"), appNamed("had"), appNamed("b"), appNamed("a")});
    offer(AppKind::Xin, {appNamed("had")});
    offer(AppKind::HuoBao, {appNamed("a"), appNamed("c")});
    launchOnline();
    EXPECT_EQ(countRequests(pathOf(AppKind::Xin)), 0) << "not before the installed packages are known";

    reportInstalled("other,p.had");
    waitForAllIcons();
    EXPECT_THAT(namesIn(AppKind::TuiChu), ElementsAre("a", "b"));
    EXPECT_THAT(namesIn(AppKind::Xin), IsEmpty());
    EXPECT_THAT(namesIn(AppKind::HuoBao), ElementsAre("a", "c"));
    EXPECT_TRUE(gameState().getISAPPQUEST());

    reportInstalled();
    // No list here has more than two apps, so -1 and 2 lie outside all of them. Neither these
    // calls nor the second report may start another request.
    for (int index : {-1, 0, 2}) promotedApps().addPngHttp3(index);
    EXPECT_EQ(http().getPendingCount(), 0);
    Texts icons = maker.getRequests();
    std::erase_if(icons, [](const std::string& request) { return request.find("/port/") != request.npos; });
    // Each list is fetched from its last app to its first, the exit dialog's before the popular
    // one. The icon of "a" is asked for twice, once for each list that has it.
    EXPECT_THAT(icons, ElementsAre("GET /b", "GET /a", "GET /c", "GET /a"));
}

TEST_F(AppLists, ThisAppsOwnEntryDecidesHowRecommendedAppsOpen) {
    offer(AppKind::Xin, {R"({"app_link":"l?package=)" + AppManager::getOwnPackage() + R"("})"});
    launchOnline();
    // Drops what the launch recorded, so that only the calls made below are compared.
    headless.takeEvents();
    sdk().onApp("link", "package", true);
    sdk().onApp("link", "package", false);
    // Being installed keeps an app out of the lists, but this app's own entry must take effect all
    // the same: the same call that gave onDownApp before the list came gives onApp afterwards.
    reportInstalled(AppManager::getOwnPackage());
    ASSERT_TRUE(waitFor([] { return promotedApps().getIsXin(); }));
    sdk().onApp("link", "package", true);
    EXPECT_THAT(takeCallsWithArguments(), ElementsAre("onDownApp package", "onApp link", "onApp link"));
}

TEST_F(AppLists, AFailureIsRetriedOnceASecondButGarbageIsFinal) {
    offer(1, 1, 1);
    answer(pathOf(AppKind::Xin), {.status = 500});
    answer(pathOf(AppKind::HuoBao), {"<html>"});
    launchOnline();
    const Ticks start = director().now();
    reportInstalled();
    // Four requests are the first try and three more, a second apart, hence at least three
    // seconds.
    ASSERT_TRUE(waitFor([&] { return countRequests(pathOf(AppKind::Xin)) == 4; }));
    EXPECT_GE(director().now() - start, toTicks(3));

    // Replaces the failing reply, so that the next try succeeds. The popular list could be read
    // now too, but it is not asked for again.
    offer(1, 1, 1);
    ASSERT_TRUE(waitFor([] { return promotedApps().getIsXin() && http().getPendingCount() == 0; }));
    EXPECT_FALSE(promotedApps().getIsHuoBao());
    EXPECT_EQ(countRequests(pathOf(AppKind::HuoBao)), 1);
    EXPECT_EQ(find("http_request_node"), nullptr);
}

TEST_F(AppLists, ALongCatalogueWithLongLinksComesWhole) {
    // The package stands at the end of the link, and the link at the end of the list, so a cut in
    // either would lose it.
    const std::string link = "l?trail=" + std::string(5000, 'x') + "&package=far";
    Texts apps = appsNamed("h", 400);
    apps.push_back(R"({"app_link":")" + link + R"("})");
    offer(AppKind::HuoBao, apps);
    launchOnline();
    reportInstalled();
    ASSERT_TRUE(waitFor([] { return promotedApps().getIsHuoBao(); }));
    ASSERT_EQ(promotedApps().getList(AppKind::HuoBao).size(), apps.size());
    EXPECT_EQ(promotedApps().getList(AppKind::HuoBao).back().package, "far");
}

TEST_F(AppLists, TenThousandAppsAreCutShortAndFetchedOneAtATime) {
    offer(1, 1, 10'000);
    launchOnline();
    reportInstalled();
    ASSERT_TRUE(waitFor([] { return find("http_request_node") != nullptr; }));
    EXPECT_EQ(promotedApps().getList(AppKind::HuoBao).size(), kMostApps);
    // Checked again and again while the game runs, so two requests under way at once would show.
    // Twenty-one requests are enough; fetching all the icons would take far longer.
    ASSERT_TRUE(waitFor([&] {
        EXPECT_LE(http().getPendingCount(), 1);
        return maker.getRequests().size() > 20;
    }));

    const auto& badges = promotedApps().getBottomNew();
    // Badges come in rising order, and no two are on neighbouring places.
    for (std::size_t i = 1; i < badges.size(); ++i) EXPECT_GE(badges[i] - badges[i - 1], 2);
}

TEST_F(AppLists, IconsAreShrunkOrEmptyAndNeverReadFromDisk) {
    // Red on the left half and blue on the right, so that a picture which was cropped instead of
    // shrunk would end in the wrong colour.
    Image big(1500, 100, Colour{255, 0, 0, 255});
    for (int row = 0; row < big.getHeight(); ++row) {
        for (int column = 750; column < big.getWidth(); ++column) big.at(column, row) = {0, 0, 255, 255};
    }
    answer("/big", {encodePng(big)});
    answer("/huge", {encodePng(Image(Image::kLargestSide + 1, 1, kWhite))});
    answer("/junk", {"junk"});
    const std::string onDisk = "file://" + makeFile("icon.png", encodePng(Image(4, 4, kWhite)));
    offer(1, 1, 0);
    offer(AppKind::HuoBao, {appNamed("disk", 0, onDisk), appNamed("big"), appNamed("huge"), appNamed("junk")});
    launchOnline();
    reportInstalled();

    const AppList& apps = promotedApps().getList(AppKind::HuoBao);
    ASSERT_TRUE(waitFor([&] { return !apps.empty() && apps[1].icon; }));
    // Icons come from the end of the list, so the huge and the junk one have been handled before
    // the big one. The extra time would let a second try, or a fetch of the one on disk, show
    // itself.
    wait(3);
    // No icon at all means that nothing was loaded; an empty one, as below, means that the reply
    // was of no use and is not asked for again.
    EXPECT_EQ(apps[0].icon, nullptr);
    ASSERT_EQ(apps[1].icon->getWidth(), kLargestIconSide);
    EXPECT_EQ(apps[1].icon->at(0, 0), big.at(0, 0));
    // Only the side that is too long is shrunk: the last row is still 99.
    EXPECT_EQ(apps[1].icon->at(kLargestIconSide - 1, 99), big.at(1499, 99));
    EXPECT_TRUE(apps[2].icon->isEmpty());
    EXPECT_TRUE(apps[3].icon->isEmpty());
    EXPECT_EQ(countRequests("/junk"), 1);
}

}  // namespace
}  // namespace bonbon
