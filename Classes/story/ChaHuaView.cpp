/*
 * Plays a range of dialogue lines over a paused main layer. The key gives the first and last line;
 * showDialog brings in the speaker and opens the bubble, and the tap that closes it leads through
 * goOn to the next line or to the end. Some line numbers also trigger a staged change to a
 * character's looks. Both ways out pass through fadeAway, which resumes the main layer, but only
 * finish answers the parent.
 */
#include "story/ChaHuaView.h"

#include <fmt/core.h>

#include "Layers.h"
#include "SoundManager.h"
#include "core/Log.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"
#include "story/SpeechBoxes.h"

namespace bonbon {
namespace {

constexpr float kFadeSeconds = 0.5f;

// The lines in which the candy does something to the girl.
constexpr int kBeardGrows = 3;
constexpr int kBeardShown = 4;
constexpr int kHairGrows = 7;

constexpr const char* kBeard = "zhanghuzi";
constexpr const char* kBareChin = "meizhanghuzi";
constexpr const char* kMishapSound = "Tessendrall/huaji.mp3";

// A character need not have every part.
Node* partOf(const Node& character, std::string_view name) {
    return GameHelper::getChildFromNodeByName(character, name);
}

void hidePart(const Node& character, std::string_view name) {
    if (Node* part = partOf(character, name)) part->setVisible(false);
}

Action wearHair(const Node& girl, int number) {
    // Both pictures change in the same step, so the two hair parts keep matching numbers.
    return [&girl, number] {
        childOf<Sprite>(girl, "toufahou").setPicture(fmt::format("c_lv1/nvhai/c_tfh_{}.png", number));
        childOf<Sprite>(girl, "toufaqian").setPicture(fmt::format("c_lv1/nvhai/c_tfq_{}.png", number));
    };
}

}  // namespace

void ChaHuaView::tellStory(BaseView& level, const std::string& key) {
    level.add<ChaHuaView>().callback(key);
}

void ChaHuaView::onRun() {
    addGrayLayer();
    loadUI("c_csb/cha_hua.csb", ALIGNTYPE::BottomCentre);
    SpeechBoxes(*this).prepare();
    // A character's visibility also records whether it has appeared yet; showDialog relies on
    // that.
    hideChildren(child("ren_root"));
    // This view joins the screen only afterwards, so it alone keeps running.
    game_pause(mainLayer());
}

void ChaHuaView::callback(const std::string& word) {
    if (word == "remove") return fadeAway();
    start(word);
}

void ChaHuaView::setShuoMing(const std::string& key) {
    if (!key.empty()) rangeKey = key;
}

void ChaHuaView::start(const std::string& key) {
    setShuoMing(key);
    const std::vector<int> range = GameHelper::getArrayByString(key, '_');
    // "6_7" gives 6 and 7, and "5_5" is a single line. "7_6" or a lone "6" is refused, yet the
    // parent still gets its answer and is not left waiting.
    if (range.size() < 2 || range[0] > range[1]) {
        logProblem("the dialogue key \"{}\" is not a range of lines", key);
        return finish();
    }

    currentLine = range[0];
    lastLine = range[1];
    // The beard scene belongs to a range that starts with this line. When goOn reaches the line
    // from an earlier one, it is shown without the scene.
    if (currentLine != kBeardGrows) return showDialog(currentLine);
    growBeard();
    // The girl and the beard fade in for 0.5 seconds each, so the bubble follows half a second
    // after the beard.
    after(1.5f, [this] { showDialog(currentLine); });
}

void ChaHuaView::showDialog(int number) {
    const auto line = SpeechBoxes(*this).find(number);
    if (!line) {
        logProblem("the dialogue has no line {}", number);
        return finish();
    }

    Node& speaker = child("ren", line->box.getTag());
    if (speaker.isVisible()) return openBubble(number);

    speaker.setVisible(true);
    speaker.setOpacity(0);
    speaker.run(fadeIn(kFadeSeconds));
    if (Node* closedEyes = partOf(speaker, "biyan")) effects().addZhaYan(*closedEyes);

    if (number == kBeardShown) {
        sounds().playEffect(kMishapSound);
        hidePart(speaker, kBareChin);
    }
    if (number != kHairGrows) return openBubble(number);
    growLovelyHair(speaker);
    speaker.after(1, [this] { openBubble(kHairGrows); });
}

void ChaHuaView::openBubble(int number) {
    const SpeechBoxes bubbles(*this);
    // The line is used without a check, so this may only be called with a number that showDialog
    // has found.
    bubbles.open(*bubbles.find(number), fmt::format("0_1_{}", number), {1, 0.1f});
}

bool ChaHuaView::onTouchBegan(const Touch& touch) {
    // The flag is read after the bubble has had its chance to close. Until the dialogue is
    // finished, each touch is claimed, even one that closes nothing.
    return SpeechBoxes(*this).closeOnTouch(touch, [this](const auto&) { goOn(); }) || !finished;
}

void ChaHuaView::goOn() {
    if (currentLine == lastLine) return finish();
    showDialog(++currentLine);
}

void ChaHuaView::finish() {
    // Keeps the parent from being told twice, and from being told at all once "remove" has begun
    // the fade.
    if (finished) return;
    // Before the level hears of it, so that a level that answers with another dialogue stays paused for that one.
    fadeAway();
    tellParent(rangeKey);
}

void ChaHuaView::fadeAway() {
    finished = true;
    game_resume(mainLayer());
    for (Node* piece : getUINode()->getChildren()) piece->run(fadeOut(kFadeSeconds));
    child("grayLayer").run(fadeOut(kFadeSeconds));
    run(sequence(delay(kFadeSeconds), removeSelf()));
}

void ChaHuaView::growBeard() {
    Node& girl = child("ren", kBeardGrows);
    girl.setVisible(true);
    childOf(girl, kBeard).setOpacity(0);
    sounds().playEffect(kMishapSound);

    ParticleSystem& smoke = particles().addParticle("Tessendrall/yan3.plist", child("tou_pos"));
    smoke.finishAt(1);

    girl.run(sequence(fadeIn(kFadeSeconds), [&girl] {
        childOf(girl, kBeard).run(fadeIn(kFadeSeconds));
        childOf(girl, kBareChin).run(fadeOut(kFadeSeconds));
    }));
}

void ChaHuaView::growLovelyHair(Node& girl) {
    hidePart(girl, kBeard);
    particles().addXiangLianPar(child("tou_pos"), 1);
    // The hair changes at 0.25 and again at 0.5 seconds, well before the bubble that showDialog
    // opens after one second.
    girl.run(sequence(delay(0.25f), wearHair(girl, 2), delay(0.25f), wearHair(girl, 1)));
}

}  // namespace bonbon
