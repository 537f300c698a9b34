#pragma once

#include <set>

#include "game/makeup/MakeUpTools.h"
#include "kit/MoveToolView.h"

namespace bonbon {

// The make-up level's tool bar. A tap or a pull opens a tool's list, and a brush paints the face that it is dragged
// over. When every tool has been used, it shows the list's OK button.
class BRELKAMOHuaZhuangToolView : public MoveToolView {
public:
    static BRELKAMOHuaZhuangToolView& create() { return make<BRELKAMOHuaZhuangToolView>(); }

    void markUsed(const MakeUpTool& tool) { toolUsed.insert(tool.list); }
    // Shows the OK button, once, if no tool is left unused.
    void onDecodeEnd();
    // Slides the strip alone, without turning the page.
    void pageTo(int page);

    // Eye liner, eye shadow, blush and lipstick have no one-tap form.
    void addYanXian() {}
    void addYanYing() {}
    void addSaiHong() {}
    void addKouHong() {}

private:
    void onRun() override;
    void onExit() override;
    void onToolClick(const Touch& touch) override;
    bool onToolDropBegan(const Touch& touch) override;
    void onToolDropMoved(const Touch& touch) override;
    void onToolDropEnded(const Touch& touch) override;

    void openList(const MakeUpTool& tool);
    void paint(const MakeUpTool& tool, const Touch& touch);

    std::set<BRELKAMOHuaZhuang_LIST> toolUsed;
    bool okShown = false;
};

}  // namespace bonbon
