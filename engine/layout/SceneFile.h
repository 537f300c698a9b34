#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "actions/Action.h"

// Scene files describe a tree of nodes and its timeline; docs/scene-files.md has the format.
namespace engine {

class Node;

// A file that cannot be read is logged and gives an empty node.
Node& loadScene(const std::string& file);
Node& loadSceneFromMemory(std::string_view content);

// Where labels that name a text id get their words.
void setTextSource(std::function<std::string(const std::string& id)> source);

struct TimelineOptions {
    std::string animation = {};  // a named stretch, or the whole timeline
    bool loop = false;
    float speed = 1;
};

// The file's timeline, to be run on the root of a tree that was loaded from the same file.
Action timeline(const std::string& file, const TimelineOptions& options = {});

}  // namespace engine
