/*
 * Hands every log line to one replaceable sink, or sorts it by kind while that sink is empty.
 */
#include "core/Log.h"

#include <cstdio>

#include "core/Singleton.h"

namespace engine {
namespace {

std::function<void(const LogLine&)>& currentSink() {
    // Never destroyed, so a line logged while statics go at exit still finds it.
    static Lasting<std::function<void(const LogLine&)>> sink;
    return *sink;
}

}  // namespace

void setLogSink(std::function<void(const LogLine&)> sink) {
    // An empty function brings back the default output.
    currentSink() = std::move(sink);
}

void writeLog(const LogLine& line) {
    if (currentSink()) {
        currentSink()(line);
    } else if (line.kind != LogLine::Kind::Note) {
        std::fprintf(stderr, "%s\n", line.text.c_str());
    }
}

void logBadFile(std::string_view file, std::string_view reason) {
    writeLog({LogLine::Kind::BadFile, fmt::format("{}: {}", file, reason), std::string(file)});
}

}  // namespace engine
