/*
 * Makes Action a value: a copy clones the motion, so each copy plays by itself. A callable becomes
 * an action of no length that makes its call on the last step.
 */
#include "actions/Action.h"

#include "actions/Motion.h"

namespace engine {

Action::Action(std::unique_ptr<Motion> motion) : body(std::move(motion)) {}
Action::Action(const Action& other) : body(other.body->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

Action& Action::operator=(Action other) noexcept {
    body = std::move(other.body);
    return *this;
}

Action Action::calling(std::function<void()> call) {
    return makeAction(0, [call = std::move(call)](const Playback&, double, bool last) {
        if (last && call) call();
    });
}

}  // namespace engine
