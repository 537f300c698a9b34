/*
 * Proposes moves that suit the views now on screen, taken from two tables of lessons. closePopup
 * collects from every popup that shows, playOn only from the first view of kPlay that shows. For
 * both, addMove turns a lesson and a view into at most one move, with the dice choosing among the
 * things that match, and anyOf draws one of those collected. A row therefore has the same chance
 * whether one thing matches it or twenty. Nothing is sent to the game here: the caller gets a
 * Move, or nothing if no row applies.
 */
#include "monkey/Lessons.h"

#include "ButtonLayer.h"
#include "game/cooking/BRELKAMOZhiZuoView.h"
#include "game/fishing/BRELKAMOFishNode.h"

namespace monkey {
namespace {

using namespace bonbon;

// Things are known as called() knows them, and are looked for under the view, then in the whole scene.
struct Lesson {
    std::string_view view;
    std::string_view from;
    // Left empty, the move is a tap on from.
    std::string_view to = {};
    bool stirs = false;
    // Consulted for careful play only; null means that any thing of that name will do.
    bool (*isWise)(const Node& from) = nullptr;
};

constexpr bool kStirs = true;
// In place of a name: the middle of the window, and a point a little way off in any of the four directions.
constexpr std::string_view kAnywhere = "*";
constexpr std::string_view kNearby = "+";

// Whether it is the first thing in the order box that has no tick yet.
template <int step>
bool isOrdered(const Node& item) {
    // A candy is known by its parent's tag, the other ingredients by their own.
    const int id = step == CookingStep::kCandy ? item.getParent()->getTag() : item.getTag();
    const Node* box = kitchen().getChildByName("tishikuang_node");
    // Places count from 1 but the order from 0. With the first two ticked, the loop stops at place
    // 3 and compares the id with entry 2 of the order.
    for (int place = 1; box && place <= kIngredientsPerStep; ++place) {
        if (!childOf(*box, "icon_duigou", place).isVisible()) return id == kitchen().getOrder().of(step)[place - 1];
    }
    // Reached without a box or with every place ticked. Nothing is wise then, so careful play gets
    // no move from the rows that ask.
    return false;
}

// With its five steps it needs the most visits.
bool leadsToKitchen(const Node& signboard) {
    return signboard.getTag() == 1;
}

bool isHarmless(const Node& swimmer) {
    return !BRELKAMOFishNode::isDangerous(swimmer.getTag());
}

// Their order does not matter, unlike that of kPlay, because closePopup uses every row whose view
// shows.
constexpr Lesson kPopups[] = {
    {"AppView", "close"},          {"TuiChuView", "close"},          {"PingFenView", "close"},
    {"KeFuView", "close"},         {"LanguageView", "close"},        {"PrintScreenView", "close"},
    {"RewardVideoFailView", "ok"}, {"CaiNiXiHuanView", "btn_close"},
};

// Only the rows of the first view that is on screen count, so what covers another comes before it.
constexpr Lesson kPlay[] = {
    {"YinSiView", "agree"},
    {"GameDefaultView", "replay"},
    {"ChaHuaView", kAnywhere},
    {"HomeView", "kaishi"},
    {"MapView", "step"},
    {"MapView", "step_pai", {}, false, leadsToKitchen},
    {"BRELKAMOGuoChangView", kAnywhere},

    {"BRELKAMOZhiZuoTangJiangView", "yaoshui", "guanzi_chufa", false, isOrdered<CookingStep::kSyrup>},
    {"BRELKAMOZhiZuoTangJiangView", "bangzi", "tangguan_qian", kStirs},
    {"BRELKAMOZhiZuoTangJiangView", "sy_jiaoban", "sy_jiaoban", kStirs},
    {"BRELKAMOZhiZuoJianGuoView", "keng"},
    {"BRELKAMOZhiZuoJianGuoView", "zhongzidai", {}, false, isOrdered<CookingStep::kNuts>},
    {"BRELKAMOZhiZuoJianGuoView", "queshui_icon"},
    {"BRELKAMOZhiZuoJianGuoView", "jianguo_jieguo_root/"},
    {"BRELKAMOZhiZuoPeiLiaoView", "zhiwu", "peiliaohe", false, isOrdered<CookingStep::kPlants>},
    {"BRELKAMOZhiZuoQiaoKeLiView", "qiaokeli", "panzi", false, isOrdered<CookingStep::kChocolate>},
    {"BRELKAMOZhiZuoTangView", "pingzi", "tangguo"},
    {"BRELKAMOZhiZuoTangView", "tangguo", {}, false, isOrdered<CookingStep::kCandy>},
    {"BRELKAMOZhiZuoUIView", "bg/", "fanren_dongxi"},

    {"BRELKAMODiaoYuTiShiView", "start"},
    {"BRELKAMODiaoYuTiShiView", "close"},
    {"BRELKAMODiaoYuView", "yugan_sy", "st"},
    {"BRELKAMODiaoYuView", "BRELKAMOFishNode", {}, false, isHarmless},

    {"BRELKAMOLiHuaGuoChangView", kAnywhere},
    {"BRELKAMOLiHuaView", "yanhua_root/"},

    {"BRELKAMOHuoShanTiShiView", "close"},
    {"BRELKAMOHuoShanView", "BRELKAMOHuoShanNode", kNearby},

    {"BRELKAMOHuaZhuangView", "tool1/"},
    {"BRELKAMOHuaZhuangView", "tool1/", "face", kStirs},
    {"BRELKAMOHuaZhuangView", "tool2/"},
    {"BRELKAMOHuaZhuangView", "tool2/", "face", kStirs},
    {"BRELKAMOHuaZhuangView", "BRELKAMOHuaZhuangListIconView"},
    {"BRELKAMOHuaZhuangView", "left"},
    {"BRELKAMOHuaZhuangView", "right"},
    {"BRELKAMOHuaZhuangView", "up"},
    {"BRELKAMOHuaZhuangView", "btn_ok"},

    {"PrintScreenView", "photo"},
    {"ZhaoXiangView", "zhaoxiang"},
    {"ZhaoXiangView", "image", kNearby},
    {"ZhaoXiangView", "cancel"},
    {"BRELKAMOZhanShiView", "zhaoxiang"},
    {"BRELKAMOZhanShiView", "bg/"},
};

Vec2 findTarget(Dice& dice, Node& view, std::string_view target, Vec2 from) {
    constexpr Vec2 kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // At a small scale of 1, a thing at (100, 100) dragged to the left goes to (10, 100). The
    // result may lie outside the window; Finger clamps it.
    if (target == kNearby) return from + dice.oneOf(kDirections) * 90 * smallScale();

    // A place to drop things on need not show.
    Nodes targets = called(allUnder(view), target);
    // The target may belong to another view than the thing dragged, so the whole scene is searched
    // next.
    if (targets.empty()) targets = called(allUnder(runningScene()), target);
    // If there is no target at all, the move ends where it began.
    return targets.empty() ? from : middleOf(*dice.oneOf(targets));
}

void addMove(Dice& dice, const Lesson& lesson, Node& view, bool careful, std::vector<Move>& moves) {
    // Such rows look for nothing, so their to, stirs and isWise are not consulted.
    if (lesson.from == kAnywhere) return moves.push_back({windowCentre()});

    // Only what shows can be picked up, whereas findTarget also accepts hidden targets.
    Nodes things = called(shownUnder(view), lesson.from);
    if (careful && lesson.isWise) std::erase_if(things, [&](const Node* thing) { return !lesson.isWise(*thing); });
    if (things.empty()) return;

    Move& move = moves.emplace_back(Move{.from = middleOf(*dice.oneOf(things)), .stirs = lesson.stirs});
    // move points into the vector, so nothing may be added to moves before this line is done.
    if (!lesson.to.empty()) move.to = findTarget(dice, view, lesson.to, move.from);
}

std::optional<Move> anyOf(Dice& dice, const std::vector<Move>& moves) {
    // The dice cannot draw from an empty range, as they would be asked for a number between 0 and
    // -1.
    return moves.empty() ? std::nullopt : std::optional(dice.oneOf(moves));
}

}  // namespace

std::optional<Move> closePopup(Dice& dice) {
    const Nodes views = shownViews();
    std::vector<Move> moves;
    for (const Lesson& lesson : kPopups) {
        // No row of kPopups has an isWise, so it makes no difference that careful is false.
        for (Node* view : called(views, lesson.view)) addMove(dice, lesson, *view, false, moves);
    }
    return anyOf(dice, moves);
}

std::optional<Move> playOn(Dice& dice, bool careful) {
    const Nodes views = shownViews();
    std::vector<Move> moves;
    std::string_view topView;
    for (const Lesson& lesson : kPlay) {
        // Once a view has matched, the first row of another ends the search. The rows of one view
        // must therefore stand together in kPlay, or the later ones would be skipped.
        if (!topView.empty() && lesson.view != topView) break;
        for (Node* view : called(views, lesson.view)) {
            // Set even if addMove then finds nothing to do, so a view that shows but offers no
            // move still keeps those further down the table from being played.
            topView = lesson.view;
            addMove(dice, lesson, *view, careful, moves);
        }
    }
    return anyOf(dice, moves);
}

std::optional<Move> tapButton(std::string_view picture) {
    // Searches the button layer and not the views, because these buttons do not belong to any one
    // view.
    const Nodes buttons = called(shownUnder(buttonLayer()), picture);
    return buttons.empty() ? std::nullopt : std::optional(Move{middleOf(*buttons.front())});
}

}  // namespace monkey
