/*
 * Starts the bonbon program as a user would and judges it by its exit status, its output and the
 * files it leaves. command() gives each run an emptied environment and a home folder that belongs
 * to the test, so neither the display nor the settings of the machine can play a part. The short
 * tests want a plain answer or a single line of complaint. The long one plays in a window on a
 * virtual screen, with the places to click taken from the same game launched in this process.
 */
#include <algorithm>
#include <chrono>
#include <span>
#include <thread>

#include "io/Files.h"
#include "support/GameTest.h"
#include "support/Program.h"

namespace bonbon::desktop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The seconds of a recorded mix that have something well above a whisper in them.
int countLoudSeconds(const std::string& mix) {
    constexpr std::size_t kSamplesPerSecond = 2 * 44100;
    constexpr int kWhisper = 1000;
    std::vector<std::int16_t> samples(mix.size() / sizeof(std::int16_t));
    // The bytes are copied because the text need not be aligned for 16-bit numbers. An odd byte at
    // the end, as a file still being written may have, is dropped.
    std::copy_n(mix.data(), samples.size() * sizeof(std::int16_t), reinterpret_cast<char*>(samples.data()));

    int loud = 0;
    // A second is 88200 samples, or 176400 bytes, and a remainder is not counted: 200000 bytes are
    // judged as one second.
    for (std::span rest(samples); rest.size() >= kSamplesPerSecond; rest = rest.subspan(kSamplesPerSecond)) {
        loud += std::ranges::max(rest.first(kSamplesPerSecond)) > kWhisper;
    }
    return loud;
}

// The real program, in a home folder of its own and without a sound card.
class Bonbon : public GameTest {
protected:
    Texts command(const Texts& words) const {
        Texts whole = {"env", "-i", "HOME=" + home.getPath().string(), "SDL_AUDIODRIVER=none"};
        // The words may begin with more settings for env. They come last and win, which is how
        // SDL_AUDIODRIVER=disk replaces the "none" above.
        whole.insert(whole.end(), words.begin(), words.end());
        return whole;
    }

    void expectOneLine(const Texts& words, const std::string& about) const {
        Program run(command(words));
        EXPECT_EQ(run.finish(), 1) << words.back();
        // The pattern has to match the whole error output, so a second line fails. The text in
        // about is read as part of a regular expression.
        EXPECT_THAT(run.getErrors(), testing::MatchesRegex("bonbon: [^\n]*" + about + "[^\n]*\n"));
    }

    static bool happens(const std::function<bool()>& hasHappened) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 180s;
        // The condition is tried before the clock is looked at, so it runs at least once.
        while (!hasHappened()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    const std::string program = Program::built("bonbon");
    platform::TemporaryFolder home;
};

TEST_F(Bonbon, AnswersHelpAndVersionWithoutADisplay) {
    for (const auto& [flag, answer] : {std::pair("--help", "--data-dir DIR"), {"--version", "Bonbon Isle 1."}}) {
        Program run(command({program, flag}));
        EXPECT_EQ(run.finish(), 0);
        EXPECT_THAT(run.getOutput(), HasSubstr(answer));
    }
}

TEST_F(Bonbon, ABadFlagGivesOneLine) {
    expectOneLine({program, "--sweets"}, "--sweets");
    expectOneLine({program, "--data-dir"}, "--data-dir");
    expectOneLine({program, "--server", "file:///etc"}, "--server");
    // The last size has a width that does not fit into 32 bits.
    for (const char* size : {"1280", "0x0", "800x600x2", "99999999999x600"}) {
        expectOneLine({program, "--size", size}, "--size");
    }
}

TEST_F(Bonbon, NoResourcesAndNoDisplayEachGiveOneLine) {
    // A copy away from the build folder does not have the resources beside it.
    const fs::path copy = home.getPath() / "bin/bonbon";
    fs::create_directories(copy.parent_path());
    fs::copy_file(program, copy);
    expectOneLine({copy}, "resources");

    // Where they are once it is installed.
    fs::create_directories(home.getPath() / "share");
    fs::create_directory_symlink(Program::built("Resources"), home.getPath() / "share/bonbon-isle");
    // A complaint about the display shows that the program got past looking for its resources.
    expectOneLine({copy, "--size", "800x600"}, "display");
}

// Nothing here counts on time: every click is repeated until the settings file or the mix shows that it has worked.
TEST_F(Bonbon, InARealWindowClicksLeadPastConsentAndTitleToTheSoundSwitchAndMusicIsHeard) {
    // With -displayfd, Xvfb picks a free display itself and prints its number once it is ready for
    // clients.
    const Program screen({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"});
    ASSERT_TRUE(happens([&] { return screen.getOutput().ends_with('\n'); })) << screen.getErrors();
    // std::stoi stops at the line break behind the number.
    const std::string display = "DISPLAY=:" + std::to_string(std::stoi(screen.getOutput()));

    // The same game, headless, tells where the buttons are.
    launch();
    const Vec2 agree = middleOf(node("agree"));
    screens().changeScene(CURRENTSCENE::Title, false);
    const Vec2 start = middleOf(node("kaishi"));
    screens().changeScene(CURRENTSCENE::Comic, false);
    wait(1);
    const Vec2 fan = middleOf(*findPicture("mainbtn_set_on.png"));
    // The sound switch can be found only after this tap has brought it out.
    tap(fan);
    wait(1);
    const Vec2 soundSwitch = middleOf(*findPicture("mainbtn_music_on.png"));

    const auto click = [&](Vec2 point) {
        const std::string column = std::to_string(std::lround(point.x));
        // The game counts upwards from the bottom and the screen downwards from the top: in a
        // height of 720, a point at 100 is clicked in row 620.
        const std::string row = std::to_string(std::lround(windowSize().height - point.y));
        Program({"env", display, "xdotool", "mousemove", column, row, "click", "1", "sleep", "0.5"}).finish();
    };
    const auto isStored = [&](const char* setting) {
        const auto store = readFile(home.getPath() / ".local/share/bonbon-isle/settings.json");
        return store.value_or("").find(setting) != std::string::npos;
    };
    const fs::path mix = home.getPath() / "mix.raw";
    Program game(command({display, "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + mix.string(), program}));

    // The comma clicks first and then gives the state of the settings as the answer.
    ASSERT_TRUE(happens([&] { return click(agree), isStored(R"("yinsi_agree": true)"); })) << game.getErrors();
    EXPECT_TRUE(happens([&] { return countLoudSeconds(readFile(mix).value_or("")) >= 5; })) << "no music";
    // The title has no sound switch, so this one is the comic's or a later screen's.
    EXPECT_TRUE(happens([&] {
        for (const Vec2 button : {start, fan, soundSwitch}) click(button);
        return isStored(R"("sound_flag": false)");
    }));
    // The game is expected to end in good order when it is told to stop.
    EXPECT_EQ(game.stop(), 0) << game.getErrors();
}

}  // namespace
}  // namespace bonbon::desktop
