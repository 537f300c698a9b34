#include "game/fireworks/BRELKAMOLiHuaGuoChangView.h"

#include "game/LevelFrame.h"
#include "story/SpeechBoxes.h"

namespace bonbon {
namespace {

constexpr float kRiseSeconds = 0.75f;
constexpr int kFireworksLine = 9;

}  // namespace

void BRELKAMOLiHuaGuoChangView::onRun() {
    loadBackground("c_csb/c_lv3_guochang_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Big, kBackdropZ);
    loadUI("c_csb/c_lv3_guochang.csb", ALIGNTYPE::BottomCentre);
    SpeechBoxes(*this).prepare();

    const Vec2 rise{0, windowInLayout().height};
    for (const char* name : {"ren", "pao"}) {
        Node& figure = child(name);
        // One window height down first, so that the equal rise brings the figure back to its place
        // in the layout.
        figure.moveBy(-rise);
        figure.run(sequence(delay(kOpeningSeconds), easeBackOut(engine::moveBy(kRiseSeconds, rise))));
    }
    after(kOpeningSeconds + kRiseSeconds, [this] { showDialog(kFireworksLine); });
}

void BRELKAMOLiHuaGuoChangView::callback(const std::string& word) {
    if (word == "1_1") showDialog(2);
}

void BRELKAMOLiHuaGuoChangView::showDialog(int number) {
    SpeechBoxes(*this).openComicLine(number, "0_");
}

bool BRELKAMOLiHuaGuoChangView::onTouchBegan(const Touch& touch) {
    return SpeechBoxes(*this).closeOnTouch(touch, [this](const auto& line) {
        if (line.label.getTag() == kFireworksLine) tellParent("guochang_end");
    });
}

}  // namespace bonbon
