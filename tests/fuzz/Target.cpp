/*
 * Picks one feed function by name, launches the game once for it, and then runs inputs through it.
 * chooseTarget has to come first, because feedTarget calls the chosen pointer without looking at
 * it. After an input the two layers, the recorded events and the list of bad files are emptied, so
 * that they do not pile up for the next one. The other functions are tools for the feed functions.
 */
#include "fuzz/Target.h"

#include <arpa/inet.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

#include "GameApp.h"
#include "Layers.h"
#include "headless/Headless.h"
#include "io/Files.h"

namespace bonbon::fuzz {
namespace {

using Feed = void (*)(std::string_view bytes);

const std::map<std::string_view, Feed> kTargets{
    {"app_list", feedAppList},       {"icon", feedIcon},
    {"policy_text", feedPolicyText}, {"resource_file", feedResourceFile},
    {"saved_face", feedSavedFace},   {"settings", feedSettingsFile},
};

// Built on the first call, which chooseTarget makes before it launches the game.
platform::Headless& machine() {
    static platform::Headless headless({.size = {160, 90}});
    return headless;
}

Feed chosen = nullptr;

}  // namespace

void chooseTarget(std::string_view name) {
    require(kTargets.contains(name), "the target has a folder under tests/fuzz/inputs");
    chosen = kTargets.at(name);
    machine();
    GameApp({.server = "", .seed = 1}).onLaunch();
    mainLayer().removeAllChildren();
}

void feedTarget(std::string_view bytes) {
    chosen(bytes);

    mainLayer().removeAllChildren();
    uiLayer().removeAllChildren();
    director().endFrame();
    machine().takeEvents();
    machine().takeBadFiles();
}

void require(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

std::string placeFile(std::string_view name, std::string_view bytes) {
    // The stream is a temporary, so it is closed before the path is given back.
    std::ofstream(writablePath(name), std::ios::binary) << bytes;
    return writablePath(name);
}

std::string withSoundChecksums(std::string_view bytes) {
    // After the signature, each chunk is its length, its type, its data and the checksum of the last two.
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kWord = 4;
    std::string file(bytes);
    if (!file.starts_with("\x89PNG")) return file;
    for (std::size_t at = kSignature; at + 3 * kWord <= file.size();) {
        std::uint32_t length = 0;
        std::memcpy(&length, &file[at], kWord);
        // A chunk with 13 bytes of data has a body of 17, and the next one starts 25 bytes on. A
        // length that points past the end stops the walk and leaves the rest as it is.
        const std::size_t body = kWord + ntohl(length);
        if (at + body + 2 * kWord > file.size()) break;
        const std::uint32_t sum = htonl(crc32_z(0, reinterpret_cast<const Bytef*>(&file[at + kWord]), body));
        std::memcpy(&file[at + kWord + body], &sum, kWord);
        at += body + 2 * kWord;
    }
    return file;
}

void play(int steps) {
    while (steps-- > 0) director().step();
    machine().screenshot();
}

}  // namespace bonbon::fuzz
