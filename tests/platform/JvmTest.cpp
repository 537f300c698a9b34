/*
 * Plays each story twice: in this process, to learn where the buttons are and how long things
 * take, and then in a real JVM that follows the script written on the way. say() appends one
 * tab-separated line to the script, after a line for the time that has passed, and the helpers
 * pair such lines with the same action here. perform() comes after the rehearsal, since it hands
 * over the script as it stands, and it sorts what the JVM prints into requests, log and problems
 * for the checks.
 */
#include <fmt/ranges.h>

#include <sstream>

#include "headless/TemporaryFolder.h"
#include "host/Host.h"
#include "input/Input.h"
#include "io/Files.h"
#include "services/NativeEntryPoints.h"
#include "story/PrintScreenView.h"
#include "story/ZhaoXiangView.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/Program.h"

namespace bonbon {
namespace {

using namespace testing;
namespace fs = std::filesystem;

EngineTest::Texts linesOf(const std::string& text) {
    std::istringstream stream(text);
    EngineTest::Texts lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The library cannot be asked where its buttons are. So a test first rehearses on the game in this process, which
// writes a script, and then has a real JVM play that script on build/libbonbon.so.
class Jvm : public GameTest {
protected:
    void SetUp() override {
        if (!fs::exists(build / "libbonbon.so")) GTEST_SKIP() << "the play preset has not been built with a JDK";
    }

    template <class... Words>
    void say(const Words&... words) {
        // The time the rehearsal has spent since the last line goes in first, so that the JVM
        // reaches the same moment before it acts: a gap of three times kTicksPerStep becomes "step
        // 3". For the same reason say() has to come before the action it describes. An empty
        // script gets no such line, as there is no earlier line to count from.
        if (const Ticks gap = director().now() - scripted; gap > 0 && !script.empty()) {
            script += fmt::format("step\t{}\n", gap / kTicksPerStep);
        }
        scripted = director().now();
        script += fmt::format("{}\n", fmt::join(std::tie(words...), "\t"));
    }

    void tapInBoth(Vec2 point) {
        say("tap", point.x, point.y);
        tap(point);
        // The time that tap() itself takes is left out of the script, because the tap line stands
        // for it.
        scripted = director().now();
    }
    void tapInBoth(const Node& target) { tapInBoth(middleOf(target)); }

    void goToTitle(const std::string& server) {
        say("launch", windowSize().width, windowSize().height, host().resourceFolder.string(), data.string(), server);
        launch({.server = server});
        wait(1);
        tapInBoth(node("agree"));
        // The splash is closed only once the game has asked for it. That answer is given to the
        // rehearsal alone; no line for it goes into the script.
        ASSERT_TRUE(stepUntil([this] { return Value(takeJavaCalls(), Contains("showSplash")); }));
        callNative("ADSplashActivity", "onSplashClose");
        waitForScene(CURRENTSCENE::Title);
    }

    // Taps the next button, or the story while that is in the way.
    void moveOnTo(CURRENTSCENE scene) {
        // The limit makes a story that is stuck fail in waitForScene() instead of looping for
        // ever.
        for (int taps = 0; taps < 60 && screens().getCurrentScene() != scene; ++taps) {
            const Sprite* next = findPicture("mainbtn_next.png");
            tapInBoth(next ? middleOf(*next) : windowCentre());
            wait(1);
        }
        waitForScene(scene);
    }

    void openAppFromExitDialog() {
        say("call", "Game", "back");
        input().releaseBackKey();
        wait(2);
        // The tap on the first slot is written down but not made here, so from this line on the
        // JVM does something that the rehearsal has not done.
        const Vec2 slot = middleOf(*childOf(node("tuichu_view"), "gengduo").getChildren().front());
        say("open-app", slot.x, slot.y);
    }

    // -Xcheck:jni prints its warnings among the requests.
    void perform(const std::string& classesFirst = ".") {
        // Besides its own step, this line brings in the time since the last command, so waits at
        // the end of a test are played too.
        say("step", 1);
        // Java takes a class from the first place on the class path that has it, so classes in
        // classesFirst replace those of the same name in the jar.
        Program java({"env", "SDL_AUDIODRIVER=dummy", "java", "-Xcheck:jni", "-Djava.library.path=" + build.string(),
                      "-cp", classesFirst + ":" + jar, sources / "ScriptedApp.java"},
                     script);
        const int status = java.finish();
        requests = linesOf(java.getOutput());
        log = linesOf(java.getErrors());
        ASSERT_EQ(status, 0) << java.getOutput() << java.getErrors();
        // These warnings do not change the exit status, so the text has to be searched for them.
        EXPECT_THAT(java.getOutput() + java.getErrors(), Not(ContainsRegex("WARNING|Warning|FATAL")));
        std::ranges::copy_if(log, std::back_inserter(problems), [](auto& line) { return line.starts_with("W/"); });
    }

    // Members are initialised in the order of their declaration: build has to stay above sources
    // and jar, and scratch above data.
    const fs::path build = fs::canonical(host().resourceFolder).parent_path();
    const fs::path sources = build / "../tests/platform/java";
    const std::string jar = build / "bonbon.jar";
    const platform::TemporaryFolder scratch;
    const fs::path data = scratch.getPath() / "data 🍬";
    Texts requests, log, problems;

private:
    std::string script;
    // The director's time up to which the script has been written.
    Ticks scripted = 0;
};

TEST_F(Jvm, PlaysFromConsentPastABannerToAPhotoAndATappedApp) {
    const Program sample({build / "../tools/sample-server", "--end-with-parent"});
    // The address is the first line the server prints, and it is complete only when the line break
    // has come.
    ASSERT_TRUE(LoopbackServer::stepUntil([&] { return sample.getOutput().ends_with('\n'); })) << sample.getErrors();
    const std::string server = linesOf(sample.getOutput()).front();
    const fs::path photo = data / "é照🍭.png";

    // The same height as in loadBanner(90) below, so that both runs make room for the same banner.
    say("set", "bonbon.bannerHeight", 90);
    say("set", "bonbon.photo", photo.string());
    goToTitle(server);
    say("call", "APPListManager", "setAppList", "sample.app8");
    say("call", "Game", "background");
    say("call", "Game", "foreground");
    ASSERT_TRUE(stepUntil([] { return node("kaishi").getOpacity() == kOpaque; }));
    say("draw", windowSize().width * windowSize().height);
    tapInBoth(node("kaishi"));
    waitForScene(CURRENTSCENE::Comic);
    moveOnTo(CURRENTSCENE::Map);
    tapInBoth(node("step_pai", 5));
    waitForScene(CURRENTSCENE::MakeUp);
    say("call", "ADBannerManager", "onBannerSuccess");
    loadBanner(90);

    moveOnTo(CURRENTSCENE::Stage);
    wait(3);
    tapInBoth(node("btn_close"));
    wait(2);
    tapInBoth(node("zhaoxiang"));
    wait(1);
    tapInBoth(findView<ZhaoXiangView>()->child("zhaoxiang"));
    wait(1);
    tapInBoth(findView<PrintScreenView>()->child("photo"));
    wait(1);
    openAppFromExitDialog();

    ASSERT_NO_FATAL_FAILURE(perform());
    // The pattern wants some requests side by side, such as showSplash and onAllInit, and a
    // hideBanner between them would break it.
    std::erase(requests, "hideBanner");
    const auto story = fmt::format("{}", fmt::join(requests, "; "));
    EXPECT_THAT(story, MatchesRegex(".*showSplash; onAllInit; drew a picture; .*showBanner; getBannerHeight; "
                                    ".*getSDPictures; savePrintScreen; onApp " +
                                    server + "/app/[0-9]+.package=sample.app[0-9]+"));
    EXPECT_EQ(Image::decode(readFile(photo).value_or("")).getPointSize(), windowSize());
    EXPECT_THAT(log, Contains("D/main: JNI_OnLoad"));
    EXPECT_THAT(log, Each(Not(HasSubstr("is skipped"))));
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(Jvm, FourByteCharactersCrossBothWaysAndExceptionsStopAtTheBridge) {
    const std::string icon = readResource("hei.png").value();
    // The reply uses the server that is still being made here. That works because no request comes
    // before goToTitle() has launched the game, and by then url() can be asked.
    const LoopbackServer server([&](const std::string& path) -> LoopbackServer::Reply {
        if (path == "/icon") return {icon};
        const auto app = [&](std::string_view link) {
            return fmt::format(R"({{"app_name":"A","app_link":"{}","app_image":"{}"}})", link, server.url("/icon"));
        };
        // The second link holds a byte that is not UTF-8. Java is expected to receive U+FFFD in
        // its place, with the characters around it unharmed.
        return {fmt::format(R"({{"data":{{"apps":[{},{}]}}}})", app("?package=a.🍭"), app("é照🍬\xff?package=b"))};
    });

    // Makes these requests throw on the Java side, while the game is expected to play on.
    for (const char* request : {"getLanguage", "hideBanner", "onAllInit"}) say("fail", request);
    say("call", "APPListManager", "setAppList", "x,a.🍭");  // before the launch
    goToTitle(server.url());
    openAppFromExitDialog();

    ASSERT_NO_FATAL_FAILURE(perform());
    EXPECT_THAT(log, Contains(EndsWith("a.🍭 is installed")));
    EXPECT_THAT(requests, Contains("onApp é照🍬\uFFFD?package=b"));
    const std::string threw = " threw java.lang.UnsupportedOperationException: no 🍭 today";
    EXPECT_THAT(problems, Each(EndsWith(threw)));
    // Two of the three failures have to be reported. One from hideBanner may be among the problems
    // but is not asked for.
    EXPECT_THAT(problems, IsSupersetOf({HasSubstr("AppHelper.getLanguage"), HasSubstr("AppHelper.onAllInit")}));
}

TEST_F(Jvm, MissingMethodsAreSkippedAndCallsOutOfPlaceAreRefused) {
    // The compiled class lands in scratch, which perform() puts ahead of the jar, so this
    // AppHelper is the one the game meets.
    Program compiler({"javac", "-cp", jar, "-d", scratch.getPath(), sources / "AppHelper.java"});
    ASSERT_EQ(compiler.finish(), 0) << compiler.getErrors();

    say("step", 1);
    // A launch that finds no resources must not use up the only launch there is: the one in
    // goToTitle() still has to succeed.
    say("launch", 640, 480, "/no/🍭", data.string(), "");
    goToTitle("");
    say("launch", 640, 480, host().resourceFolder.string(), data.string(), "");
    // The other test passes the number of points in the window; ten are too few.
    say("draw", 10);
    say("step-elsewhere");

    ASSERT_NO_FATAL_FAILURE(perform(scratch.getPath()));
    // The order is that of the script: a step too early, a launch without resources, the real
    // launch with its onAllInit, a second launch, the small drawing and the step from elsewhere.
    EXPECT_THAT(requests,
                ElementsAre("refused: the game has not been launched", "refused: there are no resources in /no/🍭",
                            "onAllInit", "refused: the game has been launched already",
                            StartsWith("refused: drawing needs"), "refused: the game runs on another thread"));
    EXPECT_THAT(log, IsSupersetOf({HasSubstr("getBannerHeight is skipped"), HasSubstr("hideBanner is skipped")}));
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(Jvm, EveryEntryPointCanBeCalledAndLittleElseIsExported) {
    Texts expected{"JNI_OnLoad"};
    // These are written out by hand, and the loop below adds the names from the table of entry
    // points.
    for (const char* method : {"launch", "step", "draw", "touch", "back", "background", "foreground"}) {
        expected.push_back(fmt::format("Java_isle_bonbon_Game_{}", method));
    }
    goToTitle("");
    for (const auto& [className, method, handle] : nativeEntryPoints()) {
        expected.push_back(fmt::format("Java_isle_bonbon_{}_{}", className, method));
        // setAppList is given an empty list as its argument; the others are called without one.
        method == "setAppList" ? say("call", className, method, "") : say("call", className, method);
    }

    Program symbols({"nm", "--dynamic", "--defined-only", "--format=just-symbols", build / "libbonbon.so"});
    ASSERT_EQ(symbols.finish(), 0);
    // The match works both ways: a missing entry point fails, and so does a symbol that is
    // exported without being expected.
    EXPECT_THAT(linesOf(symbols.getOutput()), UnorderedElementsAreArray(expected));
    ASSERT_NO_FATAL_FAILURE(perform());
    EXPECT_THAT(problems, IsEmpty());
}

}  // namespace
}  // namespace bonbon
