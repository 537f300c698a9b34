/*
 * Runs the built drive program as a process of its own, hands it a script of commands as input and
 * judges the lines it prints. The tests go through drive(), which expects a clean exit and one
 * line of JSON for each command, so an answer is found at the index of its command. Only the test
 * of bad flags starts the program directly, because there a failing exit is what it wants.
 */
#include <sstream>

#include "io/Json.h"
#include "support/EngineTest.h"
#include "support/Program.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The answers to the commands, each of which has to be JSON.
std::vector<std::string> drive(const std::vector<std::string>& commands, std::vector<std::string> flags = {}) {
    std::string input;
    for (const std::string& command : commands) input += command + '\n';
    flags.insert(flags.begin(), Program::built("drive"));
    Program program(flags, input);
    EXPECT_EQ(program.finish(), 0) << program.getErrors();

    std::vector<std::string> answers;
    std::istringstream output(program.getOutput());
    for (std::string line; std::getline(output, line);) {
        EXPECT_TRUE(parseJson(line)) << line;
        answers.push_back(line);
    }
    EXPECT_EQ(answers.size(), commands.size());
    // A short run is padded with empty strings, so that indexing the answers stays in range after
    // the check above has failed.
    answers.resize(commands.size());
    return answers;
}

TEST(DriveTest, ABadCommandIsRefusedAndTheRunGoesOn) {
    std::vector<std::string> answers =
        drive({"", "dance", "\xff", "step", "step -1", "step 1.5", "step 1 2", "down 1", "up 1 nan", "scene 0",
               "scene 12", "native No such", "shot /dev/null/a.png", "load absent.csb", "step 1"});
    EXPECT_EQ(answers.back(), R"({"ok":true})");
    // With the one success gone, all that is left has to be a refusal, and none may repeat the
    // stray byte \xff, which is not valid UTF-8.
    answers.pop_back();
    EXPECT_THAT(answers, Each(AllOf(StartsWith(R"({"ok":false,"error":")"), Not(HasSubstr("\xff")))));
}

TEST(DriveTest, ABadFlagStopsItBeforeTheLaunch) {
    for (const char* flag : {"--size=3", "--size=0x4", "--size=3x4x5", "--seed=x", "--answer=getLanguage"}) {
        EXPECT_NE(Program({Program::built("drive"), flag}).finish(), 0) << flag;
    }
}

TEST(DriveTest, TheSameSeedGivesTheSameRunAndEventsAreToldOnce) {
    const std::vector<std::string> script{"scene 2", "step 90", "tree", "events", "events", "stats"};
    const std::vector<std::string> answers = drive(script, {"--seed", "5"});
    EXPECT_EQ(drive(script, {"--seed", "5"}), answers);
    EXPECT_THAT(answers[2], AllOf(StartsWith(R"({"ok":true,"scene":2,"root":{)"), HasSubstr(R"("class":"HomeView")")));
    EXPECT_THAT(answers[3], HasSubstr(R"({"music":"sound/bg.mp3"})"));
    // The first "events" has already taken what there was.
    EXPECT_EQ(answers[4], R"({"ok":true,"events":[]})");
}

TEST(DriveTest, AShotIsAsLargeAsTheWindow) {
    const platform::TemporaryFolder folder;
    // The space shows that a file name runs to the end of the command.
    const std::string file = folder.getPath() / "a shot.png";
    drive({"shot " + file}, {"--size", "640x400"});
    EXPECT_EQ(Image::load(file).getPointSize(), (Size{640, 400}));
}

}  // namespace
}  // namespace engine
