#pragma once

#include <string>

#include "BaseView.h"
#include "core/Time.h"
#include "ui/LoadingBar.h"

// What the levels do alike: their opening, their tip, their clock and bar, and how they are lost.
namespace bonbon {

// A level stands for this long before anything happens, while the loading view dissolves.
inline constexpr float kOpeningSeconds = 1.2f;

// After the opening, tells the story of that key, which the level's callback() gets back. A replay skips the story and
// gets the key at once.
void openWithStory(BaseView& level, const std::string& key);

// The failure popup.
void loseLevel(BaseView& level);

// The base of the popups that explain a game. It sends the level its word as it goes.
class LevelTipView : public BaseView {
protected:
    // The dimming, the sound and the layout.
    void openTip(const std::string& file);
    void closeTip(const std::string& startWord);

    bool touchEnabled = false;
};

// A level's clock "shizhong" in the bottom left corner, whose long hand goes round once in the level's time.
class LevelClock {
public:
    explicit LevelClock(const Node& level) : clock(childOf(level, "shizhong")) {}

    void placeHidden(float leftEdge = 0) const;
    void slideIn() const;
    void show(Ticks elapsed, Ticks total) const;

private:
    Node& clock;
};

// A level's progress bar "jdt" in the bottom right corner.
class LevelBar {
public:
    explicit LevelBar(const Node& level) : frame(childOf(level, "jdt")) {}

    void placeHidden() const;
    void slideIn() const;
    float getPercent() const { return bar().getPercent(); }
    void setPercent(float percent) const { bar().setPercent(percent); }

private:
    LoadingBar& bar() const { return childOf<LoadingBar>(frame, "loading"); }

    Node& frame;
};

}  // namespace bonbon
