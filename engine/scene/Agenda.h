#pragma once

#include <memory>
#include <vector>

#include "actions/Motion.h"
#include "core/Singleton.h"
#include "core/Time.h"

namespace engine {

// An action, timer or update that a node has started.
struct Task : Playback {
    enum class Kind { Action, Timer, Update };

    Action action;
    Kind kind;
    int tag;
    Ticks startedAt;
    Ticks elapsed = 0;
};

// Every node's tasks, in the order they were started. A stopped task stays until the step is over, as it may be the
// very one that is playing.
class Agenda : public Singleton<Agenda> {
public:
    Task& start(Task task);
    void step(Ticks now);

private:
    using Tasks = std::vector<std::unique_ptr<Task>>;

    static void play(Tasks& tasks, Ticks now);
    static void sweep(Tasks& tasks);

    Tasks timed;
    Tasks updates;
};

}  // namespace engine
