/*
 * Builds armatures from loaded skeletons and atlases, then animates and draws them. The factory
 * must have loaded the files before build, which grows the bones first and then dresses them with
 * displays that point at those bones. Playing an animation only moves bone nodes; draw reads their
 * transforms afresh and places each picture by them. Bones, tracks and slots all refer to each
 * other by index in the armature's data.
 */
#include "skeleton/Skeleton.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "graphics/DrawList.h"
#include "graphics/Texture.h"
#include "io/ParsedFiles.h"
#include "skeleton/SkeletonData.h"

namespace engine {
namespace {

// A tag of its own lets play replace the last animation without stopping other actions on the
// armature.
constexpr int kAnimationTag = -2;

}  // namespace

void Armature::growBones(std::shared_ptr<const ArmatureData> from) {
    data = std::move(from);
    for (const ArmatureData::Bone& plan : data->bones) {
        // A parent stands earlier in the list, so its node has already been made. Pushing in list
        // order keeps `bones` matched to `data->bones`.
        Node& bone = (plan.parent ? *bones[*plan.parent] : *this).add<Node>();
        bone.setName(plan.name);
        plan.pose.applyTo(bone);
        bones.push_back(hold(bone));
    }
}

void Armature::play(const std::string& animation, int playTimes) {
    if (!data) return;
    const auto found = data->animations.find(animation);
    if (found == data->animations.end()) return logProblem("no skeletal animation \"{}\"", animation);

    const ArmatureData::Animation& chosen = found->second;
    // `chosen` is held by reference inside the running action. It stays valid because the armature
    // shares ownership of `data`. A progress of 0.5 in an animation of length 2 shows the moment
    // 1.
    const auto showMoment = [this, &chosen](Node&, float progress) {
        for (const auto& [bone, tracks] : chosen.tracks) {
            for (const Track& track : tracks) track.applyTo(*bones[bone], progress * chosen.length);
        }
    };
    // Tracks move only the bones they name, so without this the others would keep the pose that
    // the last animation left.
    for (std::size_t i = 0; i < bones.size(); ++i) data->bones[i].pose.applyTo(*bones[i]);
    showMoment(*this, 0);

    // A negative count takes the animation's own; 0 from either source means forever.
    const int times = playTimes < 0 ? chosen.plays : playTimes;
    const Action once = tween(chosen.length, showMoment);
    stopActionsByTag(kAnimationTag);
    run(times == kForever ? repeatForever(once) : repeat(times, once), kAnimationTag);
}

// Slots have an order of their own, so they are drawn here and not by their bones.
void Armature::draw(DrawList& list, const DrawState& state) {
    for (const Display& display : displays) {
        DrawState own;
        // Each parent's transform goes on the left, so it applies after the bone's own. The walk
        // stops below the armature, whose transform and alpha are already in `state`. One hidden
        // bone makes the product 0 and hides what hangs from it.
        for (const Node* bone = display.bone.get(); bone && bone != this; bone = bone->getParent()) {
            own.toWindow = bone->getTransformToParent() * own.toWindow;
            own.alpha *= bone->isVisible() ? static_cast<float>(bone->getOpacity()) / kOpaque : 0;
        }
        if (own.alpha == 0) continue;
        list.addQuad(*display.texture, state.toWindow * own.toWindow, display.box,
                     premultiply(display.bone->getColour(), state.alpha * own.alpha), display.part);
    }
}

void ArmatureFactory::loadSkeleton(const std::string& file) {
    const auto skeleton = parsedFile(file, SkeletonData::read);
    // The pointer aims at one armature but shares ownership of the whole skeleton, which keeps it
    // alive. A name loaded again replaces the earlier entry.
    for (const auto& [name, armature] : skeleton->armatures) armatures[name] = {skeleton, &armature};
    metBadFile |= skeleton->armatures.empty();
}

void ArmatureFactory::loadAtlas(const std::string& file) {
    const auto atlas = parsedFile(file, AtlasData::read);
    for (const auto& image : atlas->images) atlases[image.first] = atlas;
    metBadFile |= atlas->picture.empty();
}

Armature& ArmatureFactory::build(const std::string& name) {
    auto& armature = make<Armature>();
    if (const auto found = armatures.find(name); found != armatures.end()) {
        armature.growBones(found->second);
        dress(armature);
    } else if (!metBadFile) {
        logProblem("no armature \"{}\"", name);
    }
    return armature;
}

void ArmatureFactory::dress(Armature& armature) const {
    for (const ArmatureData::Slot& slot : armature.data->slots) {
        const auto atlas = atlases.find(slot.image);
        if (atlas == atlases.end()) {
            if (!metBadFile) logProblem("no atlas has the image \"{}\"", slot.image);
            continue;
        }
        const auto texture = Texture::load(atlas->second->picture);
        const Size whole = texture->getSize();
        // An empty texture would make the fractions below divide by zero.
        if (whole.isEmpty()) return;
        const auto [corner, size] = atlas->second->images.at(slot.image);
        // The part is in fractions of the picture: an image of 64 by 32 at (64, 0) in a 256 by 256
        // picture gives corner (0.25, 0) and size (0.25, 0.125).
        armature.displays.push_back({.bone = *armature.bones[slot.bone],
                                     .texture = texture,
                                     .box = {slot.offset - size.centre(), size},
                                     .part = {{corner.x / whole.width, corner.y / whole.height},
                                              {size.width / whole.width, size.height / whole.height}}});
    }
}

}  // namespace engine
