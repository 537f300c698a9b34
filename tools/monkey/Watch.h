#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "headless/Headless.h"
#include "monkey/Sight.h"

namespace monkey {

// Something that no child should be able to bring about.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

// Looks over the monkey's shoulder: it notes how far the monkey gets, and throws a Fault at what must never be.
class Watch {
public:
    explicit Watch(platform::Headless& machine) : machine(machine) {}

    // After every command.
    void listen();
    // Several times a second.
    void look();
    // On a map that has come to rest, where nothing may be left of the screens before it.
    void takeStock();

    // Whether the screen has been played to its end: won, lost or photographed.
    bool hasEnded() const { return ended; }
    // How often each view has come up, each screen has ended and each Java method was called.
    const std::map<std::string, int>& getReach() const { return reach; }

private:
    void noticeNewScreen();
    void noticeEnding(const std::set<std::string>& views);
    void checkDrawList();

    platform::Headless& machine;
    Handle<Node> screen;
    bool ended = false;
    int looks = 0;
    std::set<std::string> viewsBefore;
    std::optional<std::size_t> nodesOnFirstMap;
    std::map<std::string, int> reach;
};

}  // namespace monkey
