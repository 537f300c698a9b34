/*
 * Lets a narrator say one line for each key. A valid key fades the narrator in and then opens the
 * bubble; the tap that closes it sends the two numbers to the parent and resumes the main layer,
 * which onRun had paused. The view itself remains until "remove" fades it away.
 */
#include "story/DuiHuaView.h"

#include <fmt/core.h>

#include "Layers.h"
#include "SoundManager.h"
#include "core/Log.h"
#include "story/SpeechBoxes.h"

namespace bonbon {
namespace {

constexpr const char* kNarrator = "daoshi";
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void DuiHuaView::onRun() {
    addGrayLayer();
    sounds().playEffect("dhk_kai.mp3");
    loadUI("c_csb/duihua.csb", ALIGNTYPE::BottomCentre);
    SpeechBoxes(*this).prepare();
    game_pause(mainLayer());
}

void DuiHuaView::callback(const std::string& word) {
    if (word == "remove") return fadeAway();

    setShuoMing(word);
    const std::vector<int> numbers = GameHelper::getArrayByString(word, '_');
    if (numbers.size() < 2 || word.find_first_not_of("0123456789_") != std::string::npos) {
        return logProblem("the dialogue key \"{}\" does not name a bubble and a line", word);
    }

    Node& narrator = child(kNarrator);
    narrator.setVisible(true);
    narrator.setOpacity(0);
    narrator.run(fadeIn(kFadeSeconds));
    // The numbers are copied into the timer, as the local list is gone when it fires.
    after(kFadeSeconds, [this, numbers] { showDialog(numbers[0], numbers[1]); });
}

void DuiHuaView::setShuoMing(const std::string& key) {
    if (!key.empty()) lineKey = key;
}

void DuiHuaView::showDialog(int group, int text) {
    const SpeechBoxes bubbles(*this);
    if (const auto line = bubbles.find(text, group)) bubbles.open(*line, lineKey);
}

bool DuiHuaView::onTouchBegan(const Touch& touch) {
    const auto answer = [this](const SpeechBoxes::Line& line) {
        // Built from the tags of the closed line, not from the stored key.
        tellParent(fmt::format("{}_{}", line.box.getTag(), line.label.getTag()));
    };
    if (SpeechBoxes(*this).closeOnTouch(touch, answer)) game_resume(mainLayer());
    return true;
}

void DuiHuaView::fadeAway() {
    // If no line was closed, the screen is still paused.
    game_resume(mainLayer());
    child(kNarrator).run(fadeOut(kFadeSeconds));
    run(sequence(delay(kFadeSeconds), removeSelf()));
}

}  // namespace bonbon
