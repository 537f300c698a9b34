#pragma once

#include "Game.h"
#include "core/Singleton.h"

namespace engine {
class LoadingBar;
}

namespace bonbon {

// An edge of the window.
enum class ENTER_DIRECTOR { Left, Right, Top, Bottom };

// The small animated feedbacks that every screen plays on its own nodes.
class EffectManager : public Singleton<EffectManager> {
public:
    // ---- Popping in and out, and pressing. The scales are the node's at rest.

    void playBySmallToBig(Node& node, float scaleX = 1, float scaleY = 1);
    void playByBigToSmall(Node& node, float scaleX = 1, float scaleY = 1);
    void addToBigUI(Node& node);
    void removeToBigUI(Node& node);
    // The squash of a pressed button; it stops whatever else the node was doing.
    void playToFlatToInit(Node& node, float scaleX = 1, float scaleY = 1);
    static Action squash(float scaleX, float scaleY);

    // ---- Coming and going.

    // A tool flies in from the nearer side and then rocks; it flies out the same way.
    void addToolEffect(Node& node);
    void removeToolEffect(Node& node);
    // Slides in from an edge to where it stands; slides out to an edge, and is then hidden back where it stood.
    void EnterRole(Node& node, ENTER_DIRECTOR side, float seconds);
    void OutRole(Node& node, ENTER_DIRECTOR side, float seconds);

    // ---- Yes and no.

    // A tick mark on the node.
    void addDuiGou(Node& node);
    // The node and its shadow shake their heads.
    void shakeNode(Node& node);
    // A puzzle piece falls into place.
    void addPinTu(Node& node);

    // ---- Loops.

    // Blinks, given the picture of the closed eyes.
    void addZhaYan(Node& closedEyes);
    // Shows a hidden node as a pulsing glow.
    void playShanShuo(Node& node);
    void playShake(Node& node);
    void playJump(Node& node);
    // Wobbles like a ringing telephone.
    void playShouJi(Node& node);

    // ---- Over the whole window.

    // The camera's flash.
    void addPrintScreen();
    // A fade through black, which is complete from 0.5 s to 1.5 s.
    void addZhuanChang();

    // ---- Odds and ends.

    // A twin beside the sprite.
    Sprite& getNewSprite(Sprite& sprite);
    // Where `node` would have to stand to be on `other`.
    Vec2 getNodeVec2(const Node& node, const Node& other);
    void percentTo(LoadingBar& bar, float target, float seconds);
};

inline EffectManager& effects() {
    return EffectManager::getInstance();
}

}  // namespace bonbon
