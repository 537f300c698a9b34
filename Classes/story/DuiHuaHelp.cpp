/*
 * Types out one label at a time, driven by a repeating action on the running scene. Each tick
 * shows one more character; when all are out, the label turns opaque and the screen is told.
 * Progress is counted in characters but the label is given a length in bytes, so the text is split
 * by its UTF-8 lead bytes.
 */
#include "story/DuiHuaHelp.h"

#include <algorithm>
#include <bit>

#include "Layers.h"
#include "Motions.h"

namespace bonbon {
namespace {

constexpr float kSecondsPerCharacter = 1.0f / 15;

// A lead byte starts with as many ones as its character has bytes. A stray continuation byte counts as two.
std::size_t lengthOf(unsigned char lead) {
    // 0x41 starts with no ones and has length 1, while 0xE4 starts with three and has length 3.
    // 0x80 starts with one, which is raised to 2.
    const int ones = std::countl_one(lead);
    return ones == 0 ? 1 : std::clamp(ones, 2, 7);
}

void addSkipButton(const Node& box, bool visible, Vec2 place) {
    Node* holder = box.getParent();
    if (!holder) return;
    holder->removeChildByName(DuiHuaHelp::kSkipButton);

    Sprite& skip = holder->add<Sprite>("skip.png");
    skip.setName(DuiHuaHelp::kSkipButton);
    skip.setAnchor({1.05f, -0.05f});
    // A box's position is that of its anchor, so the anchor is taken off first. With the anchor at
    // (0.5, 0.5), the place (1, 0) lies half a width right and half a height down.
    skip.setPosition(box.getPosition() + box.getContentSize().at(place - box.getAnchor()));
    skip.setVisible(visible);
    skip.setScale(0);
    skip.run(sequence(delay(0.5f), scaleTo(0.5f, 1), [&skip] { skip.run(breathe(0.75f, 1.05f)); }));
}

}  // namespace

void DuiHuaHelp::onRun(Label& label, bool showSkip, Vec2 skipPos) {
    textNode = label;
    fullText = label.getString();
    charCount = static_cast<int>(parseUTF8(fullText).size());
    shownCount = 0;
    label.setOpacity(kBusy);
    label.showFirst(0);

    stop();
    runningScene().run(repeatForever(delay(kSecondsPerCharacter), [this] { updateStr(); }), kClockTag);
    if (const Node* box = label.getParent()) addSkipButton(*box, showSkip, skipPos);
}

void DuiHuaHelp::stop() {
    runningScene().stopActionsByTag(kClockTag);
}

void DuiHuaHelp::updateStr() {
    if (!textNode || !textNode->isInScene()) return stop();

    // Three characters take four ticks of showing, the fourth showing the whole text again, and
    // the fifth tick ends it. An empty text ends on the second.
    if (shownCount <= charCount) {
        textNode->showFirst(subUTF8(fullText, 0, ++shownCount).size());
        textNode->setVisible(true);
        return;
    }

    constexpr const char* kTypedOut = "game_duihua_over";
    // Stopped before anyone is told, so that a listener who starts another text at once does not
    // lose its clock.
    stop();
    textNode->setOpacity(kOpaque);
    mainLayer().tellScreen(kTypedOut);
    if (const Node* screen = mainLayer().getUINode()) BaseView::tell(screen->getChildByName("ManHuaView"), kTypedOut);
}

std::vector<std::string> DuiHuaHelp::parseUTF8(const std::string& text) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < text.size(); at += pieces.back().size()) {
        // At the end of the text substr gives what is left, so a cut-off character becomes a
        // shorter piece and the loop still ends.
        pieces.push_back(text.substr(at, lengthOf(text[at])));
    }
    return pieces;
}

std::string DuiHuaHelp::subUTF8(const std::string& text, int from, int to) {
    const std::vector<std::string> pieces = parseUTF8(text);
    if (to < from) return {};
    if (to > std::ssize(pieces)) return text;

    std::string joined;
    for (int index = std::max(from, 0); index < to; ++index) joined += pieces[index];
    return joined;
}

}  // namespace bonbon
