#pragma once

#include <jni.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "GameApp.h"
#include "core/Singleton.h"
#include "host/Host.h"

namespace bonbon::jni {

// The game inside a Java app, from the loading of the library to the end of the process.
class Library : public engine::Singleton<Library> {
public:
    Library();

    // Makes the application object, in place of any earlier one.
    void load();
    // `place` gives the sizes and the folders; drawing, text, sound and the way to Java are made here.
    void launch(JNIEnv& env, const engine::Host& place);
    // Throws before the launch.
    GameApp& launchedApp();

    // A report that comes before the launch waits for it.
    void report(std::string_view className, std::string_view method, const std::string& text);

    // Does what Java has asked for. The first thread to ask becomes the game's; a call from another, and any C++
    // exception, is thrown in Java as an IllegalStateException.
    void serve(JNIEnv& env, const std::function<void()>& request) noexcept;

private:
    struct Machine;

    std::unique_ptr<GameApp> app;
    std::shared_ptr<Machine> machine;  // from the launch on
    std::vector<std::function<void()>> earlyReports;
    std::atomic<std::thread::id> gameThread;
};

inline Library& library() {
    return Library::getInstance();
}

}  // namespace bonbon::jni
