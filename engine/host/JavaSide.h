#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A static method of a class of the app that hosts the game. The class's name has no package.
struct JavaMethod {
    std::string_view className;
    std::string_view name;
};

// The game's way to the app around it. A method that the app lacks is skipped.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    virtual void call(JavaMethod method) = 0;
    virtual void call(JavaMethod method, const std::string& argument) = 0;
    // Nothing when the method is missing.
    virtual std::optional<std::string> ask(JavaMethod method) = 0;
};

}  // namespace engine
