#pragma once

#include <span>
#include <string>

#include "Game.h"

namespace bonbon {

// Where in the window a layout is put.
enum class ALIGNTYPE {
    None = 1,
    Centre,
    BottomLeft,
    TopLeft,
    LeftMiddle,
    TopCentre,
    BottomRight,
    TopRight,
    RightMiddle,
    BottomCentre,
};

// How a layout is scaled to the window.
enum class SCALETYPE {
    None = 1,
    Big,      // covers it
    Small,    // fits inside it
    Stretch,  // takes its shape
    Width,    // is as wide
    Height,   // is as high
};

// Loads scene files and fits them to the window.
class ReaderManager {
public:
    static constexpr int kTimelineTag = 1101;

    static Node& getNodeFromStudio(const std::string& file, ALIGNTYPE align = ALIGNTYPE::None,
                                   SCALETYPE scale = SCALETYPE::None, Size design = kLayoutSize);
    static Node& getNodeFromStudio(std::span<const std::byte> data, ALIGNTYPE align, SCALETYPE scale,
                                   Size design = kLayoutSize);

    // With the file's timeline running.
    static Node& getActionNodeFromStudio(const std::string& file, ALIGNTYPE align, SCALETYPE scale, bool loop,
                                         Size design = kLayoutSize);
    static Node& getActionNodeFromStudioWithTimeSpeed(const std::string& file, ALIGNTYPE align, SCALETYPE scale,
                                                      float speed, bool loop, Size design = kLayoutSize);
    // The timeline alone, to be run under kTimelineTag.
    static Action getActionFromStudio(const std::string& file, bool loop);

    // An animation that the caller places itself.
    static Node& playOnce(const std::string& file);
    static Node& playLooping(const std::string& file);

    static void applyScale(Node& root, SCALETYPE scale, Size design = kLayoutSize);
};

}  // namespace bonbon
