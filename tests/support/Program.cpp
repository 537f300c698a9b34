/*
 * Starts a command as a child process whose standard streams are files in a temporary folder. The
 * output can therefore be read during the run or after it, without a pipe that could fill up.
 * finish collects the exit status once and keeps it, and stop and the destructor rely on that.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>

#include "io/Files.h"

namespace engine {

Program::Program(std::vector<std::string> command, const std::string& input) {
    const auto file = [this](const char* name) { return folder.getPath() / name; };
    // The stream is a temporary, so the input is flushed and closed before the child opens it.
    std::ofstream(file("input")) << input;

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, file("input").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, file("output").c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, file("errors").c_str(), O_WRONLY | O_CREAT, S_IRWXU);

    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    // The argument list must end with a null pointer.
    words.push_back(nullptr);
    const int error = posix_spawnp(&process, words[0], &streams, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
}

Program::~Program() {
    stop();
}

std::string Program::built(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

int Program::finish() {
    // Once collected, the process id may belong to another process, so it is neither waited for
    // nor signalled again.
    if (!status) {
        int result = 0;
        ::waitpid(process, &result, 0);
        // A child ended by SIGTERM, signal 15, gives 143.
        status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
    }
    return *status;
}

int Program::stop() {
    if (!status) ::kill(process, SIGTERM);
    return finish();
}

std::string Program::getOutput() const {
    return readFile(folder.getPath() / "output").value_or("");
}

std::string Program::getErrors() const {
    return readFile(folder.getPath() / "errors").value_or("");
}

}  // namespace engine
