#pragma once

#include <functional>

#include "BaseView.h"

// How the app wall, the exit dialog and the suggested-apps panel come and go. They are children of the running scene,
// where they find one another by name.
namespace bonbon::popups {

inline constexpr const char* kWall = "app_view";
inline constexpr const char* kExitDialog = "tuichu_view";
inline constexpr const char* kSuggestions = "cai_view";

enum class Side { Left = -1, Right = 1 };

void slideIn(Node& popup);
// `done` is called just before the popup goes.
Action slideOut(
    Side side, std::function<void()> done = [] {});

// Takes the name and the banner's room.
void enter(Node& popup, const char* name);
// Gives both up; the last popup to leave asks for the banner again.
void leave(Node& popup);

// The back key closes an open wall, and otherwise brings up the exit dialog.
void onBackKey();

}  // namespace bonbon::popups
