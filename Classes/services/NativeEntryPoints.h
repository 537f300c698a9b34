#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bonbon {

// A report that the Java side can make to the game. It must be made on the thread that runs the frames.
struct NativeEntryPoint {
    std::string_view className;
    std::string_view method;
    void (*handle)(const std::string& text);
};

std::span<const NativeEntryPoint> nativeEntryPoints();

// False if there is no such entry point.
bool callNative(std::string_view className, std::string_view method, const std::string& text = {});

}  // namespace bonbon
