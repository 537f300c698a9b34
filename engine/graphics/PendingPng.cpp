#include "graphics/PendingPng.h"

#include "core/Log.h"

namespace engine {

PendingPng::PendingPng(Image image, std::filesystem::path path)
    : path(std::move(path)),
      writing(
          std::async(std::launch::async, [image = std::move(image), to = this->path] { return image.writePng(to); })) {}

bool PendingPng::finish() {
    if (!written) {
        const std::string problem = writing.get();
        if (!problem.empty()) logProblem("cannot write {}: {}", path.string(), problem);
        written = problem.empty();
    }
    return *written;
}

}  // namespace engine
