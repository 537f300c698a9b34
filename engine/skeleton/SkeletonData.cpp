/*
 * Turns skeleton and atlas files from JSON into plain structures, replacing the names of bones by
 * their index in the list. The bones of an armature are read first, because slots and animations
 * look them up. A file without content gives an empty structure, while content that breaks the
 * rules throws, so callers can take an empty result for a file that could not be read.
 */
#include "skeleton/SkeletonData.h"

#include "io/Files.h"
#include "io/JsonField.h"

namespace engine {
namespace {

// Bones become a tree of nodes, which must not be as deep as a file likes.
constexpr std::size_t kMostBones = 256;

// Gives the first match, so where two bones share a name the later one cannot be referred to.
std::size_t findBone(const ArmatureData& armature, const std::string& name) {
    const auto found = std::ranges::find(armature.bones, name, &ArmatureData::Bone::name);
    if (found == armature.bones.end()) throw FormatError("no bone \"" + name + '"');
    return static_cast<std::size_t>(found - armature.bones.begin());
}

ArmatureData::Animation readAnimation(const JsonField& field, const ArmatureData& armature) {
    ArmatureData::Animation animation{.length = field["length"].number(), .plays = field["plays"].whole(0)};
    // Length must be positive, but a play count of 0 passes: Armature::play repeats such an
    // animation forever.
    if (animation.length <= 0 || animation.plays < 0) field.reject("an animation that takes time");
    for (const JsonField& bone : field["bones"].members()) {
        animation.tracks[findBone(armature, bone.getName())] = Track::readAll(bone);
    }
    return animation;
}

ArmatureData readArmature(const JsonField& field) {
    ArmatureData armature;
    for (const JsonField& bone : field["bones"].items()) {
        // Checked before adding, so 256 bones are accepted and the next one throws.
        if (armature.bones.size() == kMostBones) throw FormatError("too many bones");
        std::optional<std::size_t> parent;
        // Looked up before this bone joins the list, so a parent must come earlier. That rules out
        // cycles and a bone that is its own parent, and lets growBones work in a single pass.
        if (bone["parent"].exists()) parent = findBone(armature, bone["parent"].text());
        armature.bones.push_back({bone["name"].text(), parent, Pose::read(bone)});
    }
    for (const JsonField& slot : field["slots"].items()) {
        armature.slots.push_back(
            {findBone(armature, slot["bone"].text()), slot["image"].text(), slot["offset"].point(Vec2{})});
    }
    for (const JsonField& animation : field["animations"].members()) {
        armature.animations[animation.getName()] = readAnimation(animation, armature);
    }
    return armature;
}

SkeletonData readSkeleton(const JsonField& top) {
    SkeletonData skeleton;
    for (const JsonField& field : top["armatures"].members()) skeleton.armatures[field.getName()] = readArmature(field);
    // ArmatureFactory::loadSkeleton takes an empty result for a bad file, so a readable one must
    // not give it.
    if (skeleton.armatures.empty()) throw FormatError("no armatures");
    return skeleton;
}

AtlasData readAtlas(const JsonField& top) {
    AtlasData atlas{.picture = top["picture"].text()};
    for (const JsonField& image : top["images"].members()) {
        const auto box = image.tuple(4);
        // The four numbers are left, top, width and height.
        atlas.images[image.getName()] = {{box[0].number(), box[1].number()}, {box[2].number(), box[3].number()}};
    }
    return atlas;
}

}  // namespace

SkeletonData SkeletonData::read(const std::string& file) {
    const auto content = readResource(file);
    return content ? readJson(*content, readSkeleton) : SkeletonData{};
}

AtlasData AtlasData::read(const std::string& file) {
    const auto content = readResource(file);
    return content ? readJson(*content, readAtlas) : AtlasData{};
}

}  // namespace engine
