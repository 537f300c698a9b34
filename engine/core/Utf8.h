#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The text with a replacement mark for every byte that is not part of a UTF-8 character, and for every NUL.
std::string mendUtf8(std::string_view text);

// Both put a replacement mark for whatever is no character, as mendUtf8() does.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

// As much of the start as fits in `bytes` without cutting a character. A stray byte counts as one.
std::string_view wholeCharacters(std::string_view text, std::size_t bytes);

// The bytes of the first character; 0 when the text does not start with one.
std::size_t characterLength(std::string_view text);

}  // namespace engine
