#include "scene/Agenda.h"

#include "scene/Node.h"

namespace engine {

Task& Agenda::start(Task task) {
    Tasks& tasks = task.kind == Task::Kind::Update ? updates : timed;
    return *tasks.emplace_back(std::make_unique<Task>(std::move(task)));
}

void Agenda::step(Ticks now) {
    play(timed, now);
    play(updates, now);
    sweep(timed);
    sweep(updates);
}

void Agenda::play(Tasks& tasks, Ticks now) {
    // By index, because playing starts new tasks.
    for (std::size_t i = 0; i < tasks.size() && tasks[i]->startedAt < now; ++i) {
        Task& task = *tasks[i];
        if (task.isStopped() || !task.node->isInScene() || task.node->isPaused()) continue;

        task.elapsed += kTicksPerStep;
        Motion& motion = task.action.motion();
        const auto time = static_cast<double>(task.elapsed);
        const bool last = time >= motion.getDuration();
        motion.advance(task, time, last);
        if (last && !task.isStopped()) {
            std::erase(task.node->tasks, &task);
            task.node = nullptr;
        }
    }
}

void Agenda::sweep(Tasks& tasks) {
    // What a task has captured goes only once the list is in order again: its destructor may start or stop others.
    Tasks stopped;
    for (auto& task : tasks) {
        if (task->isStopped()) stopped.push_back(std::move(task));
    }
    if (!stopped.empty()) std::erase(tasks, nullptr);
}

}  // namespace engine
