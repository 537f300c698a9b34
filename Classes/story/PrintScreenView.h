#pragma once

#include "BaseView.h"

namespace bonbon {

// The photo preview. It takes the picture as it is made, and shows it in a frame with buttons to save it and to close.
class PrintScreenView : public BaseView {
public:
    PrintScreenView() : BaseView(TouchPriority::kPhotoPreview) {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void onExit() override;

    std::vector<Node*> getButtons() const { return {&child("close"), &child("email"), &child("photo")}; }
    void addPhoto();
    void arrangeFrame();
    void flyOut();
    void close();
};

}  // namespace bonbon
