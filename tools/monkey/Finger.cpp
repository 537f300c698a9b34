/*
 * Breaks gestures into down, move, up and cancel commands for the remote. place remembers where
 * the last one landed, and each gesture starts from there. Every event first calls meanwhile, so
 * the game may have moved on between any two of them.
 */
#include "monkey/Finger.h"

#include <algorithm>
#include <cmath>

#include "Layers.h"

namespace monkey {

void Finger::press(Vec2 point) {
    send("down", point);
}

void Finger::slideTo(Vec2 point) {
    for (int left = dice.between(1, 5); left > 0; --left) {
        // Covers 1/left of what remains, which makes equal strides that end on the point: from 0
        // to 90 in three moves gives 30, 60, 90.
        send("move", place + (point - place) / static_cast<float>(left));
    }
}

void Finger::carryTo(Vec2 point) {
    slideTo(point);
    for (int tries = 0; tries < 2; ++tries) {
        // Looked up afresh on each try, since the copy may have gone while time passed.
        const Node* copy = bonbon::effectLayer().getChildByName(bonbon::EffectLayer::kDragCopy);
        // Shifts the finger by what the copy still lacks: a copy at 80 meant for 100 moves it 20
        // further. The second try makes up for what is left.
        if (copy) send("move", place + point - middleOf(*copy));
    }
}

void Finger::stir() {
    const Vec2 centre = place;
    const float radius = static_cast<float>(dice.between(10, 100)) * bonbon::smallScale();
    for (int move = dice.between(4, 40); move > 0; --move) {
        // One radian per move, so about six moves make a round.
        const auto angle = static_cast<float>(move);
        send("move", centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

void Finger::lift() {
    send("up", place);
}

void Finger::cancel() {
    meanwhile();
    remote.send("cancel");
}

void Finger::send(const char* command, Vec2 point) {
    meanwhile();
    // Set after meanwhile has run. It keeps its fraction, although the command carries whole
    // points.
    place = {std::clamp(point.x, 0.0f, windowSize().width), std::clamp(point.y, 0.0f, windowSize().height)};
    remote.send("{} {:.0f} {:.0f}", command, place.x, place.y);
}

}  // namespace monkey
