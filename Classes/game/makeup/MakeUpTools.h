#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "DataManager.h"
#include "kit/ListIconView.h"

namespace bonbon {

class SaveFaceView;

// The choice lists, one for each tool.
enum class BRELKAMOHuaZhuang_LIST { None = 1, Hair, Pupils, Lashes, EyeShadow, Blush, Brows, Necklace, Dress, Shoes };

// What a tool needs to paint on the face.
struct MakeUpBrush {
    const char* sprite;  // the layer of the face that it paints
    const char* canvas;  // that layer's bare picture
    int (DataManager::*colour)() const;
    int radius;

    // How it looks in the hand. The tip is in fractions of the picture.
    const char* picture;
    float scale;
    Vec2 tip;
    const char* sparkle;
};

// One of the make-up level's tools, and the list that it opens.
struct MakeUpTool {
    BRELKAMOHuaZhuang_LIST list;
    const char* name;      // on the tool bar
    const char* lockName;  // ends the name that the locks know its items by
    const char* family;    // begins the names of its items' pictures
    void (DataManager::*store)(int);
    // A pick is either put on at once, or painted on.
    void (SaveFaceView::*wear)(bool withEffect) = nullptr;
    std::optional<MakeUpBrush> brush = {};

    bool onCards = false;  // every icon has a background picture
    ClickMark mark = ClickMark::Spinning;
    bool closeUp = true;  // the face is zoomed while its list is open
};

inline constexpr int kItemsPerList = 8;
extern const std::array<MakeUpTool, 9> kMakeUpTools;

// Null if there is no such tool.
const MakeUpTool* findMakeUpTool(BRELKAMOHuaZhuang_LIST list);
const MakeUpTool* findMakeUpTool(std::string_view name);

}  // namespace bonbon
