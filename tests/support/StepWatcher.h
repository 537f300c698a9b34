#pragma once

#include <functional>

namespace engine {

// If set, it is called after every step that a test or a player takes.
inline std::function<void()> stepWatcher;

}  // namespace engine
