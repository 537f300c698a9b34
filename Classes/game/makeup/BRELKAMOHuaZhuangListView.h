#pragma once

#include "game/makeup/MakeUpTools.h"
#include "kit/AutoMoveListView.h"

namespace bonbon {

// The make-up level's column of choices, which holds the items of one tool at a time.
class BRELKAMOHuaZhuangListView : public AutoMoveListView {
public:
    static BRELKAMOHuaZhuangListView& create() { return make<BRELKAMOHuaZhuangListView>(); }

    // Opens that list. The one that it already holds comes back as it was left.
    void addList(BRELKAMOHuaZhuang_LIST kind);

private:
    void onRun() override;
    ListIconView& makeCell(const MakeUpTool& tool, int number);

    BRELKAMOHuaZhuang_LIST currentList = BRELKAMOHuaZhuang_LIST::None;
};

// One item of that list. A tap puts it on the girl, or on its brush.
class BRELKAMOHuaZhuangListIconView : public ListIconView {
public:
    using ListIconView::onClick;
    void onClick() override;
};

}  // namespace bonbon
