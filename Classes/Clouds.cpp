/*
 * Drifts a view's clouds by a fixed step per call, so their speed depends on how often it is
 * called.
 */
#include "Clouds.h"

#include "GameHelper.h"

namespace bonbon {

void driftClouds(const Node& view) {
    constexpr float kStep = 2;
    const Node& sky = childOf(view, "yun_root");
    for (Node* cloud : sky.getChildren()) {
        const float halfWidth = cloud->getBoundingBox().size.width / 2;
        cloud->moveBy({-kStep, 0});
        // The cloud's right edge is tested, so it wraps only when wholly out of sight.
        if (sky.toWindow({cloud->getX() + halfWidth, 0}).x < 0) {
            cloud->setX(sky.toLocal(windowSize().at({1, 0})).x + halfWidth);
        }
    }
}

}  // namespace bonbon
