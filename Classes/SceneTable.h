#pragma once

#include "ScreenManager.h"

namespace bonbon {

// The view of a scene, or null for a number that names none. Nothing else knows the levels' classes.
Node* buildScreen(CURRENTSCENE scene);

}  // namespace bonbon
