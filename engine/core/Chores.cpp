/*
 * Each poll delivers a finished chore on the caller's thread, then starts the oldest waiting one
 * if none is running.
 */
#include "core/Chores.h"

namespace engine {

void Chores::poll() {
    if (running.valid() && running.wait_for(std::chrono::seconds(0)) == std::future_status::ready) running.get()();
    if (running.valid() || waiting.empty()) return;
    running = std::async(std::launch::async, std::move(waiting.front()));
    waiting.pop_front();
}

}  // namespace engine
