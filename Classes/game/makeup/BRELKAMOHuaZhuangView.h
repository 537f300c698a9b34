#pragma once

#include "game/makeup/BRELKAMOHuaZhuangListView.h"
#include "game/makeup/BRELKAMOHuaZhuangToolView.h"
#include "story/SaveFaceView.h"

namespace bonbon {

// The make-up level: the girl is painted and dressed for the party. It cannot be lost, and is cleared with the list's
// OK button once every tool has been used.
class BRELKAMOHuaZhuangView : public SaveFaceView {
public:
    // The level that owns this tool bar or list.
    static BRELKAMOHuaZhuangView& ownerOf(const Node& view);

    BRELKAMOHuaZhuangToolView& getToolView() const { return *toolView; }
    BRELKAMOHuaZhuangListView& getListView() const { return *listView; }

    void addList(BRELKAMOHuaZhuang_LIST kind) { listView->addList(kind); }
    // Zooms in on her face, or back out.
    void scaleBig(bool big);
    // Folds the tool bar away, because it may hide her feet.
    void uncoverShoes();

    void callback(const std::string& word) override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;

    Handle<BRELKAMOHuaZhuangToolView> toolView;
    Handle<BRELKAMOHuaZhuangListView> listView;
    // From the end of the story until the level is cleared.
    bool listOpen = false;
};

}  // namespace bonbon
