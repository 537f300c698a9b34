/*
 * Runs the game without a window as a service on standard input and output. main parses the flags,
 * then run sets up the machine, its Java answers and the game, in that order, and passes each line
 * to Driver::obey until the input ends. A command that fails costs only its own reply, and the
 * loop goes on. A failure to start is printed to standard error and ends the process with a
 * failure code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "GameApp.h"
#include "drive/Driver.h"

namespace {

struct Flags {
    platform::HeadlessOptions machine;
    bonbon::LaunchOptions launch;
    std::vector<std::string> answers;
};

void declare(CLI::App& parser, Flags& flags) {
    const auto setSize = [&flags](const std::array<int, 2>& size) {
        flags.machine.size = {static_cast<float>(size[0]), static_cast<float>(size[1])};
    };
    // CLI11 takes an empty string for a pass and any other for the error to show. "=5" is refused
    // too, as it names no method.
    const auto hasMethod = [](const std::string& answer) {
        const std::size_t equals = answer.find('=');
        return equals == 0 || equals == std::string::npos ? "expected METHOD=TEXT" : "";
    };
    parser.add_option_function<std::array<int, 2>>("--size", setSize, "The window, 1280x720 unless given")
        ->delimiter('x')
        ->check(CLI::Range(1, engine::Image::kLargestSide))
        ->option_text("WxH");
    parser.add_option("--seed", flags.launch.seed, "Seeds the random numbers, in place of the time")->option_text("N");
    parser.add_option("--data-dir", flags.machine.dataFolder, "Where settings are kept")->option_text("DIR");
    parser.add_option("--server", flags.launch.server, "The maker's server")->option_text("URL");
    // Each flag takes a single value, so answers for several methods need it repeated.
    parser.add_option("--answer", flags.answers, "What a Java method returns")
        ->allow_extra_args(false)
        ->check(hasMethod)
        ->option_text("METHOD=TEXT");
}

void run(const Flags& flags) {
    platform::Headless machine(flags.machine);
    for (const std::string& answer : flags.answers) {
        // Only the first equals sign splits: "a=b=c" makes a answer "b=c". hasMethod has made sure
        // that there is one.
        const std::size_t equals = answer.find('=');
        machine.java().setAnswer(answer.substr(0, equals), answer.substr(equals + 1));
    }
    // Comes after the answers, so that the game finds them from its launch on.
    bonbon::GameApp app(flags.launch);
    if (!app.onLaunch()) throw std::runtime_error("the game did not start");

    drive::Driver driver{machine, app};
    // endl flushes after every reply; a caller on a pipe that waits for the answer before its next
    // command would otherwise hang.
    for (std::string line; std::getline(std::cin, line);) std::cout << driver.obey(line) << std::endl;
}

}  // namespace

// The try covers the whole body, so errors from declaring the flags are reported like those from
// the run.
int main(int argc, char** argv) try {
    CLI::App parser("Plays Bonbon Isle without a window: a command a line in, a line of JSON out. See docs/drive.md.");
    Flags flags;
    declare(parser, flags);
    CLI11_PARSE(parser, argc, argv);
    run(flags);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
