#include "monkey/Remote.h"

#include <unistd.h>

#include <algorithm>

#include "io/Http.h"
#include "services/Server.h"

namespace monkey {

void Remote::wait(int steps) {
    // Nothing that the watch looks for comes and goes as quickly as this.
    constexpr int kStepsBetweenLooks = 20;

    while (steps > 0) {
        // Answers must come at the same step in every run, however quick the server is.
        if (http().getPendingCount() > 0) obey("await");
        const int now = bonbon::server().isSet() ? 1 : std::min(steps, kStepsBetweenLooks - stepsSinceLook);
        obey(fmt::format("step {}", now));
        steps -= now;
        stepsSinceLook = (stepsSinceLook + now) % kStepsBetweenLooks;
        if (stepsSinceLook == 0) watch.look();
    }
}

void Remote::obey(const std::string& command) {
    // A command that never returns ends the process.
    constexpr unsigned kPatienceSeconds = 120;
    ::alarm(kPatienceSeconds);

    script << command << std::endl;
    if (const std::string answer = driver.obey(command); answer != R"({"ok":true})") throw Fault(answer);
    watch.listen();
}

}  // namespace monkey
