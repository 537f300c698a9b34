#pragma once

#include "BaseView.h"
#include "game/volcano/CandyBoard.h"

namespace bonbon {

// One candy on the volcano's board.
class BRELKAMOHuoShanNode : public Node {
public:
    static constexpr Size kCellSize{111, 113};

    int getType() const { return type; }
    void setType(int value);

    // It waits, shakes and spins away, and a snowflake flies from it to the crater.
    void remove();
    bool isLeaving() const { return leaving; }

    bool getIsClicked(const Touch& touch) const;

    // Where it is, or is on its way to.
    Cell cell;

private:
    void init() override;
    Sprite& picture() const { return childOf<Sprite>(*this, "shuiguo"); }
    void sendSnowflake() const;

    int type = CandyBoard::kEmpty;
    bool leaving = false;
};

}  // namespace bonbon
