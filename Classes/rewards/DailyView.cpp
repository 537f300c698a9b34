/*
 * Draws the reward board from DailyManager's records and closes on its button.
 */
#include "rewards/DailyView.h"

#include "rewards/DailyManager.h"

namespace bonbon {

void DailyView::onRun() {
    addGrayLayer();
    loadUI("daily/daily.csb");
    initFlag();
}

void DailyView::initFlag() {
    // The last opened record counts as today. With days 1 to 3 opened, tile 3 is marked, flags 1
    // to 3 show, and flag 3 pops in after half a second. With none opened, 0 matches no tile.
    int today = 0;
    for (const DAILY_TYPE& reward : dailyRewards().getDays()) {
        if (reward.opened) today = reward.day;
    }

    const Node& board = child("daily");
    for (const DAILY_TYPE& reward : dailyRewards().getDays()) {
        const Node& tile = childOf(board, "daily", reward.day);
        childOf(tile, "day").setVisible(reward.day != today);
        childOf(tile, "today").setVisible(reward.day == today);

        Node& flag = childOf(board, "flag", reward.day);
        flag.setVisible(reward.opened);
        if (reward.day != today) continue;
        flag.setScale(0);
        flag.setOpacity(0);
        flag.run(sequence(delay(0.5f), spawn(scaleTo(0.3f, 1), fadeIn(0.3f))));
    }
}

bool DailyView::onTouchBegan(const Touch& touch) {
    pressFirstHit(touch, {&child("close")});
    return true;
}

void DailyView::onTouchEnded(const Touch&) {
    if (isClickNode("close")) removeFromParent();
}

}  // namespace bonbon
