#pragma once

#include <vector>

#include "Records.h"
#include "core/Singleton.h"

namespace bonbon {

struct DAILY_TYPE {
    int day = 0;
    bool opened = false;
};

// The board of seven daily rewards. Each day on which the player comes back opens the next, and a full board starts
// again.
class DailyManager : public engine::Singleton<DailyManager> {
public:
    static constexpr int kDayCount = 7;

    DailyManager() { initDaily(); }

    void initDaily() { days = numberedRecords<DAILY_TYPE>(kDayCount); }
    const std::vector<DAILY_TYPE>& getDays() const { return days; }
    void openDaily(int day);
    // Opens the next day unless one was opened today, and answers whether it did.
    bool openDailyView();

    // The day of the month on which a reward was last opened; 0 for never.
    int getDailyTime() const { return dailyTime; }
    void setDailyTime(int dayOfMonth) { dailyTime = dayOfMonth; }

private:
    friend class LocalManager;

    int dailyTime = 0;
    std::vector<DAILY_TYPE> days;
};

inline DailyManager& dailyRewards() {
    return DailyManager::getInstance();
}

}  // namespace bonbon
