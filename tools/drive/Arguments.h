#pragma once

#include <string>
#include <string_view>

#include "core/Geometry.h"

namespace drive {

// Takes a command's line apart from left to right. What is missing, malformed or left over throws invalid_argument.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::string word(std::string_view meaning);
    // A whole number that is not negative.
    int count(std::string_view meaning);
    engine::Vec2 point();
    // All the rest, spaces included; it may be empty.
    std::string text();
    std::string file();
    void finish() const;

private:
    template <class Number>
    Number number(std::string_view meaning);
    void skipBlanks();

    std::string_view rest;
};

}  // namespace drive
