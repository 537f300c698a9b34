#pragma once

#include <filesystem>

#include "LanguageManager.h"

// What the environment tells of the user.
namespace bonbon::desktop {

// The first of the user's languages that the game speaks, or English.
LANGUAGE_TYPE userLanguage();

// Neither folder need exist yet.
std::filesystem::path userDataFolder();
std::filesystem::path userPicturesFolder();

}  // namespace bonbon::desktop
