#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "scene/Node.h"

namespace engine {

class Texture;
struct ArmatureData;
struct AtlasData;

// Pictures on a tree of bones, which animations move. The bones are its descendants, under their own names.
class Armature : public Node {
public:
    static constexpr int kAsItsDataSays = -1;
    static constexpr int kForever = 0;

    // Starts from the rest pose, in place of whatever was playing.
    void play(const std::string& animation, int playTimes);

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    friend class ArmatureFactory;

    struct Display {
        Handle<Node> bone;
        std::shared_ptr<Texture> texture;
        Rect box;
        Rect part;
    };

    void growBones(std::shared_ptr<const ArmatureData> from);

    std::shared_ptr<const ArmatureData> data;
    std::vector<Held<Node>> bones;
    std::vector<Display> displays;
};

// Keeps the skeletons and picture atlases that were loaded, and builds armatures from them.
class ArmatureFactory : public Singleton<ArmatureFactory> {
public:
    // A file that cannot be read is logged and adds nothing.
    void loadSkeleton(const std::string& file);
    void loadAtlas(const std::string& file);

    // An unknown name is logged and gives an empty armature.
    Armature& build(const std::string& name);

private:
    void dress(Armature& armature) const;

    // By the name of an armature, and of an image.
    std::map<std::string, std::shared_ptr<const ArmatureData>> armatures;
    std::map<std::string, std::shared_ptr<const AtlasData>> atlases;
    // What is then missing is no news: the file has been logged.
    bool metBadFile = false;
};

}  // namespace engine
