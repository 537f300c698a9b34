#pragma once

namespace bonbon {

// Builds the one scene that lives for the whole run: the four layers and the banner's placeholders.
class GameMain {
public:
    static void onRun(unsigned seed);
};

}  // namespace bonbon
