// A node's actions, timers and updates.
#include <algorithm>

#include "actions/Actions.h"
#include "scene/Agenda.h"
#include "scene/Director.h"
#include "scene/Node.h"

namespace engine {
namespace {

// The agenda makes the task and the node keeps only the returned pointer, so callers must add it
// to `tasks` or the node can no longer stop it.
Task* start(Node& node, Task::Kind kind, Action action, int tag = kNoTag) {
    return &Agenda::getInstance().start({{&node}, std::move(action), kind, tag, director().now()});
}

template <class Chosen>
void stop(std::vector<Task*>& tasks, Chosen chosen) {
    for (Task* task : tasks) {
        // Taking the node away is what stops a task; nothing is deleted here. The pass below then
        // drops the stopped ones from this node's list, including any that had stopped already.
        if (chosen(task)) task->node = nullptr;
    }
    std::erase_if(tasks, [](const Task* task) { return task->isStopped(); });
}

bool isAction(const Task* task) {
    return task->kind == Task::Kind::Action;
}

bool isUpdate(const Task* task) {
    return task->kind == Task::Kind::Update;
}

auto isActionTagged(int tag) {
    return [tag](const Task* task) { return isAction(task) && task->tag == tag; };
}

}  // namespace

void Node::run(Action action, int actionTag) {
    tasks.push_back(start(*this, Task::Kind::Action, std::move(action), actionTag));
}

// The wait is part of an ordinary action, so stopAllActions, or stopActionsByTag with its tag,
// cancels the call while it is pending.
void Node::after(float seconds, std::function<void()> call, int actionTag) {
    run(sequence(delay(seconds), std::move(call)), actionTag);
}

void Node::stopAllActions() {
    stop(tasks, isAction);
}

void Node::stopActionsByTag(int actionTag) {
    stop(tasks, isActionTagged(actionTag));
}

bool Node::hasAction(int actionTag) const {
    return std::ranges::any_of(tasks, isActionTagged(actionTag));
}

void Node::scheduleUpdate() {
    // Asking twice must not make update run twice in a step.
    if (std::ranges::any_of(tasks, isUpdate)) return;
    tasks.push_back(start(*this, Task::Kind::Update, repeatForever([this] { update(kStepSeconds); })));
}

void Node::unscheduleUpdate() {
    stop(tasks, isUpdate);
}

// The delay comes first, so the first call is a full interval away. A timer is not an action:
// stopAllActions leaves it, stopTasks ends it.
void Node::every(float seconds, std::function<void()> call) {
    tasks.push_back(start(*this, Task::Kind::Timer, repeatForever(delay(seconds), std::move(call))));
}

void Node::stopTasks() {
    stop(tasks, [](const Task*) { return true; });
}

}  // namespace engine
