/*
 * Fills the make-up level's side list and puts the picked item to use. addList() looks up the tool
 * for a kind, moves the level to its close-up and builds one cell for each item; a cell carries
 * the kind as its style and the item as its number. onClick() reads both back, stores the number
 * in the game state, and then either has the brush hop until it paints or applies the item at
 * once.
 */
#include "game/makeup/BRELKAMOHuaZhuangListView.h"

#include <fmt/core.h>

#include <array>
#include <utility>
#include <vector>

#include "SoundManager.h"
#include "game/makeup/BRELKAMOHuaZhuangView.h"

namespace bonbon {
namespace {

// She answers every other pick, in her three ways in turn. The count runs on from visit to visit.
void praisePick() {
    static constexpr std::array kVoices{"Tessendrall/kaixin_nv1.mp3", "Tessendrall/kaixin_nv2.mp3",
                                        "Tessendrall/good.mp3"};
    static std::size_t picks = 0;
    // Picks 0, 2 and 4 play the three voices in order, pick 6 starts over, and odd picks are
    // silent.
    if (picks % 2 == 0) sounds().playEffect(kVoices[picks / 2 % kVoices.size()]);
    ++picks;
}

}  // namespace

void BRELKAMOHuaZhuangListView::onRun() {
    loadUI("c_csb/list.csb", ALIGNTYPE::RightMiddle);
    child("btn_ok").setVisible(false);
}

void BRELKAMOHuaZhuangListView::addList(BRELKAMOHuaZhuang_LIST kind) {
    // Asking again for the current kind only shows the list if it is hidden; no cells are built
    // and the close-up is left alone.
    if (std::exchange(currentList, kind) == kind) {
        if (!getIsShow()) setListVisible(true);
        return;
    }
    const MakeUpTool* tool = findMakeUpTool(kind);
    if (!tool) return setListVisible(false);

    BRELKAMOHuaZhuangView& level = BRELKAMOHuaZhuangView::ownerOf(*this);
    level.scaleBig(tool->closeUp);
    if (kind == BRELKAMOHuaZhuang_LIST::Shoes) level.uncoverShoes();

    std::vector<ListIconView*> cells;
    for (int number = 1; number <= kItemsPerList; ++number) cells.push_back(&makeCell(*tool, number));
    addIconView(cells, AUTOMOVELIST_DIRECTION::Vertical);
    setListVisible(true);
    setAutoEnable(true);
}

ListIconView& BRELKAMOHuaZhuangListView::makeCell(const MakeUpTool& tool, int number) {
    const auto picture = [&tool](int index) { return fmt::format("lv5/ui/{}_{}.png", tool.family, index); };
    auto& cell = make<BRELKAMOHuaZhuangListIconView>();
    cell.setIconName(fmt::format("icon_BRELKAMOHuaZhuang_{}", tool.lockName));
    cell.setIconNum(number);
    cell.setIconStyle(static_cast<int>(tool.list));
    cell.setListView(this);
    // Icons and their cards are numbered in pairs.
    cell.addFile(picture(tool.onCards ? 2 * number - 1 : number));
    // Item 3 on cards has icon 5 and card 6; without cards its icon is 3.
    if (tool.onCards) cell.addBgFile(picture(2 * number));
    cell.setIsClickFlag(tool.mark);
    return cell;
}

void BRELKAMOHuaZhuangListIconView::onClick() {
    BRELKAMOHuaZhuangView& level = BRELKAMOHuaZhuangView::ownerOf(*getListView());
    BRELKAMOHuaZhuangToolView& bar = level.getToolView();
    bar.initTool();
    if (getIconNum() != 0) praisePick();

    const MakeUpTool* tool = findMakeUpTool(static_cast<BRELKAMOHuaZhuang_LIST>(getIconStyle()));
    if (!tool) return;
    (gameState().*tool->store)(getIconNum());
    // A brush counts as used only when it has painted; it hops to ask for that.
    if (tool->brush) return bar.onForeverJumpTool(tool->name, true);

    (level.*tool->wear)(true);
    bar.markUsed(*tool);
    bar.onDecodeEnd();
    // Picking a necklace also stores its number for a second item and applies that.
    if (tool->list == BRELKAMOHuaZhuang_LIST::Necklace) {
        gameState().setErHuanBRELKAMO(getIconNum());
        level.addErHuanBRELKAMO(true);
    }
}

}  // namespace bonbon
