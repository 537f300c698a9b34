#pragma once

#include <string>

#include "Game.h"
#include "core/Singleton.h"
#include "particles/ParticleSystem.h"

namespace bonbon {

// Makes particle effects: any definition at any place, and the game's own sparkles with their sounds.
class ParManager : public Singleton<ParManager> {
public:
    // On the effect layer, at the small scale, until the next scene change.
    ParticleSystem& addParticle(const std::string& file, Vec2 windowPoint);
    ParticleSystem& addParticle(const std::string& file, const Node& node);
    // As a child of the node, at these fractions of its size.
    ParticleSystem& addNodeParticle(const std::string& file, Node& parent, Vec2 fraction = kMiddle);
    // The same at its middle, emitting for a while and then going.
    ParticleSystem& addPassingParticle(const std::string& file, Node& parent, float seconds);

    // ---- Praise.

    // Something has appeared.
    void addChuXianParticle(const Node& node);
    // A step is done.
    void addWanChengXiaoParticle(const Node& node, bool withSound);
    void addWanChengParticle(const Node& node, bool withSound) { addWanChengXiaoParticle(node, withSound); }
    // The level is cleared.
    void addTongGuanPar(bool withSound = true);

    // ---- Hints.

    // The one ring that marks where to act.
    void addGuideTiShi(const Node& node, float factor = 1);
    void removeGuideTiShi();
    // A ring for each node, known by the node's name and tag.
    void addEffTiShi(const Node& node, float factor = 1);
    void removeEffTiShi(const Node& node);
    // A sparkle that runs round the node's box, as its child or as its sibling.
    void addHuanRaoParticle(Node& node);
    void addHuanRaoParticle2(Node& node);

    // ---- Make-up and clothes.

    void addYanJingPar(const Node& pupils);
    void addErHuanPar(const Node& earrings);
    void addXiangLianPar(const Node& necklace, float factor);
    void addHuanZhuangParticle(const Node& shoes, bool big);
    void addHuanZhuangParticle2(const Node& dress, bool twin);

    // No backdrop has particles of its own.
    void addBgParticle(int /*backdrop*/) {}
};

inline ParManager& particles() {
    return ParManager::getInstance();
}

}  // namespace bonbon
