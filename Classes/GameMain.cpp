/*
 * Prepares the random seed, the search folders and the text source, starts an empty scene, reads
 * the saved state, and only then adds the layers and the hidden banner placeholders. Texts go
 * through textOf at each request, so a later change of language reaches them too.
 */
#include "GameMain.h"

#include "ButtonLayer.h"
#include "LanguageManager.h"
#include "Layers.h"
#include "LocalManager.h"
#include "core/Random.h"
#include "io/Files.h"
#include "layout/SceneFile.h"
#include "services/SDKManager.h"

namespace bonbon {
namespace {

Sprite& addPlaceholder(Node& scene, const char* name, const char* picture, Vec2 anchor, float y) {
    Sprite& sprite = scene.add<Sprite>(picture);
    sprite.setName(name);
    sprite.setAnchor(anchor);
    sprite.setPosition({windowCentre().x, y});
    sprite.setVisible(false);
    return sprite;
}

void addBannerPlaceholders(Node& scene) {
    constexpr float kStripPictureSide = 10;
    const auto height = static_cast<float>(sdk().getBannerHeight());
    // The scale is the wanted size over the picture's side: a banner 50 high gives 50 / 10 = 5.
    // The strip grows up from the bottom edge, and the mark hangs from the strip's top.
    addPlaceholder(scene, SDKManager::kBannerStrip, "hei.png", {0.5f, 0}, 0)
        .setScale(windowSize().width / kStripPictureSide, height / kStripPictureSide);
    addPlaceholder(scene, SDKManager::kBannerMark, "ads.png", {0.5f, 1}, height);
}

}  // namespace

void GameMain::onRun(unsigned seed) {
    seedRandom(seed);
    for (const char* folder : {"common", "sound", "particle"}) addSearchPath(folder);
    setTextSource([](const std::string& id) { return textOf(id); });

    Node& scene = make<Node>();
    scene.setContentSize(windowSize());
    director().runScene(scene);
    savedState().readLocal();

    scene.addChild(mainLayer());
    scene.addChild(buttonLayer());
    scene.addChild(uiLayer());
    scene.addChild(effectLayer());
    addBannerPlaceholders(scene);
}

}  // namespace bonbon
