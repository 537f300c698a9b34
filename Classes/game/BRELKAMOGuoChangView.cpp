/*
 * Plays a two-panel comic as a chain in which each link starts the next: first panel, first
 * dialogue, second panel, story line, second dialogue, closing particles. A timer starts the first
 * panel; from then on the touches that close the dialogues and the story's callback() carry it
 * forward.
 */
#include "game/BRELKAMOGuoChangView.h"

#include "SoundManager.h"
#include "game/LevelFrame.h"
#include "story/ChaHuaView.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"
#include "story/SpeechBoxes.h"

namespace bonbon {
namespace {

constexpr const char* kFirstPanel = "manhua_1";
constexpr const char* kSecondPanel = "manhua_2";
constexpr int kFirstDialog = 1;
constexpr int kSecondDialog = 2;
constexpr const char* kStoryKey = "1_1";

// `then` waits for the turn itself, so that the dialogue cannot pause a panel that is still askew.
void turnIn(Node& panel, ENTER_DIRECTOR side, Action then) {
    constexpr float kTurnSeconds = 0.75f;
    sounds().playEffect("dakai_xuanzhuan.mp3");
    effects().EnterRole(panel, side, kTurnSeconds);
    // A full turn brings the panel back to its layout angle, over the same 0.75 seconds that
    // EnterRole() is given.
    panel.run(sequence(rotateBy(kTurnSeconds, 360), std::move(then)));
}

}  // namespace

void BRELKAMOGuoChangView::onRun() {
    loadBackground("c_csb/c_manhua_bg.csb", ALIGNTYPE::Centre, SCALETYPE::Big, kBackdropZ);
    loadUI("c_csb/c_manhua.csb");
    for (const char* panel : {kFirstPanel, kSecondPanel}) child(panel).setVisible(false);
    SpeechBoxes(*this).prepare();

    after(kOpeningSeconds,
          [this] { turnIn(child(kFirstPanel), ENTER_DIRECTOR::Left, [this] { showDialog(kFirstDialog); }); });
}

void BRELKAMOGuoChangView::callback(const std::string& word) {
    if (word == kStoryKey) showDialog(kSecondDialog);
}

void BRELKAMOGuoChangView::showDialog(int number) {
    SpeechBoxes(*this).openComicLine(number);
}

bool BRELKAMOGuoChangView::onTouchBegan(const Touch& touch) {
    return SpeechBoxes(*this).closeOnTouch(touch, [this](const auto& line) { onDialogClosed(line.label.getTag()); });
}

void BRELKAMOGuoChangView::onDialogClosed(int number) {
    // The number comes from the tag of the closed box's label. Dialogue 2 ends the comic; dialogue
    // 1 goes on to the second panel, whose story returns through callback().
    if (number == kSecondDialog) return particles().addTongGuanPar();
    turnIn(child(kSecondPanel), ENTER_DIRECTOR::Right, [this] { ChaHuaView::tellStory(*this, kStoryKey); });
}

}  // namespace bonbon
