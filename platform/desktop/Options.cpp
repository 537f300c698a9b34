/*
 * Turns the command line into Options with CLI11. Values are checked while parsing, and errors
 * from the parser leave as one runtime_error with a hint at --help. The data folder is settled
 * last, once it is known whether the user named one.
 */
#include "desktop/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <stdexcept>

#include "desktop/Links.h"
#include "desktop/User.h"
#include "graphics/Image.h"

namespace bonbon::desktop {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = engine::Image::kLargestSide;

std::optional<float> readSide(std::string_view digits) {
    int side = 0;
    const auto [stop, error] = std::from_chars(digits.begin(), digits.end(), side);
    // The whole text must be a number: in "720x2" reading stops at the x, and the side is refused.
    if (error != std::errc() || stop != digits.end() || side < kSmallestSide || side > kLargestSide) return {};
    return static_cast<float>(side);
}

engine::Size readSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = readSide(text.substr(0, cross));
    // "1280x720" splits at 4 into "1280" and "720". Without an x the position is npos, and npos +
    // 1 wraps to 0, so "800" would be read twice and pass as 800x800.
    const auto height = cross == std::string_view::npos ? std::nullopt : readSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
    throw CLI::ValidationError(
        "--size", fmt::format("expected a size like 1280x720, each side from {} to {}", kSmallestSide, kLargestSide));
}

std::string checkServer(const std::string& url) {
    // CLI11 takes an empty string as approval and other text as the error. An empty address is let
    // through.
    return url.empty() || isWebLink(url) ? "" : "expected an address that starts with http:// or https://";
}

}  // namespace

std::optional<Options> readOptions(int count, const char* const* arguments) {
    Options options;
    CLI::App parser("Bonbon Isle, a candy-making game for children. Play with the mouse; Escape goes back.", "bonbon");
    parser.set_version_flag("--version", "Bonbon Isle " BONBON_VERSION);
    // Called during parse(), so what readSize() throws is caught below with the other errors.
    const auto setSize = [&](const std::string& text) { options.size = readSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window, 1280x720 unless given")->option_text("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--data-dir", options.dataFolder, "Where settings are kept, in place of the user's data folder")
        ->option_text("DIR");
    parser.add_option("--server", options.server, "The maker's server; without one the game makes no request")
        ->check(checkServer)
        ->option_text("URL");
    parser.add_flag("--demo", options.demo, "Play stand-in ads, so that every road can be tried");

    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& answered) {
        // Prints the help or version text. Success is itself a kind of CLI::Error, so its handler
        // has to come first.
        parser.exit(answered);
        return std::nullopt;
    } catch (const CLI::Error& error) {
        throw std::runtime_error(fmt::format("{} (try --help)", error.what()));
    }
    // Made absolute now, so a later change of the working directory cannot move it.
    options.dataFolder = std::filesystem::absolute(options.dataFolder.empty() ? userDataFolder() : options.dataFolder);
    return options;
}

}  // namespace bonbon::desktop
