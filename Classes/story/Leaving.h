#pragma once

#include <string>

#include "BaseView.h"

namespace bonbon {

// The view's dimming, if it has one, fades away. Then its owner hears the word and the view goes.
inline void leaveWithWord(BaseView& view, const std::string& word) {
    const auto leave = [&view, word] {
        view.tellParent(word);
        view.removeFromParent();
    };
    Node* dimming = view.getChildByName("grayLayer");
    if (!dimming) return leave();
    dimming->run(sequence(fadeOut(0.5f), leave));
}

}  // namespace bonbon
