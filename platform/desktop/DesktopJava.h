#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "host/JavaSide.h"

namespace bonbon::desktop {

// Does on a desktop, without a JVM, what the app around the game does on a phone. Questions are answered at once;
// calls are carried out on the next step, in order, so the game is never called back from inside its own call.
class DesktopJava : public engine::JavaSide {
public:
    DesktopJava(bool demo, std::function<void()> quit);
    DesktopJava(const DesktopJava&) = delete;
    DesktopJava& operator=(const DesktopJava&) = delete;

    void call(engine::JavaMethod method) override;
    void call(engine::JavaMethod method, const std::string& argument) override;
    std::optional<std::string> ask(engine::JavaMethod method) override;

private:
    std::string choosePhotoPath();

    bool demo;
    std::map<std::string_view, std::function<void()>> methods;
    std::filesystem::path photo;  // the last one that was given a name
};

}  // namespace bonbon::desktop
