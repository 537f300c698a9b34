#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/Track.h"
#include "ui/Label.h"

namespace engine {

// One node as a scene file describes it.
struct NodePlan {
    enum class Type { Node, Sprite, Label, BitmapLabel, Bar, Panel, Particles };

    Type type = Type::Node;
    std::size_t parent = 0;  // its place in the scene's list; the root has none
    std::string name;
    int tag = kNoTag;
    int z = 0;
    Pose pose;
    Vec2 anchor;
    std::optional<Size> size;
    std::string file;  // its picture, font or particle definition
    std::string text;
    std::string textId;
    TextStyle style;
    float percent = 100;
    std::vector<Track> tracks;
};

// A parsed scene file. By default it is one empty node.
struct ScenePlan {
    struct Stretch {
        float from = 0;
        float to = 0;
    };

    std::vector<NodePlan> nodes{1};             // the root first, and every parent before its children
    std::map<std::string, Stretch> animations;  // the whole timeline has the empty name

    // Throws FormatError.
    static ScenePlan parse(std::string_view content);
};

}  // namespace engine
