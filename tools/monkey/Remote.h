#pragma once

#include <fmt/core.h>

#include <ostream>
#include <string>
#include <utility>

#include "drive/Driver.h"
#include "monkey/Watch.h"

namespace monkey {

// The monkey's only way to act. All that it does is a command of drive's, written to the script before it is obeyed.
class Remote {
public:
    Remote(drive::Driver driver, Watch& watch, std::ostream& script) : driver(driver), watch(watch), script(script) {}

    // One event.
    template <class... Args>
    void send(fmt::format_string<Args...> format, Args&&... args) {
        ++eventCount;
        obey(fmt::format(format, std::forward<Args>(args)...));
    }
    void wait(int steps);

    long getEventCount() const { return eventCount; }

private:
    void obey(const std::string& command);

    drive::Driver driver;
    Watch& watch;
    std::ostream& script;
    long eventCount = 0;
    int stepsSinceLook = 0;
};

}  // namespace monkey
