/*
 * Checks, mends, decodes and encodes UTF-8. characterLength() alone judges what a valid character
 * is, and mending and cutting step through a text by its answer. Decoding mends first, so
 * numberIn() only ever sees whole, valid characters.
 */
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

bool isCharacter(char32_t number) {
    return number > 0 && number <= kLargestCharacter && !isSurrogate(number);
}

// The number that a lead byte and the bytes after it spell.
char32_t numberIn(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    // The shift leaves just the payload bits of the lead byte. For e2 82 ac there are three
    // leading ones, so the mask is 0x0f and the number starts at 2; the next bytes make it 130 and
    // then 0x20ac.
    char32_t number = lead & (0x7f >> std::countl_one(lead));
    for (const char byte : bytes.substr(1)) number = number << 6 | (byte & 0x3f);
    return number;
}

}  // namespace

std::size_t characterLength(std::string_view text) {
    if (text.empty() || continuesCharacter(text.front())) {
        return 0;
    }
    // ASCII has no leading ones but is one byte long. A single leading one marks a continuation
    // byte, which was turned away above.
    const std::size_t length = std::max(std::countl_one(static_cast<unsigned char>(text.front())), 1);
    // Five or more leading ones are no valid lead. The size is checked before the bytes after the
    // lead are looked at.
    if (length >= std::size(kSmallestCharacter) || length > text.size() ||
        !std::ranges::all_of(text.substr(1, length - 1), continuesCharacter)) {
        return 0;
    }
    const char32_t number = numberIn(text.substr(0, length));
    // Turns away encodings longer than need be, such as c0 80, which spells 0 in two bytes.
    return number >= kSmallestCharacter[length] && isCharacter(number) ? length : 0;
}

std::string mendUtf8(std::string_view text) {
    std::string mended;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        mended += length > 0 ? text.substr(0, length) : kReplacementMark;
        // A bad byte is skipped alone, so a good character right after it survives.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return mended;
}

std::u32string decodeUtf8(std::string_view text) {
    const std::string mended = mendUtf8(text);
    std::u32string characters;
    // The replacement mark is itself a valid character, so the length is never 0 here and the loop
    // ends.
    for (std::string_view rest = mended; !rest.empty(); rest.remove_prefix(characterLength(rest))) {
        characters += numberIn(rest.substr(0, characterLength(rest)));
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        if (!isCharacter(character)) {
            text += kReplacementMark;
            continue;
        }
        // The last entry that is not above the character has its length as index: 0x20ac lies
        // between 0x800 and 0x10000, which gives 3.
        const auto length = std::ranges::upper_bound(kSmallestCharacter, character) - kSmallestCharacter - 1;
        // The cast below keeps the low byte: 0xff00 >> 3 is 0x1fe0, so the lead starts as 0xe0. A
        // length of 1 would wrongly give 0x80, hence the exception.
        const char32_t leadingOnes = length == 1 ? 0 : 0xff00 >> length;
        text += static_cast<char>(leadingOnes | character >> 6 * (length - 1));
        for (auto left = length - 1; left-- > 0;) text += static_cast<char>(0x80 | (character >> 6 * left & 0x3f));
    }
    return text;
}

std::string_view wholeCharacters(std::string_view text, std::size_t bytes) {
    std::size_t kept = 0;
    while (kept < text.size()) {
        const std::size_t length = std::max<std::size_t>(characterLength(text.substr(kept)), 1);
        if (kept + length > bytes) break;
        kept += length;
    }
    return text.substr(0, kept);
}

}  // namespace engine
