#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Game.h"
#include "core/Singleton.h"
#include "input/Touch.h"
#include "kit/Brushes.h"

namespace bonbon {

// Bites round holes into a sprite's picture. Sprites of one file share the bites, which last until they are cleared.
class EatManager : public Singleton<EatManager> {
public:
    // The radius is in the sprite's points.
    void onClick(const Touch& touch, int radius, Sprite* target);
    // Makes the picture whole again; a sprite shows that at its next bite.
    void clearDrawImage(const std::string& path);

    // Loaded once, and then kept at the same address.
    Image& getInitImageIcon(const std::string& path) { return cachedImage(initImageIcons, path); }
    // Both choose the picture to bite.
    void addEatImage(const std::string& path) { image = &getInitImageIcon(path); }
    void addEatSprtie(Sprite* target);
    // Clears one of its pixels, counted as in Brushes.h.
    void onChangeRGB(int x, int y);

private:
    // A bitten sprite shows a picture made in memory, and no longer knows its file.
    struct Origin {
        Handle<Sprite> sprite;
        std::string path;
    };

    Image* image = nullptr;
    Handle<Sprite> sprite;
    std::deque<DrawImageIcon> initImageIcons;
    std::vector<Origin> origins;
};

}  // namespace bonbon
