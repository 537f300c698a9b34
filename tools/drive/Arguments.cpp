/*
 * Reads a command by eating it up: rest is a view of what is still unread, and each reader cuts
 * its piece off the front. Between calls rest does not begin with a blank, so an empty rest means
 * that no argument is left. Since it is only a view, the line must outlive the object.
 */
#include "drive/Arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t";

[[noreturn]] void expected(std::string_view meaning) {
    throw std::invalid_argument(fmt::format("expected {}", meaning));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(line) {
    // A line that ended in CR LF still has its CR after getline, and it would cling to the last
    // argument.
    if (rest.ends_with('\r')) rest.remove_suffix(1);
    skipBlanks();
}

void Arguments::skipBlanks() {
    // If only blanks are left the search gives npos, which min turns into the whole length.
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
}

std::string Arguments::word(std::string_view meaning) {
    if (rest.empty()) expected(meaning);
    std::string result(rest.substr(0, rest.find_first_of(kBlanks)));
    rest.remove_prefix(result.size());
    skipBlanks();
    return result;
}

template <class Number>
Number Arguments::number(std::string_view meaning) {
    const std::string digits = word(meaning);
    const char* const end = digits.data() + digits.size();
    Number value{};
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" fails on stop. For floats it
    // accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) expected(meaning);
    return value;
}

int Arguments::count(std::string_view meaning) {
    const int value = number<int>(meaning);
    if (value < 0) expected(meaning);
    return value;
}

engine::Vec2 Arguments::point() {
    // Braces evaluate from left to right, so X is read before Y; the arguments of an ordinary call
    // would have no such order.
    return {number<float>("a number for X"), number<float>("a number for Y")};
}

std::string Arguments::text() {
    // Leaves rest empty, so a finish() afterwards passes.
    return std::string(std::exchange(rest, {}));
}

std::string Arguments::file() {
    if (rest.empty()) expected("a file");
    return text();
}

void Arguments::finish() const {
    if (!rest.empty()) expected(fmt::format("the end of the line, not \"{}\"", rest));
}

}  // namespace drive
