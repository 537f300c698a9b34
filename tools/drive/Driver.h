#pragma once

#include <string>
#include <string_view>

#include "headless/Headless.h"
#include "scene/Application.h"

namespace drive {

// A launched game and the machine it runs on.
struct Driver {
    platform::Headless& machine;
    engine::Application& app;

    // Carries out one command of docs/drive.md and gives its answer, a line of JSON.
    std::string obey(std::string_view line);
};

}  // namespace drive
