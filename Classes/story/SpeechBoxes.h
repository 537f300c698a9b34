#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "input/Touch.h"
#include "ui/Label.h"

namespace bonbon {

// The speech boxes of a dialogue or a comic: the children of a layout's "dhk_root", each holding labels named "text"
// whose tags are the numbers of their lines. All state is in the nodes, so make one where it is needed.
class SpeechBoxes {
public:
    struct Line {
        Node& box;
        Label& label;
    };

    // The box's bottom right corner.
    static constexpr Vec2 kSkipInCorner{1, 0};

    explicit SpeechBoxes(const Node& view);

    // Hides every box, and lifts them all above the rest of the layout.
    void prepare() const;

    // The line with that number, in a box with that tag if one is given.
    std::optional<Line> find(int number, std::optional<int> boxTag = {}) const;
    // Pops the line's box in and types the text; every other line is hidden.
    void open(const Line& line, const std::string& textId, Vec2 skipPos = kSkipInCorner) const;
    // Opens the line with that number, if there is one. Its text id is the prefix, its box's tag, "_" and the number.
    void openComicLine(int number, const std::string& idPrefix = {}) const;
    // Any touch closes a line that is typed out, and one on the skip button a line that is not. `then` is called when
    // its box has gone. Answers whether a line was closed.
    bool closeOnTouch(const Touch& touch, std::function<void(const Line&)> then) const;

private:
    std::vector<Line> lines() const;

    Node& root;
};

}  // namespace bonbon
