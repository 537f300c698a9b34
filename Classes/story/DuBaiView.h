#pragma once

#include <string>

#include "BaseView.h"

namespace bonbon {

// A monologue: a numbered run of texts, typed one after another over the dimmed screen. Its owner hears "game_dubai"
// after the last.
class DuBaiView : public BaseView {
public:
    // The id of a text is the prefix and its number. There must be at least one.
    void onRun(const std::string& prefix, int first, int count);
    void showByName(const std::string& id);

    bool onTouchBegan(const Touch& touch) override;

private:
    using BaseView::onRun;

    void showCurrent();
    void finish();

    int endIndex = 0;
    int currentIndex = 0;
    std::string keyPrefix;
};

}  // namespace bonbon
