#pragma once

#include <filesystem>

#include "core/Geometry.h"

namespace engine {

class Audio;
class JavaSide;
class Renderer;
class TextSetter;

// All that the engine knows of the machine. The platform fills it in before the launch and keeps what it points to
// alive.
struct Host {
    Size windowSize;
    Rect safeArea;
    std::filesystem::path resourceFolder;
    std::filesystem::path writableFolder;

    Renderer* renderer = nullptr;
    TextSetter* textSetter = nullptr;
    Audio* audio = nullptr;
    JavaSide* java = nullptr;
};

Host& host();

}  // namespace engine
