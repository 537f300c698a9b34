#pragma once

#include "BaseView.h"

namespace bonbon {

// The logo screen. It asks for the splash ad, whose end is the only way on to the title.
class LogoView : public BaseView {
private:
    void onRun() override;
    Sprite& addCentred(const std::string& picture, SCALETYPE fit);
};

}  // namespace bonbon
