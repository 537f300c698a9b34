#pragma once

#include <string>
#include <vector>

#include "Game.h"
#include "core/Singleton.h"
#include "ui/Label.h"

namespace bonbon {

// The one typewriter. It reveals a label's text a character at a time and puts a skip button by the label's box. The
// label's opacity is kBusy until it is typed out. Its clock runs on the scene, so a paused screen does not hold it.
class DuiHuaHelp : public Singleton<DuiHuaHelp> {
public:
    static constexpr int kClockTag = 1234;
    static constexpr const char* kSkipButton = "skip_sprite";

    // `skipPos` is a place in the box of the label's parent, in fractions of its size.
    void onRun(Label& label, bool showSkip, Vec2 skipPos);
    // Leaves the text as far as it has come.
    void stop();
    // One tick of the clock.
    void updateStr();

    // One piece for each character, going by the lead bytes alone.
    static std::vector<std::string> parseUTF8(const std::string& text);
    // The characters from `from` up to `to`; the whole text if it has fewer.
    static std::string subUTF8(const std::string& text, int from, int to);

private:
    int shownCount = 0;
    int charCount = 0;
    std::string fullText;
    Handle<Label> textNode;
};

inline DuiHuaHelp& typewriter() {
    return DuiHuaHelp::getInstance();
}

}  // namespace bonbon
