/*
 * Opens the next closed reward when the day of the month differs from the stored stamp.
 */
#include "rewards/DailyManager.h"

#include <algorithm>
#include <ctime>

#include "LocalManager.h"

namespace bonbon {
namespace {

int dayOfMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

}  // namespace

void DailyManager::openDaily(int day) {
    DAILY_TYPE* reward = findRecord(days, day);
    if (!reward) return;
    reward->opened = true;
    // Always, because the day stamp has changed with it.
    savedState().writeLocal_Daily();
}

bool DailyManager::openDailyView() {
    const int today = dayOfMonth();
    if (dailyTime == today) return false;

    // Emptying a full board first guarantees that the search below finds a closed day.
    if (std::ranges::all_of(days, &DAILY_TYPE::opened)) initDaily();
    const int next = dailyTime == 0 ? 1 : std::ranges::find(days, false, &DAILY_TYPE::opened)->day;
    // Must precede openDaily, which does the saving.
    dailyTime = today;
    openDaily(next);
    return true;
}

}  // namespace bonbon
