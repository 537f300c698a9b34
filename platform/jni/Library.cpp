/*
 * Keeps the game for the Java app and guards the way into it. load() makes the application,
 * launch() gives it a host and starts it, and serve() wraps the requests from Java, letting in one
 * thread and turning C++ exceptions into Java ones. Reports that come before there is a scene wait
 * in a queue, which launch() empties at its end.
 */
#include "jni/Library.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "core/Log.h"
#include "jni/JavaStrings.h"
#include "jni/JniJava.h"
#include "scene/Director.h"
#include "sdl/MixerAudio.h"
#include "sdl/OffscreenRenderer.h"
#include "sdl/PangoTextSetter.h"
#include "services/NativeEntryPoints.h"

namespace bonbon::jni {
namespace {

using engine::LogLine;

// The level is D for debug or W for warning.
void writeSystemLog(char level, const char* tag, const std::string& text) {
    std::fprintf(stderr, "%c/%s: %s\n", level, tag, text.c_str());
}

// ThrowNew() would want the reason in JNI's own UTF-8.
void throwInJava(JNIEnv& env, std::string_view reason) {
    const jclass type = env.FindClass("java/lang/IllegalStateException");
    const jmethodID constructor = type ? env.GetMethodID(type, "<init>", "(Ljava/lang/String;)V") : nullptr;
    const jstring message = constructor ? toJava(env, reason) : nullptr;
    const jobject exception = message ? env.NewObject(type, constructor, message) : nullptr;
    // If a step above failed, JNI has left an exception of its own pending, and that one reaches
    // Java instead.
    if (!env.ExceptionCheck()) env.Throw(static_cast<jthrowable>(exception));
}

}  // namespace

// The host holds plain pointers to these members, so the machine must outlive their use.
struct Library::Machine {
    explicit Machine(JNIEnv& env) : java(env) {}

    JniJava java;
    platform::OffscreenRenderer renderer;
    platform::PangoTextSetter textSetter;
    platform::MixerAudio audio;
};

Library::Library() {
    engine::setLogSink(
        [](const LogLine& line) { writeSystemLog(line.kind == LogLine::Kind::Note ? 'D' : 'W', "bonbon", line.text); });
}

void Library::load() {
    writeSystemLog('D', "main", "JNI_OnLoad");
    app = std::make_unique<GameApp>();
}

void Library::launch(JNIEnv& env, const engine::Host& place) {
    // The checks come before any change, so a refused launch leaves the host as it was and can be
    // tried again.
    if (machine) throw std::logic_error("the game has been launched already");
    if (place.windowSize.isEmpty()) throw std::invalid_argument("the window has no size");
    if (!std::filesystem::is_directory(place.resourceFolder)) {
        throw std::invalid_argument(fmt::format("there are no resources in {}", place.resourceFolder.string()));
    }

    // Replaces the whole host, pointers included, so the devices are filled in afterwards.
    engine::Host& host = engine::host() = place;
    machine = std::make_shared<Machine>(env);
    host.java = &machine->java;
    host.renderer = &machine->renderer;
    host.textSetter = &machine->textSetter;
    host.audio = &machine->audio;

    app->onLaunch();
    // The queue is moved out first: a report that is queued during a delivery then goes into the
    // member and does not disturb this loop.
    for (const auto& deliver : std::exchange(earlyReports, {})) deliver();
}

GameApp& Library::launchedApp() {
    if (!machine) throw std::logic_error("the game has not been launched");
    return *app;
}

void Library::report(std::string_view className, std::string_view method, const std::string& text) {
    // The text is copied, but the two names are only views and must outlive the wait, as string
    // literals do.
    const auto deliver = [=] {
        if (!callNative(className, method, text)) engine::logProblem("{}.{} means nothing", className, method);
    };
    // A machine alone is not enough: a report made during onLaunch(), before a scene runs, still
    // waits.
    if (machine && engine::director().getRunningScene()) return deliver();
    earlyReports.push_back(deliver);
}

void Library::serve(JNIEnv& env, const std::function<void()>& request) noexcept {
    const std::thread::id caller = std::this_thread::get_id();
    // `known` starts as the id of no thread, so the first caller's exchange succeeds and claims
    // the game. For later callers it fails and puts the owner's id into `known`, which lets the
    // owner pass and turns others away.
    if (std::thread::id known; !gameThread.compare_exchange_strong(known, caller) && known != caller) {
        return throwInJava(env, "the game runs on another thread");
    }
    try {
        request();
    } catch (const std::exception& error) {
        throwInJava(env, error.what());
    }
}

}  // namespace bonbon::jni
