#pragma once

#include "Game.h"
#include "core/Singleton.h"

namespace bonbon {

enum class CURRENTSCENE {
    None,
    Logo,
    Title,
    Map,
    Trophies,
    Comic,
    Cooking,
    Fishing,
    Fireworks,
    Volcano,
    MakeUp,
    Stage,
};

// Knows which screen is current and changes to another, at once or behind the loading view.
class ScreenManager : public Singleton<ScreenManager> {
public:
    CURRENTSCENE getCurrentScene() const { return currentScene; }
    void changeScene(CURRENTSCENE next, bool withLoading);
    // Builds the screen of the current scene.
    void loadingCallBack();

    static float getScreenBigScale(Size design = kLayoutSize);
    static float getScreenSmallScale(Size design = kLayoutSize);
    static float getScreenFullScaleX(float width = kLayoutSize.width);
    static float getScreenFullScaleY(float height = kLayoutSize.height);

    // The node's scale times that of all its ancestors.
    static float getScreenNodeScaleX(const Node& node);
    static float getScreenNodeScaleY(const Node& node);
    // Whether all the node's ancestors are visible.
    static bool getScreenNodeVisible(const Node& node);

private:
    void changeBehindLoadingView();

    CURRENTSCENE currentScene = CURRENTSCENE::None;
};

inline ScreenManager& screens() {
    return ScreenManager::getInstance();
}

}  // namespace bonbon
