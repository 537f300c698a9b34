#pragma once

#include <limits>
#include <memory>
#include <utility>

#include "actions/Action.h"

namespace engine {

class Node;

// The node that an action plays on. It turns null the moment the action is stopped, which any call-back may do.
struct Playback {
    Node* node = nullptr;

    bool isStopped() const { return node == nullptr; }
};

// What is inside an Action. Times are in ticks: whole ones, unless an ease has bent them.
class Motion {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    explicit Motion(double ticks) : duration(ticks) {}
    virtual ~Motion() = default;

    double getDuration() const { return duration; }
    virtual std::unique_ptr<Motion> clone() const = 0;

    // Brings the node to `time` after the start. An ease may push the time out of range, so only `last` ends the
    // motion; the call after that one starts it afresh.
    virtual void advance(const Playback& playback, double time, bool last) = 0;

private:
    double duration;
};

// A motion whose work, and whose state between steps, is a callable.
template <class Play>
Action makeAction(double ticks, Play play) {
    class Playing final : public Motion {
    public:
        Playing(double ticks, Play play) : Motion(ticks), play(std::move(play)) {}

        std::unique_ptr<Motion> clone() const override { return std::make_unique<Playing>(*this); }
        void advance(const Playback& playback, double time, bool last) override { play(playback, time, last); }

    private:
        Play play;
    };
    return Action(std::unique_ptr<Motion>(std::make_unique<Playing>(ticks, std::move(play))));
}

}  // namespace engine
