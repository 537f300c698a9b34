#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
}

// Reads what the maker's server says about its other apps. Nothing in an answer is trusted.
namespace bonbon {

// One promoted app.
struct APP_TYPE {
    int app_id = 0;
    std::string app_name;
    std::string app_link;
    std::string app_image;  // the icon's URL
    std::string ac_image2;
    std::string ac_image1;
    std::shared_ptr<const engine::Image> icon;  // null until it has come; empty if it could not be decoded
    bool is_recommend = false;
    std::string package;
};

using AppList = std::vector<APP_TYPE>;

// Both lie far beyond any real catalogue, and bound what a broken server can cost. A longer text reads as empty.
inline constexpr std::size_t kMostApps = 1000;
inline constexpr std::size_t kLongestAppText = 64 << 10;

// The first kMostApps apps of an answer, in its order. A missing or ill-typed member reads as 0 or as empty text.
AppList readAppList(std::string_view body);

// The value of the first "package" in the link's query, or empty text.
std::string packageOf(std::string_view link);

// Empty pieces count, except at the end.
std::vector<std::string> splitText(std::string_view text, char separator);

}  // namespace bonbon
