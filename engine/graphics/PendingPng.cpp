#include "graphics/PendingPng.h"

#include "core/Log.h"
#include "graphics/Codecs.h"
#include "io/Files.h"

namespace engine {

PendingPng::PendingPng(Image image, std::filesystem::path path)
    : path(std::move(path)), writing(std::async(std::launch::async, [image = std::move(image), to = this->path] {
          const std::string bytes = image.isEmpty() ? std::string() : encodePng(image);
          if (bytes.empty()) return std::string("there is no picture to save");
          const std::error_code error = replaceFile(to, bytes);
          return error ? error.message() : std::string();
      })) {}

bool PendingPng::finish() {
    if (!written) {
        const std::string problem = writing.get();
        if (!problem.empty()) logProblem("cannot write {}: {}", path.string(), problem);
        written = problem.empty();
    }
    return *written;
}

}  // namespace engine
