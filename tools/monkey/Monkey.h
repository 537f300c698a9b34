#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "monkey/Dice.h"
#include "monkey/Finger.h"
#include "monkey/Lessons.h"
#include "monkey/Remote.h"

namespace monkey {

// Romps through the game in changing moods. Now and then it calms down, to prove that whatever it has done, the level
// can still be played to its end and the map can still be reached.
class Monkey {
public:
    Monkey(Remote& remote, Watch& watch, Dice& dice) : remote(remote), watch(watch), dice(dice) {}

    // Until it has sent that many events, and from there back to the map.
    void play(long events);

private:
    // Chances in percent, and times in steps.
    struct Mood {
        int purpose;        // that a gesture is one that leads on
        int mischief;       // that something else happens before an event of the finger's
        int wanderlust;     // that it goes for the buttons that leave the screen
        int longestStroke;  // between two events of a gesture
        int longestRest;    // between two gestures
        bool careful = false;
    };

    void setMood(const Mood& value);
    void romp(long untilEvent);
    void proveThatItEnds();
    void proveThatTheMapIsReached();
    // Makes the moves that `plan` gives until it `isDone`, or throws a Fault.
    void calmly(const std::function<std::optional<Move>()>& plan, const std::function<bool()>& isDone, float seconds,
                const char* fault);

    std::optional<Move> purposefulMove();
    std::optional<Move> aimlessMove();
    Vec2 anyPoint();
    void make(const Move& move);

    void makeMischief();
    void reportFromJava();
    void changeJavaAnswer();

    Remote& remote;
    Watch& watch;
    Dice& dice;
    Finger finger{remote, dice};
    Mood mood{};
};

}  // namespace monkey
