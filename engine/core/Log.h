#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct LogLine {
    enum class Kind {
        Note,     // for a developer who is watching
        Problem,  // something went wrong and the game carries on
        BadFile,  // a resource is missing or broken
    };

    Kind kind = Kind::Note;
    std::string text;
    std::string file = {};  // of a BadFile, as it was asked for
};

// Until a sink is set, problems and bad files go to standard error and notes go nowhere.
void setLogSink(std::function<void(const LogLine&)> sink);
void writeLog(const LogLine& line);

template <class... Args>
void logNote(fmt::format_string<Args...> format, Args&&... args) {
    writeLog({LogLine::Kind::Note, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void logProblem(fmt::format_string<Args...> format, Args&&... args) {
    writeLog({LogLine::Kind::Problem, fmt::format(format, std::forward<Args>(args)...)});
}

void logBadFile(std::string_view file, std::string_view reason);

}  // namespace engine
