#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Motion;

// Something a node does over time; Actions.h makes them and Node::run starts them. An action is a value: one can be
// used in several places, and each use runs by itself. Any callable is an action that takes no time.
class Action {
public:
    explicit Action(std::unique_ptr<Motion> motion);

    template <std::invocable Call>
    Action(Call call) : Action(calling(std::move(call))) {}

    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    Motion& motion() const { return *body; }

private:
    static Action calling(std::function<void()> call);

    std::unique_ptr<Motion> body;
};

}  // namespace engine
