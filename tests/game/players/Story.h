#pragma once

#include "story/ChaHuaView.h"
#include "story/GameDefaultView.h"
#include "support/GameTest.h"
#include "ui/Label.h"

// How a child gets through the story's dialogue, a comic's boxes and the failure popup.
namespace bonbon {

// The line that is open in a bubble or a comic's box, typed out or not; its tag is its number.
inline Label* findSpokenLine() {
    return dynamic_cast<Label*>(GameTest::findFirst([](Node& each) {
        if (each.getName() != "text" || !each.isShown()) return false;
        const Node& box = *each.getParent();
        return box.getParent()->getName() == "dhk_root" && box.getScaleX() > 0;
    }));
}

// Waits for the next line to be typed out, taps it away and waits until its box has gone. Answers its number, or 0 if
// none came.
inline int closeSpeechBox() {
    const bool typedOut = GameTest::stepUntil([] {
        const Label* line = findSpokenLine();
        return line && line->getOpacity() == kOpaque;
    });
    if (!typedOut) {
        ADD_FAILURE() << "no line was typed out";
        return 0;
    }
    const int number = findSpokenLine()->getTag();
    GameTest::tap(windowCentre());
    GameTest::wait(0.5f);
    return number;
}

inline bool isStoryOpen() {
    return GameTest::findFirst([](Node& each) {
        const auto* dialogue = dynamic_cast<ChaHuaView*>(&each);
        return dialogue && !dialogue->isFinished();
    });
}

// Waits for the dialogue and taps through it, up to the moment when the level has its key back and runs again; the
// dialogue then fades for half a second more. Answers the numbers of the lines that were told.
inline std::vector<int> hearStory() {
    // Far more than any dialogue has, so that one which never ends fails rather than waits for ever.
    constexpr std::size_t kMostLines = 20;
    std::vector<int> lines;
    if (!GameTest::stepUntil(isStoryOpen)) ADD_FAILURE() << "no dialogue came";
    while (isStoryOpen()) {
        if (lines.size() == kMostLines) {
            ADD_FAILURE() << "the dialogue does not end";
            break;
        }
        lines.push_back(closeSpeechBox());
        if (lines.back() == 0) break;
    }
    return lines;
}

// Waits for the failure popup, taps its button and waits until the level has been built anew.
inline void tapReplay() {
    ASSERT_TRUE(GameTest::stepUntil([] { return GameTest::findView<GameDefaultView>() != nullptr; })) << "no popup";
    const Handle<GameDefaultView> popup = *GameTest::findView<GameDefaultView>();
    GameTest::wait(1.1f);
    GameTest::tap(popup->child("replay"));
    ASSERT_TRUE(GameTest::stepUntil([&] { return !popup || !popup->isInScene(); })) << "the level was not left";
    GameTest::waitForScene(screens().getCurrentScene());
}

}  // namespace bonbon
