#include <chrono>
#include <thread>

#include "io/Files.h"
#include "support/GameTest.h"
#include "support/Program.h"

namespace bonbon::desktop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The real program, in a home folder of its own and without a sound card.
class Bonbon : public GameTest {
protected:
    Texts command(const Texts& words) const {
        Texts whole = {"env", "-i", "HOME=" + home.getPath().string(), "SDL_AUDIODRIVER=none"};
        whole.insert(whole.end(), words.begin(), words.end());
        return whole;
    }

    void expectOneLine(const Texts& words, const std::string& about) const {
        Program run(command(words));
        EXPECT_EQ(run.finish(), 1) << words.back();
        EXPECT_THAT(run.getErrors(), testing::MatchesRegex("bonbon: [^\n]*" + about + "[^\n]*\n"));
    }

    static bool happens(const std::function<bool()>& hasHappened) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 120s;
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
    for (const char* size : {"1280", "0x0", "800x600x2", "99999999999x600"}) {
        expectOneLine({program, "--size", size}, "--size");
    }
}

TEST_F(Bonbon, NoResourcesAndNoDisplayEachGiveOneLine) {
    const fs::path copy = home.getPath() / "bin/bonbon";
    fs::create_directories(copy.parent_path());
    fs::copy_file(program, copy);
    expectOneLine({copy}, "resources");

    // Where they are once it is installed.
    fs::create_directories(home.getPath() / "share");
    fs::create_directory_symlink(Program::built("Resources"), home.getPath() / "share/bonbon-isle");
    expectOneLine({copy, "--size", "800x600"}, "display");
}

TEST_F(Bonbon, InARealWindowAClickGivesConsentAndTheGameEndsCleanly) {
    const Program screen({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"});
    ASSERT_TRUE(happens([&] { return screen.getOutput().ends_with('\n'); })) << screen.getErrors();
    const std::string display = "DISPLAY=:" + std::to_string(std::stoi(screen.getOutput()));

    // The same game, headless, tells where the button is.
    launch();
    const Vec2 agree = middleOf(node("agree"));
    const std::string column = std::to_string(std::lround(agree.x));
    const std::string row = std::to_string(std::lround(windowSize().height - agree.y));

    Program game(command({display, program}));
    const fs::path store = home.getPath() / ".local/share/bonbon-isle/settings.json";
    EXPECT_TRUE(happens([&] {
        Program({"env", display, "xdotool", "mousemove", column, row, "click", "1"}).finish();
        return readFile(store).value_or("").find("\"yinsi_agree\": true") != std::string::npos;
    }));
    EXPECT_EQ(game.stop(), 0) << game.getErrors();
}

}  // namespace
}  // namespace bonbon::desktop
