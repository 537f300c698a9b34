/*
 * Turns scene plans into live nodes and plays their timelines. build() makes the nodes in the
 * order of the plan, hangs each under its parent and, if the scene has tracks, records handles to
 * them under the root. The action from timeline() looks that record up by the root it runs on and
 * applies the tracks of plan entry i to handle i, which is why tree and timeline must come from
 * the same file. Label words are fetched while the nodes are made, so a text source has to be set
 * before loading.
 */
#include "layout/SceneFile.h"

#include <cmath>
#include <map>

#include "actions/Actions.h"
#include "core/Log.h"
#include "core/Singleton.h"
#include "io/Files.h"
#include "io/ParsedFiles.h"
#include "layout/ScenePlan.h"
#include "particles/ParticleSystem.h"
#include "scene/Sprite.h"
#include "ui/BitmapLabel.h"
#include "ui/LoadingBar.h"
#include "ui/Panel.h"

namespace engine {
namespace {

// The weak keys do not keep a tree alive. owner_less orders them by ownership, so a key holds its
// place in the map after its root is gone.
struct Loader : Singleton<Loader> {
    std::function<std::string(const std::string&)> textSource;
    // The nodes of each animated tree in its file's order, by root. A timeline finds them here, however the game has
    // since renamed, reordered or removed them.
    std::map<std::weak_ptr<Node>, std::vector<Handle<Node>>, std::owner_less<>> animatedTrees;
};

// Without content the result is the default plan with its one node, so build() still finds a root.
ScenePlan readPlan(const std::string& file) {
    const auto content = readResource(file);
    return content ? ScenePlan::parse(*content) : ScenePlan{};
}

// The id wins over the literal text, but only when a source is set.
std::string wordsOf(const NodePlan& plan) {
    const auto& source = Loader::getInstance().textSource;
    return source && !plan.textId.empty() ? source(plan.textId) : plan.text;
}

template <class T>
T& makePictured(const std::string& file) {
    return file.empty() ? make<T>() : make<T>(file);
}

Node& makeOfType(const NodePlan& plan) {
    switch (plan.type) {
        case NodePlan::Type::Sprite: return makePictured<Sprite>(plan.file);
        case NodePlan::Type::Label: return make<Label>(wordsOf(plan), plan.style);
        case NodePlan::Type::BitmapLabel: return make<BitmapLabel>(wordsOf(plan), plan.file);
        case NodePlan::Type::Bar: {
            auto& bar = makePictured<LoadingBar>(plan.file);
            bar.setPercent(plan.percent);
            return bar;
        }
        case NodePlan::Type::Panel: return make<Panel>();
        case NodePlan::Type::Particles: return make<ParticleSystem>(plan.file);
        case NodePlan::Type::Node: break;
    }
    return make<Node>();
}

void showMoment(const ScenePlan& scene, const std::vector<Handle<Node>>& nodes, float seconds) {
    // The shorter length bounds the loop, so a plan and a tree of different sizes do not run past
    // either list.
    for (std::size_t i = 0; i < std::min(nodes.size(), scene.nodes.size()); ++i) {
        if (!nodes[i]) continue;
        for (const Track& track : scene.nodes[i].tracks) track.applyTo(*nodes[i], seconds);
    }
}

Node& build(const ScenePlan& scene) {
    std::vector<Handle<Node>> nodes;
    bool animated = false;
    for (const NodePlan& plan : scene.nodes) {
        Node& node = makeOfType(plan);
        node.setName(plan.name);
        node.setTag(plan.tag);
        node.setZ(plan.z);
        node.setAnchor(plan.anchor);
        if (plan.size) node.setContentSize(*plan.size);
        plan.pose.applyTo(node);
        // Parents precede their children in the plan, so the parent's handle is already here. The
        // first node is the root, and its parent index is ignored.
        if (!nodes.empty()) nodes[plan.parent]->addChild(node);
        nodes.emplace_back(node);
        animated |= !plan.tracks.empty();
    }

    Node& root = *nodes.front();
    if (animated) {
        // The tree is drawn once before its timeline first moves.
        showMoment(scene, nodes, 0);
        auto& trees = Loader::getInstance().animatedTrees;
        // Records of destroyed trees are dropped here, when the next animated tree is built.
        std::erase_if(trees, [](const auto& tree) { return tree.first.expired(); });
        trees.emplace(root.weak_from_this(), std::move(nodes));
    }
    return root;
}

}  // namespace

Node& loadScene(const std::string& file) {
    return build(*parsedFile(file, readPlan));
}

// Calls the parser directly, not through parsedFile, so a FormatError is caught here. The result
// is a reference and cannot be null, hence the empty node.
Node& loadSceneFromMemory(std::string_view content) {
    try {
        return build(ScenePlan::parse(content));
    } catch (const FormatError& error) {
        logBadFile("(a scene in memory)", error.what());
        return make<Node>();
    }
}

void setTextSource(std::function<std::string(const std::string& id)> source) {
    Loader::getInstance().textSource = std::move(source);
}

Action timeline(const std::string& file, const TimelineOptions& options) {
    const auto scene = parsedFile(file, readPlan);
    const auto found = scene->animations.find(options.animation);
    if (found == scene->animations.end()) {
        // A file that could not be read has no animations at all, and has been logged already.
        if (!scene->animations.empty()) logBadFile(file, fmt::format("no animation \"{}\"", options.animation));
        return delay(0);
    }
    // A speed of 0 would divide by zero below. Backward play comes from a stretch whose end lies
    // before its start, not from a negative speed.
    if (options.speed <= 0) return delay(0);

    const ScenePlan::Stretch stretch = found->second;
    // A stretch from 2 to 5 at speed 2 lasts 1.5 seconds, and halfway through it shows the moment
    // 3.5. From 5 to 2 it lasts as long and runs down.
    const float seconds = std::abs(stretch.to - stretch.from) / options.speed;
    // The capture shares ownership of the plan, so the action can outlive the caller's copy. On a
    // root that has no record it changes nothing.
    const Action once = tween(seconds, [scene, stretch](Node& root, float progress) {
        const auto& trees = Loader::getInstance().animatedTrees;
        if (const auto tree = trees.find(root.weak_from_this()); tree != trees.end()) {
            showMoment(*scene, tree->second, std::lerp(stretch.from, stretch.to, progress));
        }
    });
    // A stretch of no length would end as soon as it began, so it is not repeated.
    return options.loop && seconds > 0 ? repeatForever(once) : once;
}

}  // namespace engine
