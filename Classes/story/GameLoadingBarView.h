#pragma once

#include <string>

#include "BaseView.h"

namespace bonbon {

// An upright progress bar in the bottom right corner, with a decoration that climbs as it fills. At the end of its
// count it tells its owner "loading_full" or "loading_null" and leaves.
class GameLoadingBarView : public BaseView {
public:
    enum class CountMode { Up, Down };

    // 0 is no decoration, 1 a star and 2 a fish.
    void setZhuangShiTextureWithTag(int style);
    void setTotalCount(int count) { totalCount = count; }
    void addCount(int delta);
    void removeLoadingBar();

    CountMode countMode = CountMode::Up;

protected:
    struct Layout {
        std::string file;
        ALIGNTYPE align = ALIGNTYPE::None;
        Vec2 wayOut;
        bool decorationClimbs = false;
    };

    void build(Layout chosen);
    void showDecoration(int style);

private:
    void onRun() override;

    Layout layout;
    int totalCount = 0;
    int currentCount = 0;
};

// The same lying at the top centre, with a decoration that stays at its left end.
class GameLoadingBarTCView : public GameLoadingBarView {
public:
    // 1 is a star, 2 a fish and 3 a sweet.
    void setZhuangShiTextureWithTag(int style);

private:
    void onRun() override;
};

}  // namespace bonbon
