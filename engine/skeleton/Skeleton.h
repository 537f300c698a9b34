#pragma once

#include <string>

#include "core/Singleton.h"
#include "scene/Node.h"

namespace engine {

// Pictures on a tree of bones, which animations move.
class Armature : public Node {
public:
    static constexpr int kAsItsDataSays = -1;
    static constexpr int kForever = 0;

    void play(const std::string& animation, int playTimes);
};

// Keeps the skeletons and picture atlases that were loaded, and builds armatures from them.
class ArmatureFactory : public Singleton<ArmatureFactory> {
public:
    void loadSkeleton(const std::string& file);
    void loadAtlas(const std::string& file);

    // An unknown name is logged and gives an empty armature.
    Armature& build(const std::string& name);
};

}  // namespace engine
