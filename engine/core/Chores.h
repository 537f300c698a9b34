#pragma once

#include <deque>
#include <functional>
#include <future>

#include "core/Singleton.h"

namespace engine {

// Work that would stall a frame. It is done on another thread, one chore at a time, so that their memory never adds up.
class Chores : public Singleton<Chores> {
public:
    using Delivery = std::function<void()>;
    // It must touch nothing but what it has captured. What it returns is called during a later step.
    using Chore = std::function<Delivery()>;

    void add(Chore chore) { waiting.push_back(std::move(chore)); }
    // Called by the director every step.
    void poll();

private:
    std::deque<Chore> waiting;
    std::future<Delivery> running;
};

inline Chores& chores() {
    return Chores::getInstance();
}

}  // namespace engine
