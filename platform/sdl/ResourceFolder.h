#pragma once

#include <filesystem>

namespace platform {

// The resources of the running program: beside it in a build folder, or in its prefix once it is installed.
// Throws std::runtime_error when they are in neither place.
std::filesystem::path findResourceFolder();

}  // namespace platform
