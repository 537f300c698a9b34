#pragma once

#include <string>

#include "DropView.h"

namespace bonbon {

// The opening comic. Two panels turn in, each followed by a speech box; the story's first line comes between the second
// panel and its box.
class BRELKAMOGuoChangView : public DropView {
public:
    void callback(const std::string& word) override;
    void showDialog(int number);

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void onDialogClosed(int number);
};

}  // namespace bonbon
