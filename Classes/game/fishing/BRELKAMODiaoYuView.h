#pragma once

#include <string>

#include "DropView.h"

namespace bonbon {

class BRELKAMOFishNode;

// The fishing level. The player hands the girl her rod, and each tap then casts the line. Fifteen swimmers in the
// bucket win; a dangerous one pulls her into the water.
class BRELKAMODiaoYuView : public DropView {
public:
    static BRELKAMODiaoYuView& create() { return make<BRELKAMODiaoYuView>(); }

    void callback(const std::string& word) override;
    // A new swimmer of that number, anywhere in the water.
    void add_fish(int number);
    // Starts the line's endless sway.
    void yuxian_dong();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void onRun() override;
    void update(float seconds) override;

    void offerRod();
    bool pickUpRod(const Touch& touch);
    void handOverRod();

    void cast(Vec2 point);
    BRELKAMOFishNode* swimmerAt(Vec2 point) const;
    void throwLine(Vec2 target);
    void hook(BRELKAMOFishNode* swimmer);
    void tossIntoBucket();
    void land();
    void checkFall();

    int caught = 0;
    int goal = 15;
    int hookedTag = 0;  // of the swimmer that the last cast took
    bool touchEnabled = false;
    bool castMode = false;
};

}  // namespace bonbon
