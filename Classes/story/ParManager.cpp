/*
 * Places particle emitters and plays the sounds that go with them. Effects made through addAt()
 * stand on the effect layer in window coordinates, so they do not follow a node that moves
 * afterwards. addNodeParticle() and runRound() add a child to a node instead, which moves with it.
 * The manager keeps no fields: hints that must be removed later are found again by their names on
 * the effect layer.
 */
#include "story/ParManager.h"

#include <fmt/core.h>

#include "Layers.h"
#include "ScreenManager.h"
#include "SoundManager.h"
#include "core/Random.h"

namespace bonbon {
namespace {

constexpr const char* kGuide = "particle_guide";
constexpr const char* kChangeSound = "huanzhuang.mp3";

ParticleSystem& addAt(const std::string& file, Vec2 windowPoint, float scale) {
    ParticleSystem& emitter = effectLayer().add<ParticleSystem>(file);
    emitter.setPosition(windowPoint);
    emitter.setScale(scale);
    return emitter;
}

// One on each side of the node's position; the offset is in fractions of its size.
void addPair(const std::string& file, const Node& node, Vec2 offset, float scale) {
    // The points are worked out in the parent's space, so a node without a parent gets neither
    // sparkles nor sound.
    if (!node.getParent()) return;
    for (const float side : {-1.0f, 1.0f}) {
        // The node's own scale is not counted. A content size of 200 by 100 with the offset {0.25,
        // -0.11} puts the points 50 to the left and right of the position and 11 below it.
        const Vec2 point = node.getPosition() + node.getContentSize().at({side * offset.x, offset.y});
        addAt(file, node.getParent()->toWindow(point), scale);
    }
    sounds().playEffect(kChangeSound);
}

std::string dressSparkle(int number) {
    return fmt::format("particle/huanzhuang/particle_huanzhuang{}.plist", number);
}

// Zigzags up the dress from one of its lower corners.
void climbDress(const Node& dress, bool fromLeft) {
    constexpr int kRungs = 7;
    const auto pointAt = [&](float x, float y) { return dress.toWindow(dress.getContentSize().at({x, y})); };

    std::vector<Vec2> path;
    for (int rung = 1; rung < kRungs; ++rung) {
        // Odd rungs lie on the side away from the starting corner. From the left, rung 1 is at 6/7
        // of the width and 1/7 of the height, and rung 2 at 1/7 and 2/7. From the right the sides
        // swap, so twin climbs cross each other.
        const bool right = (rung % 2 == 1) == fromLeft;
        path.push_back(pointAt((right ? kRungs - 1.0f : 1.0f) / kRungs, static_cast<float>(rung) / kRungs));
    }
    addAt(dressSparkle(3), pointAt(fromLeft ? 0 : 1, 0), 1).run(splineThrough(2, std::move(path), 0));
}

void runRound(Node& parent, const Rect& box) {
    ParticleSystem& sparkle = parent.add<ParticleSystem>("particle/huanrao/particle_huanrao.plist");
    sparkle.setName("huanrao_par");
    sparkle.setPosition(box.origin);
    const Vec2 along = box.size.at({1, 0});
    const Vec2 up = box.size.at({0, 1});
    // The four moves add up to nothing, so a lap of 4 s ends at the box's origin and repeating it
    // does not drift.
    sparkle.run(repeatForever(moveBy(1, along), moveBy(1, up), moveBy(1, -along), moveBy(1, -up)));
}

// Nodes that share a name can still have rings of their own if their tags differ. The result is a
// separate list, so removeEffTiShi() can take rings off the layer while looping over it.
std::vector<Node*> ringsOf(const Node& node) {
    std::vector<Node*> rings = childrenNamed(effectLayer(), node.getName());
    std::erase_if(rings, [&](const Node* ring) { return ring->getTag() != node.getTag(); });
    return rings;
}

}  // namespace

ParticleSystem& ParManager::addParticle(const std::string& file, Vec2 windowPoint) {
    return addAt(file, windowPoint, smallScale());
}

ParticleSystem& ParManager::addParticle(const std::string& file, const Node& node) {
    return addParticle(file, node.getWindowPosition());
}

ParticleSystem& ParManager::addNodeParticle(const std::string& file, Node& parent, Vec2 fraction) {
    ParticleSystem& emitter = parent.add<ParticleSystem>(file);
    emitter.setPosition(parent.getContentSize().at(fraction));
    return emitter;
}

ParticleSystem& ParManager::addPassingParticle(const std::string& file, Node& parent, float seconds) {
    ParticleSystem& emitter = addNodeParticle(file, parent);
    emitter.finishAt(seconds);
    return emitter;
}

void ParManager::addChuXianParticle(const Node& node) {
    addParticle("particle/chuxian/xiaoxing.plist", node);
    sounds().playEffect("chuxian.mp3");
}

void ParManager::addWanChengXiaoParticle(const Node& node, bool withSound) {
    addParticle("wancheng/xiaochenggong.plist", node);
    if (withSound) sounds().playEffect("xiaochenggong.mp3");
}

void ParManager::addTongGuanPar(bool withSound) {
    const CURRENTSCENE scene = screens().getCurrentScene();
    const bool early = scene == CURRENTSCENE::Cooking || scene == CURRENTSCENE::Fishing;
    addParticle(early ? "wancheng/tongguan1.plist" : "wancheng/tongguan2.plist", windowCentre());

    const char* cannon = "wancheng/tongguan3.plist";
    addAt(cannon, {0, 0}, 1.5f * smallScale()).setRotation(45);
    addAt(cannon, windowSize().at({1, 0}), 1.5f * smallScale()).setRotation(-45);
    if (withSound) sounds().playEffect("tongguan.mp3");
}

void ParManager::addGuideTiShi(const Node& node, float factor) {
    removeGuideTiShi();
    addAt("particle/particle_guide.plist", node.getWindowPosition(), smallScale() * factor).setName(kGuide);
}

void ParManager::removeGuideTiShi() {
    effectLayer().removeChildByName(kGuide);
}

void ParManager::addEffTiShi(const Node& node, float factor) {
    if (!ringsOf(node).empty()) return;
    ParticleSystem& ring = addAt("particle/particle_q.plist", node.getWindowPosition(), smallScale() * factor);
    // removeEffTiShi() searches for these two values, so the node must keep its name and tag while
    // the ring is up.
    ring.setName(node.getName());
    ring.setTag(node.getTag());
}

void ParManager::removeEffTiShi(const Node& node) {
    for (Node* ring : ringsOf(node)) ring->removeFromParent();
}

void ParManager::addHuanRaoParticle(Node& node) {
    // The box is unscaled and starts at the node's own origin, because a child is drawn with its
    // parent's scale.
    runRound(node, {{}, node.getContentSize()});
}

void ParManager::addHuanRaoParticle2(Node& node) {
    // In the parent's space the node's scale has to be multiplied in. A node of 100 by 60 at scale
    // 2 and position (300, 200) gives a box of 200 by 120 from (200, 140), which takes the
    // position to be the node's middle.
    const Size size{node.getWidth() * node.getScaleX(), node.getHeight() * node.getScaleY()};
    if (node.getParent()) runRound(*node.getParent(), {node.getPosition() - size.centre(), size});
}

void ParManager::addYanJingPar(const Node& pupils) {
    addPair("huanzhuang/yanjing.plist", pupils, {0.25f, -0.11f}, smallScale() * 0.75f);
}

void ParManager::addErHuanPar(const Node& earrings) {
    addPair("huanzhuang/huanyanjing.plist", earrings, {0.45f, 0}, smallScale());
}

void ParManager::addXiangLianPar(const Node& necklace, float factor) {
    addAt("huanzhuang/xianglian.plist", necklace.getWindowPosition(), smallScale() * factor);
    sounds().playEffect(kChangeSound);
}

void ParManager::addHuanZhuangParticle(const Node& shoes, bool big) {
    addAt(big ? "huanzhuang/huanzhuang.plist" : "huanzhuang/huanxie.plist", shoes.getWindowPosition(),
          big ? 0.5f : smallScale());
    sounds().playEffect(big ? "huanyifu.mp3" : kChangeSound);
}

void ParManager::addHuanZhuangParticle2(const Node& dress, bool twin) {
    if (twin) {
        climbDress(dress, true);
        climbDress(dress, false);
    } else {
        // The added 1 shifts the random number to the file numbers 1 to 3.
        addAt(dressSparkle(randomBelow(3) + 1), dress.getWindowPosition(), 1);
    }
    sounds().playEffect(kChangeSound);
}

}  // namespace bonbon
