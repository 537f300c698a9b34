#pragma once

#include <string_view>

// The classes of the app whose static methods the game calls.
namespace bonbon {

// Ads, policy pages, rating, app pages, the language and leaving.
inline constexpr std::string_view kAppHelper = "AppHelper";
// Where a photo goes, and what becomes of it.
inline constexpr std::string_view kPictureHelper = "PictureHelper";

}  // namespace bonbon
