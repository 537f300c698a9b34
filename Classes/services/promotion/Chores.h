#pragma once

#include <deque>
#include <functional>
#include <future>

namespace bonbon {

// Work that would stall a frame. It is done on another thread, one chore at a time, so that only one huge picture is
// ever in memory.
class Chores {
public:
    using Delivery = std::function<void()>;
    // It must touch nothing but what it has captured. What it returns is called during a later step of the game.
    using Chore = std::function<Delivery()>;

    void add(Chore chore);

private:
    void poll();

    std::deque<Chore> waiting;
    std::future<Delivery> running;
};

}  // namespace bonbon
