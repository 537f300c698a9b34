/*
 * Converts text between the engine's UTF-8 and Java's UTF-16, with whole code points as the step
 * between. One direction splits large characters into pairs of units, the other joins the pairs
 * again.
 */
#include "jni/JavaStrings.h"

#include <vector>

#include "core/Utf8.h"

namespace bonbon::jni {
namespace {

// A character from kFirstPaired on is two units, each of which carries ten bits of it.
constexpr char32_t kFirstPaired = 0x10000;
constexpr jchar kHighHalf = 0xd800;
constexpr jchar kLowHalf = 0xdc00;
constexpr int kHalfBits = 10;
constexpr jchar kHalfMask = (1 << kHalfBits) - 1;

bool isHalf(char32_t unit, jchar half) {
    // Clearing the ten bits of payload leaves the mark: 0xd83d becomes 0xd800, a high half.
    return (unit & ~char32_t{kHalfMask}) == half;
}

}  // namespace

jstring toJava(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t character : engine::decodeUtf8(text)) {
        if (character < kFirstPaired) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // U+1F600 less 0x10000 is 0xf600. Its upper bits, 0x3d, give 0xd83d, and its lower
            // ten, 0x200, give 0xde00.
            units.push_back(static_cast<jchar>(kHighHalf | (character - kFirstPaired) >> kHalfBits));
            units.push_back(static_cast<jchar>(kLowHalf | (character & kHalfMask)));
        }
    }
    const auto length = static_cast<jsize>(units.size());
    units.push_back(0);  // so that even empty text has an address
    return env.NewString(units.data(), length);
}

std::string fromJava(JNIEnv& env, jstring text) {
    std::vector<jchar> units(text ? env.GetStringLength(text) : 0);
    if (!units.empty()) env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (const jchar unit : units) {
        // Joins only a low half that directly follows a high one. The result is at least 0x10000,
        // so it cannot pass for a half again; a lone half goes to encodeUtf8() as it is.
        if (isHalf(unit, kLowHalf) && !characters.empty() && isHalf(characters.back(), kHighHalf)) {
            characters.back() = kFirstPaired + ((characters.back() & kHalfMask) << kHalfBits | (unit & kHalfMask));
        } else {
            characters.push_back(unit);
        }
    }
    return engine::encodeUtf8(characters);
}

}  // namespace bonbon::jni
