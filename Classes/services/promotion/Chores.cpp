/*
 * Runs queued work on another thread, one piece at a time. While anything is running, poll books
 * itself again on the running scene, and it calls whatever a finished chore returned.
 */
#include "services/promotion/Chores.h"

#include "Game.h"

namespace bonbon {

void Chores::add(Chore chore) {
    waiting.push_back(std::move(chore));
    if (!running.valid()) poll();
}

void Chores::poll() {
    Delivery deliver;
    if (running.valid() && running.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // get() leaves the future invalid, so the next chore can start in this same call.
        deliver = running.get();
    }
    if (!running.valid() && !waiting.empty()) {
        running = std::async(std::launch::async, std::move(waiting.front()));
        waiting.pop_front();
    }
    if (running.valid()) runningScene().after(0, [this] { poll(); });
    if (deliver) deliver();
}

}  // namespace bonbon
