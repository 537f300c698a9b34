#pragma once

#include <optional>
#include <string>

#include "scene/Application.h"

namespace bonbon {

struct LaunchOptions {
    std::optional<std::string> server = {};  // in place of the build's setting
    std::optional<unsigned> seed = {};       // in place of the time
};

// The game as the platform sees it: it launches, goes to the background and comes back.
class GameApp : public engine::Application {
public:
    explicit GameApp(LaunchOptions options = {}) : options(std::move(options)) {}

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    LaunchOptions options;
};

}  // namespace bonbon
