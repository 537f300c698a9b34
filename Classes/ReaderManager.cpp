/*
 * Loads scene files, then scales and places the root node for the window, and can start the file's
 * timeline on it. The loading methods all go through fit. playOnce and playLooping pass None for
 * both choices, which keeps the scale and puts the node at the origin, ready for the caller to
 * place.
 */
#include "ReaderManager.h"

#include "ScreenManager.h"
#include "layout/SceneFile.h"

namespace bonbon {
namespace {

void applyAlign(Node& root, ALIGNTYPE align, Size design) {
    const Size window = windowSize();
    const auto anchorAt = [&](Vec2 fraction) {
        // The same fraction serves as anchor and as place in the window: {0.5, 0} sets the
        // layout's bottom centre on the window's.
        root.setAnchor(fraction);
        root.setPosition(window.at(fraction));
    };
    // These leave the anchor alone and share out the room that the scaled layout leaves.
    const Size room{window.width - design.width * root.getScaleX(), window.height - design.height * root.getScaleY()};
    // For a layout anchored at its lower left, 800 wide in a window of 1000 leaves 200, so
    // fraction 1 puts it at x 200 and its right edge at 1000. One that is 1200 wide leaves -200,
    // and 0.5 gives -100, the same overhang on both sides.
    const auto pushTo = [&](Vec2 fraction) { root.setPosition(room.at(fraction)); };

    switch (align) {
        case ALIGNTYPE::Centre: return anchorAt(kMiddle);
        case ALIGNTYPE::BottomLeft: return anchorAt({0, 0});
        case ALIGNTYPE::BottomCentre: return anchorAt({0.5f, 0});
        case ALIGNTYPE::TopLeft: return pushTo({0, 1});
        case ALIGNTYPE::LeftMiddle: return pushTo({0, 0.5f});
        case ALIGNTYPE::TopCentre: return pushTo({0.5f, 1});
        case ALIGNTYPE::BottomRight: return pushTo({1, 0});
        case ALIGNTYPE::TopRight: return pushTo({1, 1});
        case ALIGNTYPE::RightMiddle: return pushTo({1, 0.5f});
        case ALIGNTYPE::None: break;
    }
    root.setPosition({});
}

Node& fit(Node& root, ALIGNTYPE align, SCALETYPE scale, Size design) {
    // Scale before alignment, because applyAlign works out the free room from the root's scale.
    ReaderManager::applyScale(root, scale, design);
    applyAlign(root, align, design);
    return root;
}

}  // namespace

void ReaderManager::applyScale(Node& root, SCALETYPE scale, Size design) {
    // With a window of 1000 by 600 and a design of 500 by 400 these are 2 and 1.5: Big takes 2,
    // Small takes 1.5, and Stretch uses both and so changes the proportions.
    const float byWidth = ScreenManager::getScreenFullScaleX(design.width);
    const float byHeight = ScreenManager::getScreenFullScaleY(design.height);
    switch (scale) {
        case SCALETYPE::Big: return root.setScale(ScreenManager::getScreenBigScale(design));
        case SCALETYPE::Small: return root.setScale(ScreenManager::getScreenSmallScale(design));
        case SCALETYPE::Stretch: return root.setScale(byWidth, byHeight);
        case SCALETYPE::Width: return root.setScale(byWidth);
        case SCALETYPE::Height: return root.setScale(byHeight);
        case SCALETYPE::None: break;
    }
}

Node& ReaderManager::getNodeFromStudio(const std::string& file, ALIGNTYPE align, SCALETYPE scale, Size design) {
    return fit(loadScene(file), align, scale, design);
}

Node& ReaderManager::getNodeFromStudio(std::span<const std::byte> data, ALIGNTYPE align, SCALETYPE scale, Size design) {
    return fit(loadSceneFromMemory({reinterpret_cast<const char*>(data.data()), data.size()}), align, scale, design);
}

Node& ReaderManager::getActionNodeFromStudio(const std::string& file, ALIGNTYPE align, SCALETYPE scale, bool loop,
                                             Size design) {
    return getActionNodeFromStudioWithTimeSpeed(file, align, scale, 1, loop, design);
}

Node& ReaderManager::getActionNodeFromStudioWithTimeSpeed(const std::string& file, ALIGNTYPE align, SCALETYPE scale,
                                                          float speed, bool loop, Size design) {
    Node& root = getNodeFromStudio(file, align, scale, design);
    // Tagged, so the timeline can be told apart from other actions on the same node.
    root.run(timeline(file, {.loop = loop, .speed = speed}), kTimelineTag);
    return root;
}

Action ReaderManager::getActionFromStudio(const std::string& file, bool loop) {
    return timeline(file, {.loop = loop});
}

Node& ReaderManager::playOnce(const std::string& file) {
    return getActionNodeFromStudio(file, ALIGNTYPE::None, SCALETYPE::None, false);
}

Node& ReaderManager::playLooping(const std::string& file) {
    return getActionNodeFromStudio(file, ALIGNTYPE::None, SCALETYPE::None, true);
}

}  // namespace bonbon
