/*
 * Holds the table that drives the make-up level, and looks its rows up by list or by name. A row
 * ties a tool to its pictures, to the DataManager setter that stores a pick and to the way the
 * pick gets onto the girl. The first four rows carry a brush, whose getter reads the stored colour
 * back, and the other five carry a wear method; no row has both. Both lookups go through findBy().
 */
#include "game/makeup/MakeUpTools.h"

#include <algorithm>

#include "story/SaveFaceView.h"

namespace bonbon {
namespace {

using enum BRELKAMOHuaZhuang_LIST;

// clang-format off
constexpr MakeUpBrush kShadowBrush{
    "yanying", "lv5/ren/c_yy.png", &DataManager::getYanYingBRELKAMO, 15,
    "add_tu/lv5/yanying_sy.png", 0.65f, {0.11f, 0.86f}, "particle/huazhuang/particle_yanying.plist"};
// Pictures, getter, tip and sparkle must all suit the same layer, since the painting code takes
// them together from one brush.
constexpr MakeUpBrush kMascara{
    "jiemao", "lv5/ren/c_jm.png", &DataManager::getJieMaoBRELKAMO, 15,
    "add_tu/lv5/jiemao_sy.png", 1, {0.13f, 0.87f}, "particle/huazhuang/particle_kouhong.plist"};
// The layer is "meimao" although the tool on the bar is "meibi", and its bare picture is a
// numbered one, unlike those of the other three brushes.
constexpr MakeUpBrush kBrowPencil{
    "meimao", "lv5/ren/c_mm_8.png", &DataManager::getMeiBiBRELKAMO, 15,
    "add_tu/lv5/meibi_sy.png", 1, {0.05f, 0.95f}, "particle/huazhuang/particle_bi.plist"};
// Its radius of 30 is twice that of the other brushes.
constexpr MakeUpBrush kPowderBrush{
    "saihong", "lv5/ren/c_sh.png", &DataManager::getSaiHongBRELKAMO, 30,
    "add_tu/lv5/3.png", 1, {0.3f, 0.7f}, "particle/huazhuang/particle_saihong.plist"};
// clang-format on

template <class Key, class Field>
const MakeUpTool* findBy(Key key, Field MakeUpTool::*field) {
    // The member pointer serves as the projection, so one search works for any column of the
    // table. A string_view key is compared with the row's text by its characters, not by address.
    const auto tool = std::ranges::find(kMakeUpTools, key, field);
    // The pointer leads into the table itself, so it stays valid for the whole run and must not be
    // deleted. The end of the table becomes null.
    return tool == kMakeUpTools.end() ? nullptr : &*tool;
}

}  // namespace

// clang-format off
constexpr std::array<MakeUpTool, 9> kMakeUpTools{{
    {.list = EyeShadow, .name = "yanying", .lockName = "yanying", .family = "c_yy",
     .store = &DataManager::setYanYingBRELKAMO, .brush = kShadowBrush, .mark = ClickMark::Bottom},
    {.list = Lashes, .name = "jiemao", .lockName = "jiemao", .family = "c_jm",
     .store = &DataManager::setJieMaoBRELKAMO, .brush = kMascara},
    {.list = Brows, .name = "meibi", .lockName = "meimao", .family = "c_mm",
     .store = &DataManager::setMeiBiBRELKAMO, .brush = kBrowPencil},
    {.list = Blush, .name = "saihong", .lockName = "saihong", .family = "c_sh",
     .store = &DataManager::setSaiHongBRELKAMO, .brush = kPowderBrush, .mark = ClickMark::Bottom},
    {.list = Pupils, .name = "tongkong", .lockName = "tongkong", .family = "c_mt",
     .store = &DataManager::setTongKongBRELKAMO, .wear = &SaveFaceView::addTongKongBRELKAMO},
    {.list = Hair, .name = "toufa", .lockName = "toufa", .family = "c_tf",
     .store = &DataManager::setTouFaBRELKAMO, .wear = &SaveFaceView::addTouFaBRELKAMO, .onCards = true},
    {.list = Necklace, .name = "xianglian", .lockName = "xianglian", .family = "c_xleh",
     .store = &DataManager::setXiangLianBRELKAMO, .wear = &SaveFaceView::addXiangLianBRELKAMO},
    {.list = Dress, .name = "yifu", .lockName = "yifu", .family = "c_yf",
     .store = &DataManager::setLianYiBRELKAMO, .wear = &SaveFaceView::addLianYiBRELKAMO, .onCards = true,
     .closeUp = false},
    {.list = Shoes, .name = "xiezi", .lockName = "xiezi", .family = "c_xie",
     .store = &DataManager::setXieZiBRELKAMO, .wear = &SaveFaceView::addXieBRELKAMO, .onCards = true,
     .closeUp = false},
}};
// clang-format on

const MakeUpTool* findMakeUpTool(BRELKAMOHuaZhuang_LIST list) {
    return findBy(list, &MakeUpTool::list);
}

// Only the name on the tool bar counts, not lockName: "meibi" finds the brow row, while "meimao"
// gives null.
const MakeUpTool* findMakeUpTool(std::string_view name) {
    return findBy(name, &MakeUpTool::name);
}

}  // namespace bonbon
