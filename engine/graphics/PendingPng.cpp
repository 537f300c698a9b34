#include "graphics/PendingPng.h"

#include "core/Log.h"
#include "graphics/Codecs.h"
#include "io/Files.h"

namespace engine {

PendingPng::PendingPng(Image image, std::filesystem::path path)
    : path(std::move(path)), compressing(std::async(std::launch::async, [image = std::move(image)] {
          return image.isEmpty() ? std::string() : encodePng(image);
      })) {}

bool PendingPng::finish() {
    if (!compressing.valid()) return written;
    const std::string bytes = compressing.get();
    if (bytes.empty()) {
        logProblem("{}: there is no picture to save", path.string());
        return false;
    }
    written = writeFile(path, bytes);
    return written;
}

}  // namespace engine
