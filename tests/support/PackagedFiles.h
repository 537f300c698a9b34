#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/Host.h"

namespace engine {

// The full paths of the built resources that have this extension.
inline std::vector<std::string> packagedFiles(std::string_view extension) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(host().resourceFolder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path().string());
    }
    return files;
}

}  // namespace engine
