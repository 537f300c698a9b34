#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "headless/TemporaryFolder.h"

namespace engine {

// Another program, running with its output kept. One that still runs when this goes is ended.
class Program {
public:
    // Begin the command with "env" to change its environment.
    explicit Program(std::vector<std::string> command, const std::string& input = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // The full path of a program that was built with the tests.
    static std::string built(const std::string& name);

    // Waits for its end and gives its exit status, or 128 plus the signal that ended it.
    int finish();
    // Asks it to end, then waits.
    int stop();

    std::string getOutput() const;
    std::string getErrors() const;

private:
    platform::TemporaryFolder folder;
    pid_t process = 0;
    std::optional<int> status;
};

}  // namespace engine
