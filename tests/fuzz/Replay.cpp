// Feeds every file of a folder under inputs/ to the target of the same name, without libFuzzer.

#include <cstdio>
#include <filesystem>

#include "fuzz/Target.h"
#include "io/Files.h"

int main(int count, char** arguments) {
    using namespace bonbon::fuzz;
    require(count == 2, "the one argument is a folder");
    const std::filesystem::path folder = std::filesystem::canonical(arguments[1]);
    chooseTarget(folder.filename().string());
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::fprintf(stderr, "%s\n", file.path().c_str());
        feedTarget(engine::readFile(file).value());
    }
}
