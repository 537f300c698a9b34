// The actions that are made of other actions.
#include <algorithm>
#include <cmath>

#include "actions/Actions.h"
#include "actions/Motion.h"

namespace engine {
namespace {

double durationOf(const Action& action) {
    return action.motion().getDuration();
}

// Whether a part that ends at `end` is over before its whole is. One that ends with the whole waits for the last
// call, so that an ease can carry it past its target and back.
bool endsEarly(double end, double whole, double time) {
    return end < whole && end <= std::max(time, 0.0);
}

// Plays `count` parts, which may be endlessly many, one after the other.
template <class PartAt>
Action inTurn(double duration, double count, PartAt partAt) {
    return makeAction(duration, [duration, count, partAt = std::move(partAt), done = std::size_t{0}, start = 0.0](
                                    const Playback& playback, double time, bool last) mutable {
        for (; static_cast<double>(done) < count && !playback.isStopped(); ++done) {
            Motion& part = partAt(done).motion();
            const double end = start + part.getDuration();
            if (!last && !endsEarly(end, duration, time)) return part.advance(playback, time - start, false);
            part.advance(playback, part.getDuration(), true);
            start = end;
        }
        done = 0;
        start = 0;
    });
}

Action repeated(double times, Action action) {
    const double duration = times * durationOf(action);
    return inTurn(duration, times, [action = std::move(action)](std::size_t) -> const Action& { return action; });
}

template <class Curve>
Action eased(Action action, Curve curve) {
    const double duration = durationOf(action);
    if (duration == Motion::kEndless) return action;
    return makeAction(duration,
                      [duration, curve, action = std::move(action)](const Playback& playback, double time, bool last) {
                          const double bent = last ? 1 : curve(std::clamp(time / duration, 0.0, 1.0));
                          action.motion().advance(playback, bent * duration, last);
                      });
}

// The curve for the first half, and its mirror image for the second.
template <class Curve>
auto inAndOut(Curve in) {
    return [in](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

double backIn(double t) {
    constexpr double kPull = 1.70158;  // overshoots by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

auto power(double exponent) {
    return [exponent](double t) { return std::pow(t, exponent); };
}

}  // namespace

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration += durationOf(action);
    const auto count = static_cast<double>(actions.size());
    return inTurn(duration, count,
                  [actions = std::move(actions)](std::size_t index) -> const Action& { return actions[index]; });
}

Action spawn(std::vector<Action> actions) {
    struct Part {
        Action action;
        bool over = false;
    };
    double duration = 0;
    std::vector<Part> parts;
    parts.reserve(actions.size());
    for (Action& action : actions) {
        duration = std::max(duration, durationOf(action));
        parts.push_back({std::move(action)});
    }
    return makeAction(duration,
                      [duration, parts = std::move(parts)](const Playback& playback, double time, bool last) mutable {
                          for (Part& part : parts) {
                              if (!part.over && !playback.isStopped()) {
                                  part.over = last || endsEarly(durationOf(part.action), duration, time);
                                  part.action.motion().advance(playback, time, part.over);
                              }
                              if (last) part.over = false;
                          }
                      });
}

Action repeat(int times, Action action) {
    return times > 0 ? repeated(times, std::move(action)) : delay(0);
}

Action repeatForever(Action action) {
    if (durationOf(action) > 0) return repeated(Motion::kEndless, std::move(action));
    // What takes no time would never let the step end, so it plays once a step.
    return makeAction(Motion::kEndless, [action = std::move(action)](const Playback& playback, double, bool) {
        action.motion().advance(playback, 0, true);
    });
}

Action easeBackIn(Action action) {
    return eased(std::move(action), backIn);
}

Action easeBackOut(Action action) {
    return eased(std::move(action), [](double t) { return 1 - backIn(1 - t); });
}

Action easeIn(float rate, Action action) {
    return eased(std::move(action), power(rate));
}

Action easeOut(float rate, Action action) {
    return eased(std::move(action), power(1.0 / rate));
}

Action easeInOut(float rate, Action action) {
    return eased(std::move(action), inAndOut(power(rate)));
}

Action easeExponentialOut(Action action) {
    return eased(std::move(action), [](double t) { return 1 - std::exp2(-10 * t); });
}

}  // namespace engine
