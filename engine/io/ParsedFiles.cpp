/*
 * Keeps parsed files by type and name until the director purges them. Callers share ownership, so
 * what they hold outlives a purge.
 */
#include "io/ParsedFiles.h"

#include <map>
#include <utility>

#include "core/Log.h"
#include "core/Singleton.h"
#include "scene/Director.h"

namespace engine {
namespace {

struct Cache : Singleton<Cache> {
    Cache() {
        director().addPurger([this] { files.clear(); });
    }

    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> files;
};

}  // namespace

std::shared_ptr<const void> findOrParse(std::type_index type, const std::string& file,
                                        const std::function<std::shared_ptr<const void>()>& parse) {
    // The entry is made before parsing, so a FormatError leaves a null in it, and the file is
    // neither parsed nor logged again until the purge.
    const auto [entry, isNew] = Cache::getInstance().files.try_emplace({type, file});
    if (isNew) {
        try {
            entry->second = parse();
        } catch (const FormatError& error) {
            logBadFile(file, error.what());
        }
    }
    return entry->second;
}

}  // namespace engine
