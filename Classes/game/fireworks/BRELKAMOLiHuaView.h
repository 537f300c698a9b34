#pragma once

#include <string>

#include "DropView.h"
#include "core/Time.h"

namespace bonbon {

// The fireworks level. Candies are shot into the night sky, faster and faster, and each one that is tapped bursts.
// Twenty of them in a minute win.
class BRELKAMOLiHuaView : public DropView {
public:
    void callback(const std::string& word) override;

    // Starts the clock, the bar and the launches.
    void game_start();
    // Until the tutorial has been played, it is the candy that waits for its tap.
    void shoot_candy();
    void game_end(bool win);

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void update(float seconds) override;
    void startMusicAndPlay();

    void flyAndWait(Node& candy);
    void flyPast(Node& candy);
    void burst(Sprite& candy);
    void dropPieces(const Sprite& candy);

    int candyIndex = 0;  // of the last candy's picture
    bool gameOver = false;
    int missed = 0;
    int hits = 0;
    Ticks launchTimer = 0;
    bool playing = false;
    Ticks elapsed = 0;
};

}  // namespace bonbon
