#include "core/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::string_view kReplacementMark = "\xef\xbf\xbd";
// By the length of the encoding: a smaller character would have had a shorter one.
constexpr char32_t kSmallestCharacter[] = {0, 0x01, 0x80, 0x800, 0x10000};
constexpr char32_t kLargestCharacter = 0x10ffff;

bool continuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

bool isSurrogate(char32_t character) {
    return character >= 0xd800 && character <= 0xdfff;
}

}  // namespace

std::size_t characterLength(std::string_view text) {
    if (text.empty() || continuesCharacter(text.front())) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    const int ones = std::countl_one(lead);
    const std::size_t length = std::max(ones, 1);
    if (length >= std::size(kSmallestCharacter) || length > text.size()) {
        return 0;
    }
    char32_t character = lead & (0x7f >> ones);
    for (const char byte : text.substr(1, length - 1)) {
        if (!continuesCharacter(byte)) {
            return 0;
        }
        character = character << 6 | (byte & 0x3f);
    }
    const bool valid =
        character >= kSmallestCharacter[length] && character <= kLargestCharacter && !isSurrogate(character);
    return valid ? length : 0;
}

std::string mendUtf8(std::string_view text) {
    std::string mended;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        mended += length > 0 ? text.substr(0, length) : kReplacementMark;
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return mended;
}

std::string_view wholeCharacters(std::string_view text, std::size_t bytes) {
    while (bytes > 0 && bytes < text.size() && continuesCharacter(text[bytes])) {
        --bytes;
    }
    return text.substr(0, bytes);
}

}  // namespace engine
