#include "io/ParsedFiles.h"

#include <map>
#include <utility>

#include "core/Log.h"
#include "core/Singleton.h"

namespace engine {
namespace {

auto& cache() {
    static Lasting<std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>> files;
    return *files;
}

}  // namespace

std::shared_ptr<const void> findOrParse(std::type_index type, const std::string& file,
                                        const std::function<std::shared_ptr<const void>()>& parse) {
    const auto [entry, isNew] = cache().try_emplace({type, file});
    if (isNew) {
        try {
            entry->second = parse();
        } catch (const FormatError& error) {
            logBadFile(file, error.what());
        }
    }
    return entry->second;
}

void forgetParsedFiles() {
    cache().clear();
}

}  // namespace engine
