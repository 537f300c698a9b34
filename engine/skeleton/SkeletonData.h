#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layout/Track.h"

namespace engine {

// One armature as a skeleton file describes it. Bones are named by their place in the list.
struct ArmatureData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  // always earlier in the list
        Pose pose;
    };

    // An atlas image that a bone carries, centred on `offset`.
    struct Slot {
        std::size_t bone = 0;
        std::string image;
        Vec2 offset;
    };

    struct Animation {
        float length = 0;
        int plays = 0;
        std::map<std::size_t, std::vector<Track>> tracks;  // by bone
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;  // in drawing order
    std::map<std::string, Animation> animations;
};

// A parsed skeleton file.
struct SkeletonData {
    std::map<std::string, ArmatureData> armatures;

    // Throws FormatError.
    static SkeletonData read(const std::string& file);
};

// A parsed atlas file.
struct AtlasData {
    std::string picture;
    std::map<std::string, Rect> images;  // in points, from the picture's top left corner

    // Throws FormatError.
    static AtlasData read(const std::string& file);
};

}  // namespace engine
