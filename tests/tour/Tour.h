#pragma once

#include <filesystem>
#include <string>

#include "support/GameTest.h"

namespace bonbon {

// What tools/tour asks for on the command line.
struct TourOptions {
    Size size{1280, 720};
    int language = 2;
    int banner = 0;
    float pace = 1;
    std::string server;
    std::filesystem::path folder = ".";
};
inline TourOptions tourOptions;

// One chapter of the tour: it plays a part of the game, and pictures are taken along the way.
class Tour : public GameTest {
protected:
    Tour();
    ~Tour() override;

    void visit(CURRENTSCENE scene);
    // Has the sample server's apps arrive, with their icons.
    static void fetchApps();

    // One picture, now.
    void snap(const std::string& subject);
    // The exit dialog, the wall and the stage's suggestions, starting from the title.
    void snapPromotion();
    // From now on a picture every so many seconds of play, up to that many.
    void film(const std::string& subject, float interval, int count = 12);

private:
    void afterStep();

    std::string filmed;
    Ticks interval = 0;
    Ticks nextShot = 0;
    int shotsLeft = 0;
    int shotsTaken = 0;
};

}  // namespace bonbon
