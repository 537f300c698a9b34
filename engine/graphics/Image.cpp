/*
 * Loads, decodes and saves pictures by passing bytes between the file calls and the PNG and JPEG
 * codecs, with an empty image or empty bytes as the sign of failure between the steps.
 */
#include "graphics/Image.h"

#include <algorithm>

#include "core/Log.h"
#include "graphics/Codecs.h"
#include "io/Files.h"

namespace engine {

void logBadPicture(std::string_view file) {
    logBadFile(file, fmt::format("not a whole PNG or JPEG picture of up to {} pixels a side", Image::kLargestSide));
}

// Sides below zero count as zero. The members are read through this->, since the parameters of the
// same name still hold the raw values.
Image::Image(int width, int height, Colour fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pointSize{static_cast<float>(this->width), static_cast<float>(this->height)},
      data(static_cast<std::size_t>(this->width) * this->height, fill) {}

Image Image::load(const std::string& file) {
    const auto bytes = readResource(file);
    if (!bytes) {
        return {};
    }
    Image image = decode(*bytes);
    if (image.isEmpty()) {
        logBadPicture(file);
    }
    return image;
}

Image Image::decode(std::string_view bytes) {
    Image image = decodePng(bytes);
    return image.isEmpty() ? decodeJpeg(bytes) : std::move(image);
}

bool Image::isWholePng(std::string_view bytes) {
    return inspectPng(bytes).has_value();
}

bool Image::savePng(const std::filesystem::path& path) const {
    // Encoding comes first, so a picture that cannot be encoded leaves the file untouched.
    const std::string bytes = encodePng(*this);
    if (bytes.empty()) logProblem("cannot write {}: there is no picture to save", path.string());
    return !bytes.empty() && writeFile(path, bytes);
}

}  // namespace engine
