#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace bonbon::fuzz {

// A target is one way in for bytes from outside, and is named like its folder under inputs/. Whatever the bytes are, it
// must come back, in time, with no report from a sanitizer.

// Launches the game in a small window. Ends the program if there is no such target.
void chooseTarget(std::string_view name);
void feedTarget(std::string_view bytes);

void feedAppList(std::string_view bytes);
void feedIcon(std::string_view bytes);
void feedPolicyText(std::string_view bytes);
void feedResourceFile(std::string_view bytes);
void feedSavedFace(std::string_view bytes);
void feedSettingsFile(std::string_view bytes);

// ---- What the targets share.

// Ends the program with a report when a promise is broken.
void require(bool kept, const char* promise);

// As a new process would find it.
template <class Single>
void renew(Single& instance) {
    std::destroy_at(&instance);
    std::construct_at(&instance);
}

// Puts the bytes in the data folder, and gives the full path.
std::string placeFile(std::string_view name, std::string_view bytes);

// Makes the checksums of a PNG file right, which no mutation would.
std::string withSoundChecksums(std::string_view bytes);

// Steps the game and draws it.
void play(int steps);

}  // namespace bonbon::fuzz
