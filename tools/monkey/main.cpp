/*
 * Plays one seeded run of the game in a child process and reports on it from the parent. The child
 * builds the machine, the app and the monkey, and prints what was reached or the error that
 * stopped it. The two share no memory after the fork: the parent learns the outcome from the exit
 * status, and the last commands from the script file, whose path both already know.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>

#include "GameApp.h"
#include "monkey/Monkey.h"
#include "scene/Director.h"

namespace {

using namespace monkey;

constexpr Size kWindows[] = {{1280, 720},  {1024, 768}, {2340, 1080}, {800, 480},
                             {1920, 1200}, {1024, 680}, {1000, 1000}};
constexpr int kLanguages = 13;
// Counted after waits have been joined, so 30 entries can stand for many more commands.
constexpr std::size_t kCommandsShown = 30;

struct Flags {
    unsigned seed = 1;
    long events = 10000;
};

// One run, of which the seed decides everything.
struct Round {
    explicit Round(const Flags& flags) : flags(flags) {}

    std::string driveFlags() const {
        return fmt::format("--seed {} --size {}x{} --answer getLanguage={}{}", flags.seed, window.width, window.height,
                           language, hasServer ? " --server SAMPLE_SERVER_URL" : "");
    }

    // Members are initialised in the order of their declaration, and those below read `flags`, so
    // it must stay first.
    Flags flags;
    // Seed 15 gives 15 % 7 = 1, the 1024x768 window, then language 15 % 13 + 1 = 3, and no server
    // as it is odd. As 7, 13 and 2 share no factor, a combination comes back only after 182 seeds.
    Size window = kWindows[flags.seed % std::size(kWindows)];
    unsigned language = flags.seed % kLanguages + 1;
    bool hasServer = flags.seed % 2 == 0;
    // The process id is taken before the fork, so parent and child name the same file.
    std::filesystem::path script =
        std::filesystem::temp_directory_path() / fmt::format("bonbon-monkey-{}-{}.txt", flags.seed, ::getpid());
};

// Gives its address. It ends by itself when this process does.
std::string startSampleServer() {
    ::setenv("no_proxy", "127.0.0.1", 1);
    // With exec the server takes the shell's place and is a direct child of this process. The pipe
    // is static and stays open after the address has been read.
    static std::FILE* const output = ::popen("exec '" BONBON_SAMPLE_SERVER "' --end-with-parent", "r");
    char address[64] = {};
    // Waits until the server prints its address. The width of 63 leaves room for the closing zero.
    if (!output || std::fscanf(output, "%63s", address) != 1) throw Fault("the sample server did not start");
    return address;
}

// The try spans the whole body, so the script and the game are already gone when the handler
// prints the error.
int play(const Round& round) try {
    platform::Headless machine({.size = round.window});
    machine.java().setAnswer("getLanguage", std::to_string(round.language));
    bonbon::GameApp app({.server = round.hasServer ? startSampleServer() : "", .seed = round.flags.seed});
    if (!app.onLaunch()) throw Fault("the game did not start");

    std::ofstream script(round.script);
    Watch watch(machine);
    Remote remote({machine, app}, watch, script);
    Dice dice(round.flags.seed);
    Monkey(remote, watch, dice).play(round.flags.events);

    fmt::print("{:8} events\n{:8} seconds of play\n", remote.getEventCount(), director().now() / kTicksPerSecond);
    for (const auto& [what, count] : watch.getReach()) fmt::print("{:8} {}\n", count, what);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "monkey: {}\n", error.what());
    return EXIT_FAILURE;
}

// Steps that follow each other are shown as one wait.
std::deque<std::string> readLastCommands(std::ifstream script) {
    const std::string step = "step ";
    const auto stepsOf = [&](const std::string& line) { return std::stoi(line.substr(step.size())); };

    std::deque<std::string> last;
    for (std::string line; std::getline(script, line);) {
        // "step 20", "step 20" and "step 5" in a row become "step 45".
        if (line.starts_with(step) && !last.empty() && last.back().starts_with(step)) {
            last.back() = step + std::to_string(stepsOf(last.back()) + stepsOf(line));
        } else {
            last.push_back(line);
        }
        if (last.size() > kCommandsShown) last.pop_front();
    }
    return last;
}

void explainFailure(const Round& round) {
    fmt::print(stderr, "monkey: seed {} failed. Its last commands were\n  {}\nTo repeat it:\n", round.flags.seed,
               fmt::join(readLastCommands(round.script), "\n  "));
    fmt::print(stderr, "  monkey --seed {} --events {}\n  drive {} < {}\n", round.flags.seed, round.flags.events,
               round.driveFlags(), round.script.string());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Tries to break Bonbon Isle as a child would, and lists what it has met. See docs/testing.md.");
    Flags flags;
    parser.add_option("--seed", flags.seed, "Decides the window, the language, the server and every event")
        ->option_text("N");
    parser.add_option("--events", flags.events, "How many to send at least, 10000 unless given")->option_text("N");
    CLI11_PARSE(parser, argc, argv);

    // The game runs in a process of its own, so that however it ends, this one can tell how it got there.
    const Round round(flags);
    const pid_t game = ::fork();
    // The child must return here, or it would go on to wait for itself as the parent does.
    if (game == 0) return play(round);

    // A status other than 0 covers a failed exit as well as death by a signal, such as the alarm
    // that Remote sets for a command that hangs.
    if (int status = 0; game < 0 || ::waitpid(game, &status, 0) != game || status != 0) {
        explainFailure(round);
        return EXIT_FAILURE;
    }
    // Only a good run removes its script; after a failure the printed drive command still reads
    // it.
    std::filesystem::remove(round.script);
    return EXIT_SUCCESS;
}
