/*
 * The desktop's side of the game's Java calls is tested here: language, folders, the policy pages,
 * photos, links, and the sample ads of the demo. The fixture hands its own DesktopJava to the host
 * before a test launches the game. It also replaces the home folder and clears the variables on
 * which the answers depend. Some tests then ask that object directly, while others act through the
 * game and look for the pages and notices that appear.
 */
#include "desktop/DesktopJava.h"

#include <cstdlib>
#include <set>

#include "DataManager.h"
#include "Layers.h"
#include "desktop/Page.h"
#include "desktop/User.h"
#include "host/Host.h"
#include "input/Input.h"
#include "io/Files.h"
#include "io/Settings.h"
#include "layout/SceneFile.h"
#include "services/JavaClasses.h"
#include "services/RewardVideoManager.h"
#include "services/SDKManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/Label.h"

namespace bonbon::desktop {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Not;

// The game with the desktop's Java side, for an English speaker whose home is the test's own folder.
class Desktop : public GameTest {
protected:
    // Quitting only sets a flag, so a test can go on after it. The environment is changed after
    // java has been built, which works because the language and the folders are looked up when
    // they are asked for.
    explicit Desktop(bool demo = false) : java(demo, [this] { hasQuit = true; }) {
        host().java = &java;
        ::setenv("HOME", home.c_str(), 1);
        for (const char* name :
             {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
            ::unsetenv(name);
        }
    }

    // As a returning player: the splash ends by itself.
    void launchToTitle(const LaunchOptions& options = {.seed = 1}) {
        // The consent must be stored before the launch, or the splash would wait for an answer.
        settings().setBool("yinsi_agree", true);
        launch(options);
        waitForScene(CURRENTSCENE::Title);
    }

    static std::vector<const Label*> labelsIn(const Node& node) {
        std::vector<const Label*> labels;
        if (const auto* label = dynamic_cast<const Label*>(&node)) labels.push_back(label);
        // The node itself comes first and then its children in depth, so the words are in the
        // order of the tree.
        for (const Node* child : node.getChildren()) std::ranges::copy(labelsIn(*child), std::back_inserter(labels));
        return labels;
    }

    static Texts wordsIn(const Node& node) {
        Texts words;
        for (const Label* label : labelsIn(node)) words.push_back(label->getString());
        return words;
    }

    static bool showsNotice(const std::string& name) {
        // A notice comes up with the next step, not within the call that causes it. The name
        // photo_saved stands for desktop/notice_photo_saved.png.
        step();
        return findPicture("desktop/notice_" + name + ".png") != nullptr;
    }

    static void closePage() {
        // A page must be open, since the result of the search is used directly.
        tap(childOf(*findView<Page>(), "close"));
        wait(0.5f);
    }

    const fs::path home = writablePath("home");
    bool hasQuit = false;
    DesktopJava java;
};

class Demo : public Desktop {
protected:
    Demo() : Desktop(true) {}
};

TEST_F(Desktop, TheLanguageComesFromTheLocale) {
    // The columns are LC_ALL, LANG, LANGUAGE and the number expected. LC_ALL wins over LANG; the
    // wishes nl:de lead to German because there is no Dutch; the C locale switches the wishes off;
    // and kok must not be read as ko. What cannot be matched gives 2.
    const struct {
        const char *all, *lang, *wishes, *answer;
    } cases[] = {
        {"", "pt_BR.UTF-8", "", "4"}, {"ja_JP", "pt_BR", "", "11"},    {"", "zh_TW", "", "1"},  {"", "nl_NL", "", "2"},
        {"", "nl_NL", "nl:de", "13"}, {"C.UTF-8", "fr_FR", "de", "2"}, {"", "kok_IN", "", "2"}, {"", "", "", "2"},
    };
    for (const auto& [all, lang, wishes, answer] : cases) {
        ::setenv("LC_ALL", all, 1);
        ::setenv("LANG", lang, 1);
        ::setenv("LANGUAGE", wishes, 1);
        EXPECT_EQ(java.ask({kAppHelper, "getLanguage"}), answer) << all << ' ' << lang << ' ' << wishes;
    }
}

TEST_F(Desktop, TheUsersFoldersFollowTheirSettings) {
    ::setenv("XDG_DATA_HOME", "relative", 1);
    // A relative path does not count in this variable, so the usual place under the home folder is
    // used.
    EXPECT_EQ(userDataFolder(), home / ".local/share/bonbon-isle");
    ::setenv("XDG_DATA_HOME", "/elsewhere", 1);
    EXPECT_EQ(userDataFolder(), "/elsewhere/bonbon-isle");

    EXPECT_EQ(userPicturesFolder(), home / "Pictures");
    // The first line is commented out and must be passed over. In the second, $HOME has to be
    // replaced and the space kept.
    makeFile("home/.config/user-dirs.dirs", "#XDG_PICTURES_DIR=\"/old\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
    EXPECT_EQ(userPicturesFolder(), home / "Meine Bilder");
}

TEST_F(Desktop, RefusingQuitsAndAgreeingLeadsPastTheSplashWithoutAds) {
    launch();
    tap("disagree");
    EXPECT_TRUE(hasQuit);
    // The refusal was only recorded, so the same splash is still there and can be agreed to.
    tap("agree");
    waitForScene(CURRENTSCENE::Title);

    screens().changeScene(CURRENTSCENE::Fireworks, false);
    wait(2);
    // Without the demo no banner lifts the screen, and no page stands in the way.
    EXPECT_EQ(mainLayer().getY(), 0);
    EXPECT_EQ(findView<Closable>(), nullptr);
}

TEST_F(Desktop, ThePolicyNamesTheFoldersAndTakesEveryTouchUntilItIsClosed) {
    launch();
    tap("yinsi_lianjie");
    wait(0.5f);
    const Texts words = wordsIn(*findView<Page>());
    EXPECT_THAT(words, testing::IsSupersetOf(Texts{textOf("page_offline"), host().writableFolder, home / "Pictures"}));
    EXPECT_THAT(words, Not(Contains(textOf("page_online"))));

    // The button lies under the page, so this tap must not reach it. The same tap quits once the
    // page is closed.
    tap("disagree");
    EXPECT_FALSE(hasQuit);
    closePage();
    tap("disagree");
    EXPECT_TRUE(hasQuit);
}

TEST_F(Desktop, WithAServerThePolicySaysSoAndTheAppListIsReported) {
    const LoopbackServer maker([](const std::string&) { return LoopbackServer::Reply{.status = 404}; });
    // An old entry is put in first, so that an empty list after the launch proves that a new one
    // was reported.
    gameState().setAppList({"stale"});
    launchToTitle({.server = maker.url()});
    EXPECT_THAT(gameState().getAppList(), testing::IsEmpty());

    sdk().onYinSiZhengCeErTong();
    step();
    const Texts words = wordsIn(*findView<Page>());
    EXPECT_THAT(words, testing::IsSupersetOf({textOf("page_children"), textOf("page_online"), maker.url()}));
    EXPECT_THAT(words, Not(Contains(textOf("page_offline"))));
}

TEST_F(Desktop, TheGameStandsStillBehindAPageAndEscapeClosesOnlyThePage) {
    launchToTitle();
    // This node was paused before the page came. Closing the page may wake only what the page
    // itself has stopped, so it has to stay paused.
    Node& pausedByTheGame = mainLayer().add<Node>();
    pausedByTheGame.pause();
    bool fired = false;
    mainLayer().add<Node>().after(1, [&] { fired = true; });

    sdk().onYinSiZhengCe();
    wait(3);
    EXPECT_FALSE(fired);
    // The back key closes the page and must go no further, or the exit dialog would open behind
    // it.
    input().releaseBackKey();
    wait(1.5f);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(pausedByTheGame.isPaused());
    EXPECT_EQ(findView<Page>(), nullptr);
    EXPECT_EQ(find("tuichu_view"), nullptr);
}

TEST_F(Desktop, PhotosGetNamesOfTheirOwnAndTheNoticeTellsWhetherOneWasSaved) {
    launch();
    std::set<fs::path> photos;
    for (int i = 0; i < 4; ++i) {
        const fs::path photo = *java.ask({kPictureHelper, "getSDPictures"});
        EXPECT_EQ(photo.parent_path(), home / "Pictures");
        EXPECT_TRUE(fs::is_directory(photo.parent_path()));
        EXPECT_TRUE(photos.insert(photo).second) << photo;
        // Each photo is really written, so the next name must also avoid the files that already
        // exist.
        EXPECT_TRUE(writeFile(photo, "a photo"));
    }
    EXPECT_FALSE(showsNotice("photo_failed"));
    java.call({kPictureHelper, "savePrintScreen"});
    EXPECT_TRUE(showsNotice("photo_saved"));

    // This path is asked for but nothing is written to it, so the next step has to report a
    // failure.
    java.ask({kPictureHelper, "getSDPictures"});
    EXPECT_TRUE(showsNotice("photo_failed"));
    wait(4);
    EXPECT_EQ(find("notice"), nullptr);
}

TEST_F(Desktop, OnlyWebLinksReachTheBrowserAndNoShellReadsThem) {
    const fs::path opener = makeFile("bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    ::setenv("PATH", opener.parent_path().c_str(), 1);
    launch();

    for (const char* link :
         {"file:///etc/passwd", "--help", "", "http://", "https:///x", "http://a b", "http://a\nb"}) {
        java.call({kAppHelper, "onApp"}, link);
        EXPECT_TRUE(showsNotice("link_failed")) << link;
    }
    // The link is full of characters that a shell would act on. The log must hold it unchanged
    // with one bar at the end: it came as a single argument, and none of the refused links came
    // before it.
    const std::string link = "https://example.org/?a=$(id)&b=';`id`";
    java.call({kAppHelper, "onApp"}, link);
    EXPECT_TRUE(showsNotice("link_opened"));
    // The opener is a process of its own, so its log may appear only some steps after the notice.
    EXPECT_TRUE(LoopbackServer::stepUntil([&] { return readFile(opener.string() + ".log") == link + '|'; }));

    fs::remove(opener);
    java.call({kAppHelper, "onApp"}, link);
    EXPECT_TRUE(showsNotice("link_failed"));
}

TEST_F(Desktop, EveryPageAndNoticeIsReadableInEveryLanguage) {
    launchToTitle();
    for (int language = 1; language <= LanguageManager::kLanguageCount; ++language) {
        languages().applyLanguageNumber(language);
        // The folder is searched instead of using a list, so a page added later is covered too.
        // The scenes are loaded anew after each change of language.
        for (const auto& entry : fs::directory_iterator(host().resourceFolder / "desktop")) {
            if (entry.path().extension() != ".csb") continue;
            for (const Label* label : labelsIn(loadScene(entry.path()))) {
                EXPECT_FALSE(label->overflows() || label->hasMissingGlyphs()) << label->getString();
                EXPECT_GE(label->getFittedFontSize(), 18) << label->getString();
            }
        }
    }
}

TEST_F(Demo, TheBannerRaisesTheScreenUntilThePlayerClosesIt) {
    launchToTitle();
    screens().changeScene(CURRENTSCENE::Fishing, false);
    EXPECT_EQ(mainLayer().getY(), 0) << "the game was called back from inside its own call";
    wait(1);
    closePage();
    // The screen rises by exactly the height at which the banner's upper edge lies, and comes down
    // to 0 again when the banner is closed.
    EXPECT_EQ(mainLayer().getY(), node("demo_banner").getChildren().front()->getBoundingBox().top());

    tap(childOf(node("demo_banner"), "close"));
    EXPECT_EQ(find("demo_banner"), nullptr);
    EXPECT_EQ(mainLayer().getY(), 0);
    EXPECT_TRUE(gameState().getBannerClose());
}

TEST_F(Demo, TheSecondNetworkIsReadyAgainOnceItsInterstitialIsClosed) {
    launchToTitle();
    EXPECT_TRUE(gameState().getIsATInterstitialSuccess());
    sdk().showATInterstial();
    wait(1);
    EXPECT_THAT(wordsIn(*findView<Page>()), Contains("Sample ad"));
    // While the ad is on show no other is ready; closing it makes the next one available.
    EXPECT_FALSE(gameState().getIsATInterstitialSuccess());
    closePage();
    EXPECT_TRUE(gameState().getIsATInterstitialSuccess());
}

TEST_F(Demo, OnlyAVideoThatPlaysToItsEndUnlocksItsItem) {
    launchToTitle();
    Node& item = mainLayer().getUINode()->add<Node>();
    item.setName("icon_BRELKAMOHuaZhuang_toufa");
    item.setTag(2);
    // The impatient try has to come first, because the patient one unlocks the item for good as
    // far as this test goes.
    for (const bool patient : {false, true}) {
        ASSERT_TRUE(stepUntil([&] { return videoLocks().getNodeIsLock(item); }));
        videoLocks().onClickNodeLock(item);
        // Seven seconds are enough for the video to end and leave by itself, while after one
        // second the page is closed by hand and the item stays locked.
        wait(patient ? 7 : 1);
        if (!patient) closePage();
        wait(0.5f);
        EXPECT_EQ(find("video_loading"), nullptr);
        EXPECT_EQ(videoLocks().getNodeIsLock(item, true), !patient);
    }
}

}  // namespace
}  // namespace bonbon::desktop
