#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "io/Files.h"
#include "support/Program.h"

namespace bonbon::desktop {
namespace {

namespace fs = std::filesystem;
using engine::Program;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// The real program, in a home folder of its own and without a sound card.
class Bonbon : public testing::Test {
protected:
    Words command(const Words& words) const {
        Words whole = {"env", "-i", "HOME=" + home.getPath().string(), "SDL_AUDIODRIVER=none"};
        whole.insert(whole.end(), words.begin(), words.end());
        return whole;
    }

    void expectOneLine(const Words& words, const std::string& about) const {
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

}  // namespace
}  // namespace bonbon::desktop
