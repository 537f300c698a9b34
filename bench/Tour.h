#pragma once

#include <functional>
#include <string_view>

#include "RealGame.h"

namespace bench {

// Plays every screen in turn from a first start, or only those that the benchmark's arguments name. A visit begins
// with the change to its screen, and `afterVisit` is told its name.
void tour(RealGame& game, const std::function<void(std::string_view name)>& afterVisit);

// The nth of the screens that can be changed to, going round and round.
bonbon::CURRENTSCENE nthScreen(int number);
inline constexpr int kScreenCount = 10;

}  // namespace bench
